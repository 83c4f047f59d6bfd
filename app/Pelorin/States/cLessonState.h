#pragma once

#include "Core/Values/cNumber.h"
#include "Pelorin/States/cState.h"

namespace Pelorin {

// A saved state with the number by which a lesson's script and its state links name it.
// A plain value. Main thread.
class cLessonState : public cState
{
public:
    ZEB_DECLARE_CLASS(cLessonState)
    static const zebCore::cProperty* ID_PROPERTY;

    // No number.
    cLessonState();
    explicit cLessonState(const int& id);
    // The state copied (same identifier text, shared parts) under a new number.
    cLessonState(const cState& state, const int& id);
    ~cLessonState() override;

    zebCore::cNumber<int>* getId() const { return mId.get(); }
    bool setId(zebCore::cNumber<int>* id);

    int apply() override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mId;
};

} // namespace Pelorin
