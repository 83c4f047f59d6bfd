#pragma once

#include "Core/Collections/cList.h"
#include "Core/Text/cLanguage.h"
#include "Somadex/Terms/cAnatomicalTermInfo.h"

namespace zebSomadex {

// A named list of term infos in one language, searched by identifier (the first info of an
// identifier wins; no index). The language is a constant-valued property.
class cAnatomicalTermInfoDatabase : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalTermInfoDatabase)
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* IDENTIFIER_PROPERTY;
    static const zebCore::cProperty* LANGUAGE_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_TERM_INFOS_PROPERTY;

    cAnatomicalTermInfoDatabase();
    ~cAnatomicalTermInfoDatabase() override;

    zebCore::cString* getName() const { return mName.get(); }
    bool setName(zebCore::cString* name);
    zebCore::cString* getIdentifier() const { return mIdentifier.get(); }
    bool setIdentifier(zebCore::cString* identifier);
    // Never null.
    const zebCore::cLanguage* getLanguage() const { return mLanguage.get(); }
    // Refuses null.
    bool setLanguage(const zebCore::cLanguage* language);
    zebCore::cList<cAnatomicalTermInfo*>* getAnatomicalTermInfos() const { return mAnatomicalTermInfos.get(); }
    bool setAnatomicalTermInfos(zebCore::cList<cAnatomicalTermInfo*>* infos);
    // The first info of the list with the identifier, or null.
    cAnatomicalTermInfo* getAnatomicalTermInfo(const int& identifier) const;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cString> mIdentifier;
    zebTypes::tPointer<const zebCore::cLanguage> mLanguage;
    zebTypes::tPointer<zebCore::cList<cAnatomicalTermInfo*>> mAnatomicalTermInfos;
};

} // namespace zebSomadex
