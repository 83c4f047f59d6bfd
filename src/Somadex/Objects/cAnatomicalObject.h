#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Somadex/Objects/cAnatomicalObjectContainer.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"

namespace zebSomadex {

// A named node of the anatomy tree: a container with a term id, a term database handed down
// from its parent, a weak link to the container holding it and a switch between short and
// extended names that object databases share among all their objects.
class cAnatomicalObject : public cAnatomicalObjectContainer
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalObject)
    static const zebCore::cProperty* ANATOMICAL_TERM_ID_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_TERM_DATABASE_PROPERTY;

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

    virtual cAnatomicalTermDatabase* getAnatomicalTermDatabase() const { return mAnatomicalTermDatabase.get(); }
    // Fires ANATOMICAL_TERM_DATABASE_PROPERTY for another database, then hands the held one
    // down to every child, also when it did not change, so that the whole subtree ends with
    // it. True.
    virtual bool setAnatomicalTermDatabase(cAnatomicalTermDatabase* database);

    // The container holding the object; null when none or when it is gone.
    virtual cAnatomicalObjectContainer* getParentContainer() const { return mParentContainer.get(); }
    // Moves the weak link; fires nothing. True.
    virtual bool setParentContainer(cAnatomicalObjectContainer* container);

    // The term's name and extended name; the empty text without a term (no fallback from
    // one to the other).
    virtual zebCore::cString getName() const;
    virtual zebCore::cString getExtendedName() const;
    // The term of the term id in the term database; null when either is missing or the
    // database has no such term.
    cAnatomicalTerm* getAnatomicalTerm() const;

    // Children take this object's term database when they come and lose it (with their
    // subtrees) when they leave; then the parent links follow.
    void listChanging(tListEvent* event) override;
    void listChanged(tListEvent* event) override;

    zebCore::cBoolean* getUseExtendedName() const { return mUseExtendedName.get(); }
    // Null is refused (false); another boolean is held instead of the old one. No event.
    bool setUseExtendedName(zebCore::cBoolean* useExtendedName);

    // The extended name when asked for and not empty, else the name when not empty, else the
    // short name of the object's class.
    zebCore::cString getDisplayName(const bool& useExtendedName) const;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mAnatomicalTermId;
    zebTypes::tPointer<cAnatomicalTermDatabase> mAnatomicalTermDatabase;
    zebTypes::tSoftPointer<cAnatomicalObjectContainer> mParentContainer;
    zebTypes::tPointer<zebCore::cBoolean> mUseExtendedName;
};

} // namespace zebSomadex
