#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cVersion.h"
#include "IO/Locations/cPath.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Locations/cURI.h"

namespace zebLessons {

// What a lesson is: its name and description, the location of its entry page (relative to the
// lesson's own folder for an installed lesson), the frame that page opens in, its dotted
// identifier (which also names the lesson's folder below the lessons folder), its version and
// whether it updates an installed lesson. A lesson archive carries one as its manifest, and
// the two programs pass descriptors to each other.
//
// The members are objects of their own, null when absent (the update flag is a false boolean
// from the start). Setters hold the object given; the descriptor is no event producer, so its
// changes reach no listener.
class cLessonDescriptor : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cLessonDescriptor)
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* DESCRIPTION_PROPERTY;
    static const zebCore::cProperty* URL_PROPERTY;
    static const zebCore::cProperty* TARGET_PROPERTY;
    static const zebCore::cProperty* IDENTIFIER_PROPERTY;
    static const zebCore::cProperty* VERSION_PROPERTY;
    static const zebCore::cProperty* IS_UPDATE_PROPERTY;
    static const zebCore::cProperty* UPDATE_VERSION_PROPERTY;

    // The reference of an installed lesson's anchor.
    static constexpr const char* INSTALLED_LESSON_REFERENCE = "#installed-lesson-";

    cLessonDescriptor();
    cLessonDescriptor(const bool& notInstallable, const bool& auxiliaryFlag);
    // A deep copy: no member object is shared with the source (a null member stays null).
    cLessonDescriptor(const cLessonDescriptor& other);
    ~cLessonDescriptor() override;

    zebCore::cStringBase toString() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // A value of another class than the property's clears the member.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    zebCore::cString* getName() const { return mName.get(); }
    void setName(zebCore::cString* name);
    zebCore::cString* getDescription() const { return mDescription.get(); }
    void setDescription(zebCore::cString* description);
    zebIO::cURI* getURL() const { return mURL.get(); }
    void setURL(zebIO::cURI* url);
    zebCore::cString* getTarget() const { return mTarget.get(); }
    void setTarget(zebCore::cString* target);
    zebCore::cString* getIdentifier() const { return mIdentifier.get(); }
    void setIdentifier(zebCore::cString* identifier);
    zebCore::cVersion* getVersion() const { return mVersion.get(); }
    void setVersion(zebCore::cVersion* version);
    zebCore::cBoolean* getIsUpdate() const { return mIsUpdate.get(); }
    void setIsUpdate(zebCore::cBoolean* isUpdate);
    zebCore::cVersion* getUpdateVersion() const { return mUpdateVersion.get(); }
    void setUpdateVersion(zebCore::cVersion* version);
    bool isNotInstallable() const { return mNotInstallable; }
    bool getAuxiliaryFlag() const { return mAuxiliaryFlag; }

    // The identifier as a relative folder path: a.b.c gives a/b/c/; empty without identifier.
    zebIO::cPath getIdentifierPath() const;
    // A dotted name of at least three non-empty parts at its start: a.b.c, not a.b, a..b,
    // .a.b nor a.b.
    bool isIdentifierValid() const;
    // The entry page of the lesson installed in the folder (the lessons folder joined with the
    // identifier path): a new path, or null when the lesson is not installed there (no folder,
    // not installable, a url of another scheme than none or "file", or a url whose path would
    // leave the folder: the url comes from the lesson's archive).
    zebIO::cUNCPath* isInstalled(const zebIO::cUNCPath* location) const;
    // INSTALLED_LESSON_REFERENCE for a lesson installed in the folder, else the url's text.
    zebCore::cString getAnchorReference(const zebIO::cUNCPath* location) const;
    // The lesson as one link: <a href="reference" target="target" title="description">name</a>,
    // the target only when present and not empty, the title when the description is present;
    // "" without name or url. Texts are escaped for HTML (they come from lesson archives).
    zebCore::cString toHTMLAnchor(const zebIO::cUNCPath* location) const;

private:
    cLessonDescriptor& operator=(const cLessonDescriptor&) = delete;

    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cString> mDescription;
    zebTypes::tPointer<zebIO::cURI> mURL;
    zebTypes::tPointer<zebCore::cString> mTarget;
    zebTypes::tPointer<zebCore::cString> mIdentifier;
    zebTypes::tPointer<zebCore::cVersion> mVersion;
    zebTypes::tPointer<zebCore::cBoolean> mIsUpdate;
    zebTypes::tPointer<zebCore::cVersion> mUpdateVersion;
    bool mNotInstallable = false;
    bool mAuxiliaryFlag = false;
};

} // namespace zebLessons
