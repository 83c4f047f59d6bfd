#pragma once

#include "Core/Collections/cHashMap.h"
#include "Core/Collections/cList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cLanguage.h"
#include "Core/Text/cString.h"
#include "Somadex/Terms/cAnatomicalTerm.h"

namespace zebSomadex {

// The terms of one language, read from one terms file, with the database's name, identifier
// and language and that language's words for left and right. Terms are found by identifier
// through a map that follows the installed list's events; the last term of an identifier
// wins. No event producer.
class cAnatomicalTermDatabase : public virtual zebCore::cObject,
                                public zebCore::cListEventListener<cAnatomicalTerm*>
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalTermDatabase)
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* IDENTIFIER_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_TERMS_PROPERTY;
    static const zebCore::cProperty* LEFT_PROPERTY;
    static const zebCore::cProperty* RIGHT_PROPERTY;

    // English, no name, an empty list that is not followed, an empty map.
    cAnatomicalTermDatabase();
    ~cAnatomicalTermDatabase() override;

    // The name; empty for a database without one.
    zebCore::cStringBase toString() const override;

    // cListEventListener: the map follows removals, replacements and additions range by range.
    void listChanging(zebCore::cListEvent<cAnatomicalTerm*>* event) override;
    void listChanged(zebCore::cListEvent<cAnatomicalTerm*>* event) override;

    virtual zebCore::cString* getName() const;
    // Refuses null.
    virtual bool setName(zebCore::cString* name);
    virtual zebCore::cString* getIdentifier() const;
    virtual bool setIdentifier(zebCore::cString* identifier);
    // Never null.
    virtual const zebCore::cLanguage* getLanguage() const;
    // Refuses null.
    virtual bool setLanguage(const zebCore::cLanguage* language);
    virtual zebCore::cString* getLeft() const;
    virtual bool setLeft(zebCore::cString* left);
    virtual zebCore::cString* getRight() const;
    virtual bool setRight(zebCore::cString* right);
    virtual zebCore::cList<cAnatomicalTerm*>* getAnatomicalTerms() const;
    // Follows the list from now on and files its terms anew; null empties the map.
    virtual bool setAnatomicalTerms(zebCore::cList<cAnatomicalTerm*>* terms);
    // The term filed under the identifier, or null.
    virtual cAnatomicalTerm* getAnatomicalTerm(const int& identifier) const;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    void rebuildTermMap();

    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cString> mIdentifier;
    zebTypes::tPointer<const zebCore::cLanguage> mLanguage;
    zebTypes::tPointer<zebCore::cString> mLeft;
    zebTypes::tPointer<zebCore::cString> mRight;
    zebTypes::tPointer<zebCore::cList<cAnatomicalTerm*>> mAnatomicalTerms;
    zebTypes::tPointer<zebCore::cHashMap<int, cAnatomicalTerm*>> mTermMap;
};

} // namespace zebSomadex
