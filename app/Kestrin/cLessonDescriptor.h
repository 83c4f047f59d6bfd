#pragma once

#include <xercesc/dom/DOMNode.hpp>

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cVersion.h"
#include "IO/Locations/cPath.h"
#include "IO/Locations/cURI.h"

namespace zebXML {
class cDOMDocument;
class cDOMElement;
} // namespace zebXML

namespace Kestrin {

// The installer's description of a lesson: name, description, start page (relative to the
// lesson's folder), dotted identifier (which also names the folder), version, and for an update
// the flag and the lowest installed version it applies to. Read from a lesson archive's package
// descriptor, from the installed-lessons manifest, and sent to the application over the channel.
class cLessonDescriptor : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cLessonDescriptor)
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* DESCRIPTION_PROPERTY;
    static const zebCore::cProperty* URL_PROPERTY;
    static const zebCore::cProperty* IDENTIFIER_PROPERTY;
    static const zebCore::cProperty* VERSION_PROPERTY;
    static const zebCore::cProperty* IS_UPDATE_PROPERTY;
    static const zebCore::cProperty* UPDATE_VERSION_PROPERTY;

    // The root element of a package descriptor and the element of a manifest entry.
    static constexpr const char16_t* ELEMENT_NAME = u"PelorinLessonDescriptor";

    cLessonDescriptor();
    ~cLessonDescriptor() override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    zebCore::cString* getName() const { return mName.get(); }
    zebCore::cString* getDescription() const { return mDescription.get(); }
    zebIO::cURI* getURL() const { return mURL.get(); }
    zebCore::cString* getIdentifier() const { return mIdentifier.get(); }
    zebCore::cVersion* getVersion() const { return mVersion.get(); }
    zebCore::cBoolean* getIsUpdate() const { return mIsUpdate.get(); }
    zebCore::cVersion* getUpdateVersion() const { return mUpdateVersion.get(); }
    // Another object replaces the member and fires a property change.
    void setName(zebCore::cString* name);
    void setDescription(zebCore::cString* description);
    void setURL(zebIO::cURI* url);
    void setIdentifier(zebCore::cString* identifier);
    void setVersion(zebCore::cVersion* version);
    void setIsUpdate(zebCore::cBoolean* isUpdate);
    void setUpdateVersion(zebCore::cVersion* version);

    bool isUpdate() const { return mIsUpdate && mIsUpdate->get(); }
    // The identifier with "." as "/" and a trailing "/": org.example.heart gives
    // org/example/heart/; empty without identifier.
    zebIO::cPath getLessonPath() const;
    // At least three dot-separated segments, each of ASCII letters, digits, "_" and "-" and not
    // empty, the first not beginning with "-": so the folder stays inside the lessons folder and
    // the identifier passes through a command line as one plain value.
    bool hasValidIdentifier() const;
    static bool isValidIdentifier(const zebCore::cString& identifier);

    // A package descriptor: null for an element of another name.
    static cLessonDescriptor* readPackageDescriptor(const xercesc::DOMNode* element);
    // A manifest entry: null for an element of another name.
    static cLessonDescriptor* readManifestDescriptor(const xercesc::DOMNode* element);
    // Appends the manifest entry of the descriptor to the parent; a missing text is written
    // with an empty value.
    static void writeManifestDescriptor(const cLessonDescriptor* descriptor, zebXML::cDOMDocument* document,
                                        zebXML::cDOMElement* parent);

private:
    cLessonDescriptor(const cLessonDescriptor&) = delete;
    cLessonDescriptor& operator=(const cLessonDescriptor&) = delete;

    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cString> mDescription;
    zebTypes::tPointer<zebIO::cURI> mURL;
    zebTypes::tPointer<zebCore::cString> mIdentifier;
    zebTypes::tPointer<zebCore::cVersion> mVersion;
    zebTypes::tPointer<zebCore::cBoolean> mIsUpdate;
    zebTypes::tPointer<zebCore::cVersion> mUpdateVersion;
};

} // namespace Kestrin
