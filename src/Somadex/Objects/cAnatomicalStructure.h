#pragma once

#include "Core/Collections/cCastList.h"
#include "Somadex/Objects/cAnatomicalObject.h"

namespace zebSomadex {

// An anatomical object with a numeric id (the key of the structure database), a laterality
// ("unilateral" marks a structure that exists once, anything else a bilateral one), a parent
// structure and an enabled flag. Its children are its anatomical objects, normally
// structures again.
class cAnatomicalStructure : public virtual cAnatomicalObject
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructure)
    static const zebCore::cProperty* ID_PROPERTY;
    static const zebCore::cProperty* LATERALITY_PROPERTY;
    static const zebCore::cProperty* PARENT_ANATOMICAL_STRUCTURE_PROPERTY;

    using tStructures = zebCore::cList<cAnatomicalStructure*>;

    explicit cAnatomicalStructure(const int& id = -1, zebCore::cNumber<int>* termId = nullptr);
    ~cAnatomicalStructure() override;

    virtual zebCore::cNumber<int>* getId() const { return mId.get(); }
    // Null is refused (false); another number fires ID_PROPERTY.
    virtual bool setId(zebCore::cNumber<int>* id);
    virtual zebCore::cString* getLaterality() const { return mLaterality.get(); }
    // Fires LATERALITY_PROPERTY for another text object, and in every case reads the
    // unilateral flag again from the held text (null counts as bilateral). True.
    virtual bool setLaterality(zebCore::cString* laterality);
    // The parent container when it is a structure (a proxy counts); null at the top level.
    virtual cAnatomicalStructure* getParentAnatomicalStructure() const;
    // Links the structure to the parent (not adding it to the parent's list) and fires
    // PARENT_ANATOMICAL_STRUCTURE_PROPERTY in every case. True.
    virtual bool setParentAnatomicalStructure(cAnatomicalStructure* parent);
    // The children as structures (a child that is none reads as null); null while the
    // structure holds no list. The view follows the list the structure holds.
    virtual tStructures* getAnatomicalStructures();
    virtual bool isEnabled() const { return mEnabled; }
    virtual bool isUnilateral() const { return mUnilateral; }
    virtual bool isBilateral() const { return !mUnilateral; }

    // Fires nothing; with recursive, every structure below takes the value too.
    void setEnabled(const bool& enabled, const bool& recursive);
    // The enabled flag of the structures made from now on.
    static void setDefaultEnabled(const bool& enabled);
    static bool getDefaultEnabled();

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    using tStructuresView = zebCore::cCastList<cAnatomicalStructure*, cAnatomicalObject*>;

    zebTypes::tPointer<zebCore::cNumber<int>> mId;
    zebTypes::tPointer<zebCore::cString> mLaterality;
    zebTypes::tPointer<tStructuresView> mStructures;
    bool mEnabled;
    // Read from the laterality by setLaterality only, so a structure whose laterality was
    // never set counts as bilateral although its text starts as "unilateral".
    bool mUnilateral = false;
};

} // namespace zebSomadex
