#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cSelectionList.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Streams/cInputStream.h"
#include "Somadex/Terms/cAnatomicalTermInfoSet.h"
#include "Utilities/Preferences/cPreferences.h"

namespace Pelorin {

// Chooses the term-info set whose texts the views show, and publishes it as the current one
// (the observed key "current anatomical info set"). When the shared settings name a required
// set, exactly that bundle resource is read (its signature checked against the certificate the
// shared settings give, when they give one) and stays current; otherwise every set of the
// bundle's "TermInfoSets.xml" is offered in a selection list whose selected set is current, the
// first one at start. Made and loaded once on the start-up thread.
class cAnatomicalInfoManager : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalInfoManager)
    static const zebCore::cProperty* CURRENT_ANATOMICAL_TERM_INFO_SET;

    using tSet = zebSomadex::cAnatomicalTermInfoSet;
    using tSets = zebCore::cArrayList<tSet*>;
    using tSelectionList = zebCore::cSelectionList<tSet*>;

    // An empty selection list that may stay without a selection; reads nothing.
    cAnatomicalInfoManager();
    // Drops the current set's registrations in the store first.
    ~cAnatomicalInfoManager() override;

    // Reads the required set or the sets file and publishes the current set. False only when
    // a required set is named and cannot be read (or is not signed as the settings demand).
    bool load();

    tSelectionList* getAnatomicalTermInfoSets() const { return mSets.get(); }
    tSet* getRequiredAnatomicalTermInfoSet() const { return mRequired.get(); }
    // What load finds; a caller that read the required set itself may set it.
    void setRequiredAnatomicalTermInfoSet(tSet* set) { mRequired = set; }

    // CURRENT_ANATOMICAL_TERM_INFO_SET gives the required set (null in choice mode).
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    // The first set of a document; with an expected certificate only from a document whose
    // verified signer carries it (whitespace ignored). Null when there is none.
    static tSet* readAnatomicalTermInfoSet(zebIO::cInputStream* stream, const zebCore::cString* certificate);
    // Every set of a document in document order, lists flattened in place; with an expected
    // certificate only results signed with it. Null when no result held an object.
    static tSets* readAnatomicalTermInfoSets(zebIO::cInputStream* stream, const zebCore::cString* certificate);

    // Where the shared settings are registered (zebUtilities::cPreferences::setPreferences).
    static const zebIO::cLocationType* getSharedSettingsLocationType();
    // The shared settings: those registered for their location type, else the bundle's
    // "Deployment.xml" when it exists (then registered); null without either.
    static zebUtilities::cPreferences* getSharedSettings();

private:
    cAnatomicalInfoManager(const cAnatomicalInfoManager&) = delete;
    cAnatomicalInfoManager& operator=(const cAnatomicalInfoManager&) = delete;

    zebTypes::tPointer<tSelectionList> mSets;
    zebTypes::tPointer<tSet> mRequired;
};

} // namespace Pelorin
