#pragma once

#include "Somadex/Terms/cAnatomicalTermDatabase.h"

namespace zebSomadex {

// A term database that stands in for another, its target, which can be replaced at any time:
// names, words and terms are the target's (null or false without one); only the language is
// the proxy's own.
class cAnatomicalTermDatabaseProxy : public cAnatomicalTermDatabase
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalTermDatabaseProxy)
    static const zebCore::cProperty* ANATOMICAL_TERM_DATABASE_PROPERTY;

    cAnatomicalTermDatabaseProxy();
    ~cAnatomicalTermDatabaseProxy() override;

    cAnatomicalTermDatabase* getAnatomicalTermDatabase() const { return mAnatomicalTermDatabase.get(); }
    // Null clears the target; a target whose chain of proxies leads back here is refused.
    bool setAnatomicalTermDatabase(cAnatomicalTermDatabase* database);

    // The target's text form; without one, the database's own (an empty text).
    zebCore::cStringBase toString() const override;

    zebCore::cString* getName() const override;
    bool setName(zebCore::cString* name) override;
    zebCore::cString* getIdentifier() const override;
    bool setIdentifier(zebCore::cString* identifier) override;
    zebCore::cString* getLeft() const override;
    bool setLeft(zebCore::cString* left) override;
    zebCore::cString* getRight() const override;
    bool setRight(zebCore::cString* right) override;
    zebCore::cList<cAnatomicalTerm*>* getAnatomicalTerms() const override;
    bool setAnatomicalTerms(zebCore::cList<cAnatomicalTerm*>* terms) override;
    cAnatomicalTerm* getAnatomicalTerm(const int& identifier) const override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<cAnatomicalTermDatabase> mAnatomicalTermDatabase;
};

} // namespace zebSomadex
