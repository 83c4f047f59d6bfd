#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Somadex/Objects/cAnatomicalObjectContainer.h"

namespace zebSomadex {

// A named node of the anatomy tree: a container with a term id, a weak link to the
// container holding it and a switch between short and extended names that object databases
// share among all their objects.
class cAnatomicalObject : public cAnatomicalObjectContainer
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalObject)
    static const zebCore::cProperty* ANATOMICAL_TERM_ID_PROPERTY;

    explicit cAnatomicalObject(zebCore::cNumber<int>* termId = nullptr);
    ~cAnatomicalObject() override;

    // The display name with the current value of the use-extended-name boolean.
    zebCore::cStringBase toString() const override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    virtual zebCore::cNumber<int>* getAnatomicalTermId() const { return mAnatomicalTermId.get(); }
    // The number object is shared, not copied; ANATOMICAL_TERM_ID_PROPERTY is fired when it
    // is another one. True.
    virtual bool setAnatomicalTermId(zebCore::cNumber<int>* termId);

    // The container holding the object; null when none or when it is gone.
    virtual cAnatomicalObjectContainer* getParentContainer() const { return mParentContainer.get(); }
    // Moves the weak link; fires nothing. True.
    virtual bool setParentContainer(cAnatomicalObjectContainer* container);

    virtual zebCore::cString getName() const;
    virtual zebCore::cString getExtendedName() const;

    zebCore::cBoolean* getUseExtendedName() const { return mUseExtendedName.get(); }
    // Null is refused (false); another boolean is held instead of the old one. No event.
    bool setUseExtendedName(zebCore::cBoolean* useExtendedName);

    // The extended name when asked for and not empty, else the name when not empty, else the
    // short name of the object's class.
    zebCore::cString getDisplayName(const bool& useExtendedName) const;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mAnatomicalTermId;
    zebTypes::tSoftPointer<cAnatomicalObjectContainer> mParentContainer;
    zebTypes::tPointer<zebCore::cBoolean> mUseExtendedName;
};

} // namespace zebSomadex
