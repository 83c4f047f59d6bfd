/*
 * Keeps named objects in an XML file or a text, and shares the stores made for locations through
 * one process-wide list. Lookups and changes load the entries first if there are none yet, and
 * setObject() ends in save(), which writes the whole list again. The damaged flag ties load() to
 * save(): a file with content that yields no list is marked, and save() moves it aside before it
 * opens the path for writing. One mutex guards the shared list and the default file name; the
 * entries of a store have no lock.
 */
#include "Utilities/Preferences/cPreferences.h"

#include <utility>
#include <vector>

#include "Core/Application/cApplication.h"
#include "Core/Application/cErrorType.h"
#include "Core/Threads/cLockGuard.h"
#include "Core/Threads/cMutex.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Streams/cFileOutputStream.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace zebUtilities {

namespace {

struct cStores
{
    zebCore::cMutex mutex;
    std::vector<std::pair<zebTypes::tPointer<cPreferenceLocation>, zebTypes::tPointer<cPreferences>>> stores;
    zebCore::cString defaultFileName = zebCore::cString("Preferences.xml");
};

cStores& stores()
{
    // Made on first use and never deleted, so code that runs while other statics are being
    // destroyed can still reach the list and its mutex.
    static cStores* instance = new cStores();
    return *instance;
}

bool sameName(const zebCore::cString* a, const zebCore::cString& b)
{
    // An empty name equals a null one.
    return a == nullptr ? b.isEmpty() : a->equals(b);
}

} // namespace

// ------------------------------------------------------------------------ locations

cPreferenceLocation::cPreferenceLocation(const zebIO::cLocationType* type, zebIO::cUNCPath* subPath)
    : mType(type)
    , mSubPath(subPath)
{
}

cPreferenceLocation::~cPreferenceLocation() = default;

int cPreferenceLocation::hashCode() const
{
    return mType ? mType->hashCode() : 0;
}

bool cPreferenceLocation::equals(const zebCore::cObject* other) const
{
    const auto* location = dynamic_cast<const cPreferenceLocation*>(other);
    if (location == nullptr || location->mType.get() != mType.get())
        return false;
    if (!mSubPath || !location->mSubPath)
        return !mSubPath && !location->mSubPath;
    return mSubPath->equals(location->mSubPath.get());
}

// ------------------------------------------------------------------------ stores

cPreferences::cPreferences(const zebIO::cFile& file, const bool& makeMissingFile)
    : mFile(new zebIO::cFile(file))
{
    // The file is made before the two flags are read, so they describe the new file. They are a
    // snapshot: load() asks the file again, and save() does not update them.
    if (makeMissingFile && !mFile->exists())
        mFile->create(true);
    mReadable = new zebCore::cBoolean(mFile->isReadable());
    mWritable = new zebCore::cBoolean(mFile->isWritable());
}

cPreferences::cPreferences(const zebCore::cString& text)
    : mText(text)
    , mReadable(new zebCore::cBoolean(false))
    , mWritable(new zebCore::cBoolean(false))
{
}

cPreferences::~cPreferences() = default;

zebIO::cUNCPath* cPreferences::getPath() const
{
    return mFile ? new zebIO::cUNCPath(mFile->getPath()) : nullptr;
}

bool cPreferences::setTrustedCertificate(zebCore::cString* certificate)
{
    mTrustedCertificate = certificate;
    return true;
}

void cPreferences::load(const bool& delayedLoad)
{
    zebTypes::tPointer<zebXML::cXMLDeserializer> deserializer;
    if (!mText.isEmpty()) {
        deserializer = new zebXML::cXMLDeserializer(mText);
    } else {
        if (!mFile || !mFile->isReadable())
            return;
        deserializer = new zebXML::cXMLDeserializer(zebIO::cURI(mFile->getPath().toURIString()));
    }
    deserializer->getDelayedLoad()->set(delayedLoad);
    if (deserializer->deserialize()) {
        auto* results = dynamic_cast<zebCore::cArrayList<zebIO::cNamedObject*>*>(deserializer->getResults());
        if (results != nullptr) {
            mEntries = results;
            mDamaged = false;
            return;
        }
    }
    // An empty file is a new store; a file with content that does not read is kept from saves.
    if (mFile && mFile->getSize() > 0)
        mDamaged = true;
}

void cPreferences::loadAll()
{
    if (!mEntries)
        load(false);
    if (!mEntries)
        return;
    // What getObject() returns is dropped here. The loop matters when an earlier lookup loaded the
    // entries with delay, because load(false) was then skipped.
    for (int i = 0; i < mEntries->size(); ++i)
        if (zebIO::cNamedObject* entry = mEntries->get(i))
            entry->getObject();
}

bool cPreferences::hasObjects() const
{
    return mEntries && mEntries->size() > 0;
}

int cPreferences::indexOf(const zebCore::cString& name) const
{
    if (!mEntries)
        return -1;
    for (int i = 0; i < mEntries->size(); ++i)
        if (zebIO::cNamedObject* entry = mEntries->get(i); entry != nullptr && sameName(entry->getName(), name))
            return i;
    return -1;
}

zebCore::cObject* cPreferences::getObject(const zebCore::cString& name)
{
    if (!mEntries)
        load(true);
    const int index = indexOf(name);
    return index != -1 ? mEntries->get(index)->getObject() : nullptr;
}

void cPreferences::setObject(const zebCore::cString& name, zebCore::cObject* object)
{
    if (!mEntries)
        load(true);
    // Still no list means that load() got nothing. If that was because a file with content did not
    // read, the damaged flag is now set, and the save() below puts the old file aside before this
    // new list is written.
    if (!mEntries)
        mEntries = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    const int index = indexOf(name);
    if (object != nullptr) {
        // A replaced entry keeps its position in the list, but its certificate is not passed on to
        // the new one.
        auto* entry = new zebIO::cNamedObject(object, name);
        if (index == -1)
            mEntries->add(entry);
        else
            mEntries->set(index, entry);
    } else if (index != -1) {
        mEntries->removeAt(index);
    }
    // The result is dropped: if the save fails, or the store has no file, the change still holds
    // in memory. Removing a name that is not there saves too.
    save();
}

bool cPreferences::keepDamagedFileAside()
{
    const zebCore::cString name = mFile->getName();
    zebIO::cFile damaged(*mFile);
    zebCore::cString aside = name + ".damaged";
    // For Preferences.xml the names tried are Preferences.xml.damaged, then
    // Preferences.xml.damaged.1 up to .100, which makes 101 attempts. When the original is gone no
    // name can work, so the loop ends early; the flag stays set, but save() passes over it while
    // the file does not exist.
    for (int n = 1; !damaged.rename(aside); ++n) {
        if (n > 100 || !mFile->exists())
            return false;
        aside = name + ".damaged." + n;
    }
    // Without this the new file, once written by save(), would itself be moved aside at the save
    // after it.
    mDamaged = false;
    fireError(zebCore::cString("The preferences file \"") + zebCore::cString(mFile->toString())
                  + "\" could not be read. It was kept as \"" + aside
                  + "\" and a new preferences file was started.",
              zebCore::cErrorType::ZEB_WARNING.get());
    return true;
}

bool cPreferences::save()
{
    // Without entries there is nothing to write, and a file that was never loaded must not be
    // replaced by an empty one.
    if (!mFile || !mEntries)
        return false;
    // A file that did not read is never written over: it goes aside first.
    if (mDamaged && mFile->exists() && !keepDamagedFileAside())
        return false;
    zebTypes::tPointer<zebIO::cFileOutputStream> stream(
        new zebIO::cFileOutputStream(*mFile, zebIO::cOpenMode::TRUNCATE.get()));
    bool written = true;
    // An empty list is written as an empty file without any XML. load() does not mark a file of
    // size zero as damaged, so such a store starts empty next time.
    if (mEntries->size() > 0) {
        zebTypes::tPointer<zebXML::cXMLSerializer> serializer(new zebXML::cXMLSerializer(stream.get()));
        written = serializer->serialize(mEntries.get(), mHandlerClass) && !stream->hasFailed();
    }
    // The stream must be abandoned before it is released, so that the partly written content does
    // not take the place of the old file.
    if (!written) {
        stream->abandon();
        return false;
    }
    stream->close();
    return !stream->hasFailed();
}

void cPreferences::copy(cPreferences* other)
{
    if (other == nullptr)
        return;
    // The other store is read in full first. When it has no objects this one keeps its entries;
    // otherwise they are all replaced, in memory only, as nothing is saved here.
    other->loadAll();
    if (!other->hasObjects())
        return;
    auto* entries = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    for (int i = 0; i < other->mEntries->size(); ++i) {
        // The entries are new, but the objects in them are shared by both stores.
        zebIO::cNamedObject* entry = other->mEntries->get(i);
        if (entry != nullptr)
            entries->add(new zebIO::cNamedObject(entry->getObject(), entry->getName(), entry->getCertificate()));
    }
    mEntries = entries;
}

bool cPreferences::isTrusted(const zebCore::cString& name)
{
    if (!mEntries)
        load(true);
    if (!mEntries || !mTrustedCertificate)
        return false;
    const int index = indexOf(name);
    if (index == -1)
        return false;
    const zebCore::cString* certificate = mEntries->get(index)->getCertificate();
    return certificate != nullptr && zebXML::equalsIgnoringWhitespace(*mTrustedCertificate, *certificate);
}

bool cPreferences::isTrusted(const zebCore::cString& name, const zebCore::cObject* object)
{
    if (!mTrustedCertificate)
        return false;
    auto* list = dynamic_cast<zebCore::cList<zebIO::cNamedObject*>*>(getObject(name));
    if (list == nullptr)
        return false;
    for (int i = 0; i < list->size(); ++i) {
        zebIO::cNamedObject* item = list->get(i);
        // The object is matched by identity, not by equals(). A match without a certificate is
        // passed over and the search goes on; the first match that has one decides.
        if (item != nullptr && item->getObject() == object && item->getCertificate() != nullptr)
            return zebXML::equalsIgnoringWhitespace(*mTrustedCertificate, *item->getCertificate());
    }
    return false;
}

// ------------------------------------------------------------------------ the registry

cPreferences* cPreferences::getPreferences(cPreferenceLocation* location)
{
    if (location == nullptr)
        return nullptr;
    zebTypes::tPointer<cPreferenceLocation> keep(location);
    cStores& s = stores();
    zebCore::cString fileName;
    {
        zebCore::cLockGuard guard(s.mutex);
        for (const auto& [registered, store] : s.stores)
            if (registered->equals(location))
                return store.get();
        fileName = s.defaultFileName;
    }
    // A location of another kind is answered only if it is already in the list, as after
    // setPreferences().
    const auto* systemType = dynamic_cast<const zebIO::cSystemLocationType*>(location->getLocationType());
    if (systemType == nullptr)
        return nullptr;
    zebTypes::tPointer<zebIO::cUNCPath> folder(zebIO::cSystemLocation::getPath(systemType));
    if (!folder)
        return nullptr;
    zebIO::cUNCPath path = location->getSubPath() != nullptr ? *folder + *location->getSubPath() : *folder;
    // The file name was copied under the lock. A store keeps the path it is built with, so a later
    // setDefaultFileName() does not move it.
    if (path.isDirectory())
        path = path + zebCore::cStringBase(fileName);
    auto* store = new cPreferences(zebIO::cFile(path), false);
    zebCore::cLockGuard guard(s.mutex);
    s.stores.emplace_back(location, store);
    return store;
}

cPreferences* cPreferences::getPreferences(const zebIO::cLocationType* type)
{
    return getPreferences(new cPreferenceLocation(type, nullptr));
}

cPreferences* cPreferences::getPreferences(const zebIO::cLocationType* type, zebIO::cUNCPath* subPath)
{
    return getPreferences(new cPreferenceLocation(type, subPath));
}

cPreferences* cPreferences::getApplicationPreferences()
{
    zebCore::cString company;
    zebCore::cString application;
    if (zebCore::cApplication* running = zebCore::cApplication::getInstance()) {
        company = running->getCompanyName();
        application = running->getApplicationName();
    }
    // Company "A" and application "B" give A/B/, an application alone gives B/, and with neither
    // the preferences folder itself is used. The closing slash makes the path a folder, to which
    // the file name is added.
    zebCore::cString subPath;
    if (!company.isEmpty())
        subPath = company + "/";
    if (!application.isEmpty())
        subPath.append(application + "/");
    const auto* type = zebIO::cSystemLocationType::USER_LIBRARY_PREFERENCES_DIRECTORY.get();
    if (subPath.isEmpty())
        return getPreferences(type);
    return getPreferences(type, new zebIO::cUNCPath(subPath));
}

cPreferences* cPreferences::getDefaultPreferences()
{
    const auto* resources = zebIO::cSystemLocationType::APPLICATION_BUNDLE_RESOURCES_DIRECTORY.get();
    zebTypes::tPointer<zebIO::cUNCPath> folder(zebIO::cSystemLocation::getPath(resources));
    if (folder && zebIO::cFile(*folder + zebCore::cStringBase(getDefaultFileName())).exists())
        return getPreferences(resources);
    return getPreferences(zebIO::cSystemLocationType::INITIAL_WORKING_DIRECTORY.get());
}

void cPreferences::setPreferences(const zebIO::cLocationType* type, cPreferences* store)
{
    // getPreferences(type) builds an equal location, so it finds this store, whatever kind of
    // location the type is.
    zebTypes::tPointer<cPreferenceLocation> location(new cPreferenceLocation(type, nullptr));
    cStores& s = stores();
    zebCore::cLockGuard guard(s.mutex);
    for (auto& [registered, registeredStore] : s.stores)
        if (registered->equals(location.get())) {
            registered = location.get();
            registeredStore = store;
            return;
        }
    s.stores.emplace_back(location.get(), store);
}

void cPreferences::forgetPreferences()
{
    cStores& s = stores();
    std::vector<std::pair<zebTypes::tPointer<cPreferenceLocation>, zebTypes::tPointer<cPreferences>>> dropped;
    {
        zebCore::cLockGuard guard(s.mutex);
        dropped.swap(s.stores);
        s.defaultFileName = zebCore::cString("Preferences.xml");
    }
    // Released outside the lock: a store's release may reach listeners.
    dropped.clear();
}

void cPreferences::setDefaultFileName(const zebCore::cString& name)
{
    // "a.xml" has five characters and is ignored, "ab.xml" has six and is taken.
    if (name.length() < 6 || !name.endsWithIgnoreCase(zebCore::cStringBase(".xml")))
        return;
    cStores& s = stores();
    zebCore::cLockGuard guard(s.mutex);
    s.defaultFileName = name;
}

zebCore::cString cPreferences::getDefaultFileName()
{
    cStores& s = stores();
    zebCore::cLockGuard guard(s.mutex);
    return s.defaultFileName;
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cPreferenceLocation, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebUtilities::cPreferences, ZEB_NO_FACTORY, zebCore::cErrorProducer)
