#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cNumber.h"

namespace zebSomadex {

// The name of one anatomical structure, region, system or tissue in one language, filed
// under the numeric identifier the anatomy data refers to it by. No event producer: its
// setters tell nobody.
class cAnatomicalTerm : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalTerm)
    static const zebCore::cProperty* ID_PROPERTY;
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* EXTENDED_NAME_PROPERTY;

    // No id, empty names.
    cAnatomicalTerm();
    cAnatomicalTerm(const int& id, const zebCore::cString& name, const zebCore::cString& extendedName);
    ~cAnatomicalTerm() override;

    zebCore::cNumber<int>* getId() const { return mId.get(); }
    // Null clears the id.
    bool setId(zebCore::cNumber<int>* id);
    // Never null.
    zebCore::cString* getName() const { return mName.get(); }
    // Refuses null.
    bool setName(zebCore::cString* name);
    // Never null; empty when there is no fuller form.
    zebCore::cString* getExtendedName() const { return mExtendedName.get(); }
    bool setExtendedName(zebCore::cString* extendedName);

    // The name.
    zebCore::cStringBase toString() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mId;
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cString> mExtendedName;
};

} // namespace zebSomadex
