#pragma once

#include "Somadex/Objects/cAnatomicalObject.h"

namespace zebSomadex {

// An anatomical object that answers for another one (its target): the term id and the names
// are the target's. Its own children, parent link and use-extended-name boolean stay its own.
class cAnatomicalObjectProxy : public virtual cAnatomicalObject
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalObjectProxy)
    static const zebCore::cProperty* ANATOMICAL_OBJECT_PROPERTY;

    cAnatomicalObjectProxy();
    explicit cAnatomicalObjectProxy(cAnatomicalObject* target);
    ~cAnatomicalObjectProxy() override;

    // The target's display name, read with this proxy's use-extended-name value; without a
    // target the proxy's class short name.
    zebCore::cStringBase toString() const override;

    cAnatomicalObject* getAnatomicalObject() const { return mAnatomicalObject.get(); }
    // Fires ANATOMICAL_OBJECT_PROPERTY for another target; nothing else changes. True.
    bool setAnatomicalObject(cAnatomicalObject* target);

    // Forwarded to the target; without one null, the empty text or false.
    zebCore::cNumber<int>* getAnatomicalTermId() const override;
    bool setAnatomicalTermId(zebCore::cNumber<int>* termId) override;
    zebCore::cString getName() const override;
    zebCore::cString getExtendedName() const override;

    // ANATOMICAL_OBJECT_PROPERTY is the proxy's own, and so is ANATOMICAL_OBJECTS_PROPERTY
    // when set; every other property is the target's.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<cAnatomicalObject> mAnatomicalObject;
};

} // namespace zebSomadex
