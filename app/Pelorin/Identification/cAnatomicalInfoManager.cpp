/*
 * Reads term-info sets from XML documents and puts a source for the current set into the
 * observable property store. load decides which source: with a required set named in the shared
 * settings it is the manager itself, answering through getPropertyValue, otherwise it is the
 * selection list with its selected object. Both readers take their results from resultsOf and pass
 * them through signedAsExpected before looking at the objects inside. getSharedSettings supplies
 * the settings document and registers it on first use, so later calls find it again.
 */
#include "Pelorin/Identification/cAnatomicalInfoManager.h"

#include "Core/Events/cObservablePropertyStore.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cNativeLocalization.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Serialization/cNamedObject.h"
#include "IO/Streams/cFileInputStream.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

namespace {

using tSet = cAnatomicalInfoManager::tSet;

// The kind of location under which the shared settings are found.
class cSharedSettingsLocationType : public zebIO::cLocationType
{
public:
    ZEB_DECLARE_CLASS(cSharedSettingsLocationType)
};

// A result's certificate carries the expected one (no expectation: every result).
bool signedAsExpected(const zebIO::cNamedObject* result, const zebCore::cString* certificate)
{
    // A null certificate means the settings ask for none; a certificate that is asked for is never
    // met by a result without one.
    if (certificate == nullptr)
        return true;
    // Whitespace is left out of the comparison, so a key wrapped over several lines in the
    // settings still equals the same key written on one line.
    const zebCore::cString* signer = result->getCertificate();
    return signer != nullptr && zebXML::equalsIgnoringWhitespace(*signer, *certificate);
}

// The deserializer is handed out through the caller's pointer, so it outlives this call while the
// caller walks the result list taken from it. A null stream and a failed deserialization both give
// null, so callers treat a missing document like an unreadable one.
zebCore::cList<zebIO::cNamedObject*>* resultsOf(zebTypes::tPointer<zebXML::cXMLDeserializer>& deserializer,
                                                  zebIO::cInputStream* stream)
{
    if (stream == nullptr)
        return nullptr;
    deserializer = new zebXML::cXMLDeserializer(stream);
    if (!deserializer->deserialize())
        return nullptr;
    return deserializer->getResults();
}

// Null both for a missing entry and for one that is not a string; load therefore treats a name of
// the wrong type as no name at all.
const zebCore::cString* textOf(zebUtilities::cPreferences* settings, const char* name)
{
    return dynamic_cast<const zebCore::cString*>(settings->getObject(zebCore::cString(name)));
}

} // namespace

cAnatomicalInfoManager::cAnatomicalInfoManager()
    : mSets(new tSelectionList())
{
    mSets->setAutomaticSelectionOff(true);
}

cAnatomicalInfoManager::~cAnatomicalInfoManager()
{
    // The source is taken out by its key, which covers both modes, and before the members are
    // released, since the source is either this object or mSets.
    zebCore::cObservablePropertyStore::getInstance()->remove(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET);
    mRequired = nullptr;
    mSets = nullptr;
}

bool cAnatomicalInfoManager::load()
{
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    zebUtilities::cPreferences* settings = getSharedSettings();
    const zebCore::cString* required = settings != nullptr ? textOf(settings, "RequiredAnatomicalTermInfoSet") : nullptr;
    if (required != nullptr) {
        zebTypes::tPointer<const zebCore::cString> certificate(textOf(settings, "SecureDocumentCertificateKey"));
        // A name that is present but empty is a failure, unlike a missing name, which leads to the
        // selection list.
        if (required->isEmpty())
            return false;
        zebTypes::tPointer<zebIO::cFileInputStream> stream(zebIO::cNativeLocalization::openLocalizedResource(*required, nullptr));
        // mRequired is filled before the manager becomes a source, so getPropertyValue can already
        // give the set when the store asks for it.
        mRequired = readAnatomicalTermInfoSet(stream, certificate.get());
        if (!mRequired)
            return false;
        store->addSource(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET, this, CURRENT_ANATOMICAL_TERM_INFO_SET);
        return true;
    }
    // The sets to choose from are read without a signature check.
    zebTypes::tPointer<zebIO::cFileInputStream> stream(
        zebIO::cNativeLocalization::openLocalizedResource(zebCore::cStringBase("TermInfoSets.xml"), nullptr));
    zebTypes::tPointer<tSets> sets(readAnatomicalTermInfoSets(stream, nullptr));
    // Without sets the selection list stays as it was and no source is added, yet load still
    // succeeds.
    if (sets) {
        mSets->setUnderlyingList(sets);
        store->addSource(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET, mSets.get(), tSelectionList::SELECTED_OBJECT_PROPERTY);
    }
    return true;
}

zebCore::cObject* cAnatomicalInfoManager::getPropertyValue(const zebCore::cProperty* property)
{
    // Properties are compared by address, so only the static property of this class matches;
    // others go to the base class.
    if (property == CURRENT_ANATOMICAL_TERM_INFO_SET)
        return mRequired.get();
    return zebCore::cEventProducer::getPropertyValue(property);
}

tSet* cAnatomicalInfoManager::readAnatomicalTermInfoSet(zebIO::cInputStream* stream, const zebCore::cString* certificate)
{
    zebTypes::tPointer<zebXML::cXMLDeserializer> deserializer;
    zebCore::cList<zebIO::cNamedObject*>* results = resultsOf(deserializer, stream);
    // Only the first result counts: if it is null, wrongly signed or holds something else than a
    // set, later results are not tried.
    if (results == nullptr || results->size() < 1)
        return nullptr;
    zebIO::cNamedObject* first = results->get(0);
    if (first == nullptr || !signedAsExpected(first, certificate))
        return nullptr;
    return dynamic_cast<tSet*>(first->getObject());
}

cAnatomicalInfoManager::tSets* cAnatomicalInfoManager::readAnatomicalTermInfoSets(zebIO::cInputStream* stream,
                                                                                  const zebCore::cString* certificate)
{
    zebTypes::tPointer<zebXML::cXMLDeserializer> deserializer;
    zebCore::cList<zebIO::cNamedObject*>* results = resultsOf(deserializer, stream);
    if (results == nullptr)
        return nullptr;
    tSets* sets = nullptr;
    for (int i = 0; i < results->size(); ++i) {
        zebIO::cNamedObject* result = results->get(i);
        if (result == nullptr || !signedAsExpected(result, certificate))
            continue;
        zebCore::cObject* object = result->getObject();
        if (object == nullptr)
            continue;
        // The list is made as soon as an accepted result holds an object, before its type is
        // known. A document with only objects of other kinds thus gives an empty list, not null.
        if (sets == nullptr)
            sets = new tSets(0);
        // Three shapes are accepted. Results holding a list of A and B, a list of named objects
        // around C, and a bare set D give A, B, C, D.
        if (auto* list = dynamic_cast<zebCore::cList<tSet*>*>(object)) {
            sets->addAll(list);
        } else if (auto* named = dynamic_cast<zebCore::cList<zebIO::cNamedObject*>*>(object)) {
            for (int k = 0; k < named->size(); ++k)
                if (zebIO::cNamedObject* inner = named->get(k))
                    if (auto* set = dynamic_cast<tSet*>(inner->getObject()))
                        sets->add(set);
        } else if (auto* set = dynamic_cast<tSet*>(object)) {
            sets->add(set);
        }
    }
    return sets;
}

const zebIO::cLocationType* cAnatomicalInfoManager::getSharedSettingsLocationType()
{
    // One instance for the whole run, made at the first call, so registering and looking up use
    // the same key.
    static zebTypes::tPointer<cSharedSettingsLocationType> type(new cSharedSettingsLocationType());
    return type.get();
}

zebUtilities::cPreferences* cAnatomicalInfoManager::getSharedSettings()
{
    // Settings registered earlier win, and the bundle's document is then not looked at.
    if (zebUtilities::cPreferences* registered = zebUtilities::cPreferences::getPreferences(getSharedSettingsLocationType()))
        return registered;
    zebTypes::tPointer<zebIO::cUNCPath> folder(
        zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::APPLICATION_BUNDLE_RESOURCES_DIRECTORY.get()));
    if (!folder)
        return nullptr;
    // Only a document that exists: the settings are never made where there are none.
    const zebIO::cFile file(*folder + zebCore::cStringBase("Deployment.xml"));
    if (!file.exists())
        return nullptr;
    zebTypes::tPointer<zebUtilities::cPreferences> settings(new zebUtilities::cPreferences(file));
    zebUtilities::cPreferences::setPreferences(getSharedSettingsLocationType(), settings);
    return settings.get();
}

} // namespace Pelorin

// The manager can be made through its factory; the location type has none, as
// getSharedSettingsLocationType makes its instance directly.
ZEB_DEFINE_CLASS(Pelorin::cAnatomicalInfoManager, ZEB_FACTORY(Pelorin::cAnatomicalInfoManager), zebCore::cEventProducer)
ZEB_DEFINE_CLASS(Pelorin::cSharedSettingsLocationType, ZEB_NO_FACTORY, zebIO::cLocationType)
ZEB_DEFINE_PROPERTY(Pelorin::cAnatomicalInfoManager, CURRENT_ANATOMICAL_TERM_INFO_SET, "current anatomical term info set",
                    zebSomadex::cAnatomicalTermInfoSet, nullptr, nullptr)
