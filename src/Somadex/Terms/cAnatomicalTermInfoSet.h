/*
 * Groups a name with two info databases, each held by a pointer that may be null, and offers them
 * through typed accessors as well as through the generic property calls.
 */
#pragma once

#include "Somadex/Terms/cAnatomicalTermInfoDatabase.h"

namespace zebSomadex {

// A named pair of term-info databases, a normal and an extended one; the user picks sets by
// name.
class cAnatomicalTermInfoSet : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalTermInfoSet)
    static const zebCore::cProperty* NAME_PROPERTY;
    // Properties are told apart by the address of their descriptor, not by their name text.
    static const zebCore::cProperty* ANATOMICAL_TERM_INFO_DATABASE_PROPERTY;
    static const zebCore::cProperty* EXTENDED_ANATOMICAL_TERM_INFO_DATABASE_PROPERTY;

    cAnatomicalTermInfoSet();
    ~cAnatomicalTermInfoSet() override;

    zebCore::cString* getName() const { return mName.get(); }
    bool setName(zebCore::cString* name);
    // Null until a database is set.
    cAnatomicalTermInfoDatabase* getAnatomicalTermInfoDatabase() const { return mAnatomicalTermInfoDatabase.get(); }
    bool setAnatomicalTermInfoDatabase(cAnatomicalTermInfoDatabase* database);
    // Null when no extended database is set; there is no fallback to the normal one.
    cAnatomicalTermInfoDatabase* getExtendedAnatomicalTermInfoDatabase() const
    {
        return mExtendedAnatomicalTermInfoDatabase.get();
    }
    bool setExtendedAnatomicalTermInfoDatabase(cAnatomicalTermInfoDatabase* database);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // Ends in the typed setters above for the three own properties.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<cAnatomicalTermInfoDatabase> mAnatomicalTermInfoDatabase;
    zebTypes::tPointer<cAnatomicalTermInfoDatabase> mExtendedAnatomicalTermInfoDatabase;
};

} // namespace zebSomadex
