#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cNumber.h"

namespace zebSomadex {

// One explanatory text for one term identifier. Read through the generic object XML; no
// event producer.
class cAnatomicalTermInfo : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalTermInfo)
    static const zebCore::cProperty* ID_PROPERTY;
    static const zebCore::cProperty* INFO_PROPERTY;

    // No id, an empty text.
    cAnatomicalTermInfo();
    cAnatomicalTermInfo(const int& id, const zebCore::cString& info);
    ~cAnatomicalTermInfo() override;

    zebCore::cNumber<int>* getId() const { return mId.get(); }
    bool setId(zebCore::cNumber<int>* id);
    zebCore::cString* getInfo() const { return mInfo.get(); }
    bool setInfo(zebCore::cString* info);

    // The text; without one, the object's own text form.
    zebCore::cStringBase toString() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mId;
    zebTypes::tPointer<zebCore::cString> mInfo;
};

} // namespace zebSomadex
