#pragma once

#include "Somadex/Terms/cAnatomicalTermDatabase.h"

namespace zebSomadex {

// A term database of multilingual terms joined by id from database 1 (the user's language)
// and database 2 (English): one term per id found in either, named in database 1's language
// and falling back to English. Joins when built from two databases and whenever either is
// set; it does not follow the two afterwards. Its own name, identifier and words stay unset.
class cMultilingualAnatomicalTermDatabase : public cAnatomicalTermDatabase
{
public:
    ZEB_DECLARE_CLASS(cMultilingualAnatomicalTermDatabase)
    static const zebCore::cProperty* ANATOMICAL_TERM_DATABASE_1;
    static const zebCore::cProperty* ANATOMICAL_TERM_DATABASE_2;

    cMultilingualAnatomicalTermDatabase();
    cMultilingualAnatomicalTermDatabase(cAnatomicalTermDatabase* database1, cAnatomicalTermDatabase* database2);
    ~cMultilingualAnatomicalTermDatabase() override;

    cAnatomicalTermDatabase* getAnatomicalTermDatabase1() const { return mAnatomicalTermDatabase1.get(); }
    bool setAnatomicalTermDatabase1(cAnatomicalTermDatabase* database);
    cAnatomicalTermDatabase* getAnatomicalTermDatabase2() const { return mAnatomicalTermDatabase2.get(); }
    bool setAnatomicalTermDatabase2(cAnatomicalTermDatabase* database);

    // Installs a new list of multilingual terms in ascending id order; nothing while a
    // database is missing. A database 2 that is database 1 itself, or of database 1's own
    // language other than English (the localised file read a second time), adds nothing:
    // every name would show twice.
    void join();

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<cAnatomicalTermDatabase> mAnatomicalTermDatabase1;
    zebTypes::tPointer<cAnatomicalTermDatabase> mAnatomicalTermDatabase2;
};

} // namespace zebSomadex
