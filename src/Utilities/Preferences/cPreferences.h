#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Serialization/cNamedObject.h"

namespace zebUtilities {

// Where a store's file is: a location type's folder and an optional sub-path (a folder when it
// ends with a separator, else the file itself).
class cPreferenceLocation : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cPreferenceLocation)

    cPreferenceLocation(const zebIO::cLocationType* type, zebIO::cUNCPath* subPath);
    ~cPreferenceLocation() override;

    const zebIO::cLocationType* getLocationType() const { return mType.get(); }
    zebIO::cUNCPath* getSubPath() const { return mSubPath.get(); }
    int hashCode() const override;
    using zebCore::cObject::equals;
    // The same type object, and no sub-path on either side or equal sub-paths.
    bool equals(const zebCore::cObject* other) const override;

private:
    zebTypes::tPointer<const zebIO::cLocationType> mType;
    zebTypes::tPointer<zebIO::cUNCPath> mSubPath;
};

// A store of named objects kept in one XML file (a "SerializedObjects" document by default),
// read on first use and written whole after every change. Stores that stand for a location are
// shared through one registry; their files are made by the first save, so that looking at the
// preferences writes nothing.
//
// A file that exists but cannot be read is never written over: before the first save it is
// kept aside under its name with ".damaged" added (and a number when that name is taken), and
// the error listeners are told. Every save replaces the file safely: the new content is written
// beside it and renamed over it, so a save that fails or is interrupted leaves the old file whole.
class cPreferences : public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cPreferences)

    // Creates the file empty (with its folders) when it is missing, unless asked not to: the
    // file is then made by the first save.
    explicit cPreferences(const zebIO::cFile& file, const bool& makeMissingFile = true);
    // A store read from text; it has no file and never saves.
    explicit cPreferences(const zebCore::cString& text);
    ~cPreferences() override;

    zebIO::cFile* getFile() const { return mFile.get(); }
    zebIO::cUNCPath* getPath() const;
    zebCore::cBoolean* getReadable() const { return mReadable.get(); }
    zebCore::cBoolean* getWritable() const { return mWritable.get(); }
    const zebCore::cClass* getHandlerClass() const { return mHandlerClass; }
    void setHandlerClass(const zebCore::cClass* handlerClass) { mHandlerClass = handlerClass; }
    zebCore::cString* getTrustedCertificate() const { return mTrustedCertificate.get(); }
    bool setTrustedCertificate(zebCore::cString* certificate);

    // Replaces the entries only when the file reads.
    void load(const bool& delayedLoad);
    void loadAll();
    bool hasObjects() const;
    int indexOf(const zebCore::cString& name) const;
    zebCore::cObject* getObject(const zebCore::cString& name);
    template <class T>
    T* getObject(const zebCore::cString& name)
    {
        return dynamic_cast<T*>(getObject(name));
    }
    // Stores, replaces or (for null) removes the entry, then saves.
    void setObject(const zebCore::cString& name, zebCore::cObject* object);
    // False when nothing could be written (the old file stays as it was).
    bool save();
    void copy(cPreferences* other);
    bool isTrusted(const zebCore::cString& name);
    bool isTrusted(const zebCore::cString& name, const zebCore::cObject* object);
    zebCore::cArrayList<zebIO::cNamedObject*>* getEntries() const { return mEntries.get(); }

    static cPreferences* getPreferences(cPreferenceLocation* location);
    static cPreferences* getPreferences(const zebIO::cLocationType* type);
    static cPreferences* getPreferences(const zebIO::cLocationType* type, zebIO::cUNCPath* subPath);
    static cPreferences* getApplicationPreferences();
    static cPreferences* getDefaultPreferences();
    static void setPreferences(const zebIO::cLocationType* type, cPreferences* store);
    // Names ending in ".xml" (any case) of at least six characters; others are ignored.
    static void setDefaultFileName(const zebCore::cString& name);
    static zebCore::cString getDefaultFileName();
    // Lets go of every shared store and of the default file name, so that the next request
    // reads its file afresh from wherever the folders are now (a program's tests start anew).
    static void forgetPreferences();

private:
    cPreferences(const cPreferences&) = delete;
    cPreferences& operator=(const cPreferences&) = delete;

    bool keepDamagedFileAside();

    zebTypes::tPointer<zebIO::cFile> mFile;
    zebCore::cString mText;
    zebTypes::tPointer<zebCore::cArrayList<zebIO::cNamedObject*>> mEntries;
    zebTypes::tPointer<zebCore::cBoolean> mReadable;
    zebTypes::tPointer<zebCore::cBoolean> mWritable;
    const zebCore::cClass* mHandlerClass = nullptr;
    zebTypes::tPointer<zebCore::cString> mTrustedCertificate;
    // The file held something that did not read: it must not be saved over.
    bool mDamaged = false;
};

} // namespace zebUtilities
