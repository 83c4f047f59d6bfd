#pragma once

#include "Core/Values/cNumber.h"
#include "Pelorin/States/cState.h"

namespace Pelorin {

// A state with an identifier number: the states of a lesson's script, which its state links
// name.
class cLessonState : public cState
{
public:
    ZEB_DECLARE_CLASS(cLessonState)
    static const zebCore::cProperty* ID_PROPERTY;

    cLessonState();
    explicit cLessonState(const int& identifier);
    // A copy of the state (same identifier text, same parts) with the number.
    cLessonState(const cState& state, const int& identifier);
    ~cLessonState() override;

    zebCore::cNumber<int>* getId() const { return mId.get(); }
    bool setId(zebCore::cNumber<int>* identifier);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mId;
};

} // namespace Pelorin
