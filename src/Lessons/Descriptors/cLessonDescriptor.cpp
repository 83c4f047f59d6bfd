#include "Lessons/Descriptors/cLessonDescriptor.h"

#include "Core/Events/cEventProducer.h"

namespace zebLessons {

using zebCore::cEventProducer;
using zebCore::cString;

namespace descriptorHelpers {

// A copy of the object, or null.
template <class T>
T* copyOf(const T* object)
{
    return object != nullptr ? new T(*object) : nullptr;
}

// The text with the characters that mean something in HTML written as references.
cString escapedForHTML(const cString& text)
{
    return text.replaceAll(cString("&"), cString("&amp;"))
        .replaceAll(cString("<"), cString("&lt;"))
        .replaceAll(cString(">"), cString("&gt;"))
        .replaceAll(cString("\""), cString("&quot;"));
}

bool isPresent(const cString* text)
{
    return text != nullptr && !text->isEmpty();
}

} // namespace descriptorHelpers

cLessonDescriptor::cLessonDescriptor()
    : mIsUpdate(new zebCore::cBoolean(false))
{
}

cLessonDescriptor::cLessonDescriptor(const bool& notInstallable, const bool& auxiliaryFlag)
    : cLessonDescriptor()
{
    mNotInstallable = notInstallable;
    mAuxiliaryFlag = auxiliaryFlag;
}

cLessonDescriptor::cLessonDescriptor(const cLessonDescriptor& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mName(descriptorHelpers::copyOf(other.mName.get()))
    , mDescription(descriptorHelpers::copyOf(other.mDescription.get()))
    , mURL(descriptorHelpers::copyOf(other.mURL.get()))
    , mTarget(descriptorHelpers::copyOf(other.mTarget.get()))
    , mIdentifier(descriptorHelpers::copyOf(other.mIdentifier.get()))
    , mVersion(descriptorHelpers::copyOf(other.mVersion.get()))
    , mIsUpdate(descriptorHelpers::copyOf(other.mIsUpdate.get()))
    , mUpdateVersion(descriptorHelpers::copyOf(other.mUpdateVersion.get()))
    , mNotInstallable(other.mNotInstallable)
    , mAuxiliaryFlag(other.mAuxiliaryFlag)
{
}

cLessonDescriptor::~cLessonDescriptor() = default;

zebCore::cStringBase cLessonDescriptor::toString() const
{
    if (mName)
        return *mName;
    if (mIdentifier)
        return *mIdentifier;
    return zebCore::cObject::toString();
}

zebCore::cObject* cLessonDescriptor::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == NAME_PROPERTY)
        return mName.get();
    if (property == DESCRIPTION_PROPERTY)
        return mDescription.get();
    if (property == URL_PROPERTY)
        return mURL.get();
    if (property == TARGET_PROPERTY)
        return mTarget.get();
    if (property == IDENTIFIER_PROPERTY)
        return mIdentifier.get();
    if (property == VERSION_PROPERTY)
        return mVersion.get();
    if (property == IS_UPDATE_PROPERTY)
        return mIsUpdate.get();
    if (property == UPDATE_VERSION_PROPERTY)
        return mUpdateVersion.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cLessonDescriptor::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == NAME_PROPERTY)
        setName(dynamic_cast<cString*>(value));
    else if (property == DESCRIPTION_PROPERTY)
        setDescription(dynamic_cast<cString*>(value));
    else if (property == URL_PROPERTY)
        setURL(dynamic_cast<zebIO::cURI*>(value));
    else if (property == TARGET_PROPERTY)
        setTarget(dynamic_cast<cString*>(value));
    else if (property == IDENTIFIER_PROPERTY)
        setIdentifier(dynamic_cast<cString*>(value));
    else if (property == VERSION_PROPERTY)
        setVersion(dynamic_cast<zebCore::cVersion*>(value));
    else if (property == IS_UPDATE_PROPERTY)
        setIsUpdate(dynamic_cast<zebCore::cBoolean*>(value));
    else if (property == UPDATE_VERSION_PROPERTY)
        setUpdateVersion(dynamic_cast<zebCore::cVersion*>(value));
    else
        return zebCore::cObject::setPropertyValue(property, value);
    return true;
}

void cLessonDescriptor::setName(cString* name)
{
    cEventProducer::setObjectProperty(this, NAME_PROPERTY, mName, name);
}

void cLessonDescriptor::setDescription(cString* description)
{
    cEventProducer::setObjectProperty(this, DESCRIPTION_PROPERTY, mDescription, description);
}

void cLessonDescriptor::setURL(zebIO::cURI* url)
{
    cEventProducer::setObjectProperty(this, URL_PROPERTY, mURL, url);
}

void cLessonDescriptor::setTarget(cString* target)
{
    cEventProducer::setObjectProperty(this, TARGET_PROPERTY, mTarget, target);
}

void cLessonDescriptor::setIdentifier(cString* identifier)
{
    cEventProducer::setObjectProperty(this, IDENTIFIER_PROPERTY, mIdentifier, identifier);
}

void cLessonDescriptor::setVersion(zebCore::cVersion* version)
{
    cEventProducer::setObjectProperty(this, VERSION_PROPERTY, mVersion, version);
}

void cLessonDescriptor::setIsUpdate(zebCore::cBoolean* isUpdate)
{
    cEventProducer::setObjectProperty(this, IS_UPDATE_PROPERTY, mIsUpdate, isUpdate);
}

void cLessonDescriptor::setUpdateVersion(zebCore::cVersion* version)
{
    cEventProducer::setObjectProperty(this, UPDATE_VERSION_PROPERTY, mUpdateVersion, version);
}

zebIO::cPath cLessonDescriptor::getIdentifierPath() const
{
    if (!mIdentifier)
        return zebIO::cPath();
    cString text = mIdentifier->replaceAll(cString("."), cString("/"));
    if (!text.endsWith(cString("/")))
        text.append("/");
    return zebIO::cPath(text);
}

bool cLessonDescriptor::isIdentifierValid() const
{
    if (!descriptorHelpers::isPresent(mIdentifier.get()))
        return false;
    const int first = mIdentifier->indexOf(static_cast<unsigned short>('.'));
    if (first < 1)
        return false;
    const int second = mIdentifier->indexOf(static_cast<unsigned short>('.'), first + 1);
    return second > first + 1 && second != mIdentifier->length() - 1;
}

zebIO::cUNCPath* cLessonDescriptor::isInstalled(const zebIO::cUNCPath* location) const
{
    if (location == nullptr || mNotInstallable)
        return nullptr;
    const cString scheme = mURL ? mURL->getScheme() : cString();
    if (!scheme.isEmpty() && !scheme.equalsIgnoreCase(cString("file")))
        return nullptr;
    const zebIO::cPath page = mURL ? mURL->getPath() : zebIO::cPath();
    // The location is the lesson's folder whether or not it ends in a separator; the plain
    // join would drop its last component.
    const zebIO::cUNCPath folder = location->isDirectory() || location->getPath().getComponentCount() == 0
                                       ? *location
                                       : zebIO::cUNCPath(zebCore::cString(location->toString()) + "/");
    const zebIO::cUNCPath installed = folder + page;
    // The url names a page inside the lesson's folder, never one beside or above it.
    if (!folder.getPath().contains(installed.getPath()))
        return nullptr;
    return new zebIO::cUNCPath(installed);
}

cString cLessonDescriptor::getAnchorReference(const zebIO::cUNCPath* location) const
{
    const zebTypes::tPointer<zebIO::cUNCPath> installed(isInstalled(location));
    if (installed)
        return cString(INSTALLED_LESSON_REFERENCE);
    return mURL ? cString(mURL->toString()) : cString();
}

cString cLessonDescriptor::toHTMLAnchor(const zebIO::cUNCPath* location) const
{
    if (!mName || !mURL)
        return cString();
    cString anchor("<a href=\"");
    anchor.append(descriptorHelpers::escapedForHTML(getAnchorReference(location)));
    anchor.append("\"");
    if (descriptorHelpers::isPresent(mTarget.get())) {
        anchor.append(" target=\"");
        anchor.append(descriptorHelpers::escapedForHTML(*mTarget));
        anchor.append("\"");
    }
    if (mDescription) {
        anchor.append(" title=\"");
        anchor.append(descriptorHelpers::escapedForHTML(*mDescription));
        anchor.append("\"");
    }
    anchor.append(">");
    anchor.append(descriptorHelpers::escapedForHTML(*mName));
    anchor.append("</a>");
    return anchor;
}

} // namespace zebLessons

ZEB_DEFINE_CLASS(zebLessons::cLessonDescriptor, ZEB_FACTORY(zebLessons::cLessonDescriptor), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebLessons::cLessonDescriptor, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebLessons::cLessonDescriptor, DESCRIPTION_PROPERTY, "description", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebLessons::cLessonDescriptor, URL_PROPERTY, "url", zebIO::cURI, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebLessons::cLessonDescriptor, TARGET_PROPERTY, "target", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebLessons::cLessonDescriptor, IDENTIFIER_PROPERTY, "identifier", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebLessons::cLessonDescriptor, VERSION_PROPERTY, "version", zebCore::cVersion, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebLessons::cLessonDescriptor, IS_UPDATE_PROPERTY, "is update", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebLessons::cLessonDescriptor, UPDATE_VERSION_PROPERTY, "update version", zebCore::cVersion, nullptr, nullptr)
