/*
 * Holds a lesson's fields and converts them from and to XML. Two layouts are read: a package
 * descriptor has one child element per field with the value as its text, while a manifest entry
 * has String and Version children that carry a property name and a value as attributes. Both
 * readers fill a new descriptor through the setters, and the manifest writer produces what the
 * manifest reader accepts. The identifier doubles as a folder path, so its check and its
 * conversion to a path depend on each other.
 */
#include "Kestrin/cLessonDescriptor.h"

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/util/XMLString.hpp>

#include "XML/DOM/XMLElementReading.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMElement.h"

namespace Kestrin {

using zebCore::cString;

namespace lessonDescriptorParts {

// Spelled out as ASCII ranges, so accented letters, blanks, slashes and colons are refused
// whatever the locale. The dot is not included: isValidIdentifier() treats it as the separator
// before asking here.
bool isPlainUnit(unsigned short unit)
{
    return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') || (unit >= '0' && unit <= '9') ||
           unit == '_' || unit == '-';
}

// Turns a null field into an empty text, so that the writer can pass any field on without a test.
cString textOf(const cString* text)
{
    return text != nullptr ? cString(*text) : cString("");
}

// The value of an attribute of a manifest element ("" when missing).
cString attributeOf(const xercesc::DOMNode* element, const char16_t* name)
{
    const auto* asElement = static_cast<const xercesc::DOMElement*>(element);
    return zebXML::toString(asElement->getAttribute(name));
}

// Writes one field as an element such as String with property="name" and value="Heart". The
// property text has to match a name that readManifestDescriptor() compares with, or the field is
// dropped on the next read.
void appendValue(zebXML::cDOMDocument* document, zebXML::cDOMElement* parent, const char* elementName,
                 const char* property, const cString& value)
{
    zebTypes::tPointer<zebXML::cDOMElement> child(document->createElement(cString(elementName)));
    child->setAttribute(cString("property"), cString(property));
    child->setAttribute(cString("value"), value);
    parent->appendChild(child.get());
}

} // namespace lessonDescriptorParts

// The update flag starts as an object holding false, unlike the other fields, which stay null
// until set. A descriptor whose XML says nothing about updates is therefore a plain lesson.
cLessonDescriptor::cLessonDescriptor()
    : mIsUpdate(new zebCore::cBoolean(false))
{
}

cLessonDescriptor::~cLessonDescriptor() = default;

// Properties are compared by address, so only the class's own property objects match; others go to
// the base class. The answer is the member itself, not a copy, and null for a field never set.
zebCore::cObject* cLessonDescriptor::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == NAME_PROPERTY)
        return mName.get();
    if (property == DESCRIPTION_PROPERTY)
        return mDescription.get();
    if (property == URL_PROPERTY)
        return mURL.get();
    if (property == IDENTIFIER_PROPERTY)
        return mIdentifier.get();
    if (property == VERSION_PROPERTY)
        return mVersion.get();
    if (property == IS_UPDATE_PROPERTY)
        return mIsUpdate.get();
    if (property == UPDATE_VERSION_PROPERTY)
        return mUpdateVersion.get();
    return cEventProducer::getPropertyValue(property);
}

void cLessonDescriptor::setName(cString* name)
{
    setObjectProperty(this, NAME_PROPERTY, mName, name);
}

void cLessonDescriptor::setDescription(cString* description)
{
    setObjectProperty(this, DESCRIPTION_PROPERTY, mDescription, description);
}

void cLessonDescriptor::setURL(zebIO::cURI* url)
{
    setObjectProperty(this, URL_PROPERTY, mURL, url);
}

void cLessonDescriptor::setIdentifier(cString* identifier)
{
    setObjectProperty(this, IDENTIFIER_PROPERTY, mIdentifier, identifier);
}

void cLessonDescriptor::setVersion(zebCore::cVersion* version)
{
    setObjectProperty(this, VERSION_PROPERTY, mVersion, version);
}

void cLessonDescriptor::setIsUpdate(zebCore::cBoolean* isUpdate)
{
    setObjectProperty(this, IS_UPDATE_PROPERTY, mIsUpdate, isUpdate);
}

void cLessonDescriptor::setUpdateVersion(zebCore::cVersion* version)
{
    setObjectProperty(this, UPDATE_VERSION_PROPERTY, mUpdateVersion, version);
}

// Does not check the identifier: a.b..c would give a/b//c/. Callers that need a folder inside the
// lessons folder have to ask hasValidIdentifier() first.
zebIO::cPath cLessonDescriptor::getLessonPath() const
{
    if (!mIdentifier || mIdentifier->isEmpty())
        return zebIO::cPath();
    cString text = mIdentifier->replace(static_cast<unsigned short>('.'), static_cast<unsigned short>('/'));
    // An identifier ending in a dot has its final slash already from the replacement.
    if (!text.endsWith(cString("/")))
        text.append("/");
    return zebIO::cPath(text);
}

// Walks the text once, counting a segment at each dot; the last segment has no dot after it and is
// added at the end. For org.example.heart two dots give 2 + 1 = 3, which passes; org.example gives
// 1 + 1 = 2 and is refused.
bool cLessonDescriptor::isValidIdentifier(const cString& identifier)
{
    const int length = identifier.length();
    if (length == 0 || identifier.charAt(0) == '-')
        return false;
    int segments = 0;
    // Starting as true makes a leading dot fail just like two dots in a row.
    bool segmentEmpty = true;
    for (int i = 0; i < length; ++i) {
        const unsigned short unit = identifier.charAt(i);
        if (unit == '.') {
            if (segmentEmpty)
                return false;
            ++segments;
            segmentEmpty = true;
        } else if (lessonDescriptorParts::isPlainUnit(unit)) {
            segmentEmpty = false;
        } else {
            return false;
        }
    }
    // A trailing dot leaves the last segment empty, so a.b.c. is refused although it has three
    // full segments.
    return !segmentEmpty && segments + 1 >= 3;
}

bool cLessonDescriptor::hasValidIdentifier() const
{
    return mIdentifier && isValidIdentifier(*mIdentifier);
}

// Child elements with other names are ignored, a field without an element keeps its initial value,
// and of repeated elements the last one wins. Nothing is validated here, so the identifier may
// still be unusable.
cLessonDescriptor* cLessonDescriptor::readPackageDescriptor(const xercesc::DOMNode* element)
{
    if (!zebXML::isElement(element, ELEMENT_NAME))
        return nullptr;
    auto* descriptor = new cLessonDescriptor();
    for (const xercesc::DOMNode* child = element->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        // Line breaks, indentation and comments between the elements are nodes too and are passed
        // over.
        if (child->getNodeType() != xercesc::DOMNode::ELEMENT_NODE)
            continue;
        const XMLCh* name = child->getNodeName();
        auto is = [name](const char16_t* expected) { return xercesc::XMLString::equals(name, expected); };
        const cString text = zebXML::firstChildText(child);
        if (is(u"name"))
            descriptor->setName(new cString(text));
        else if (is(u"description"))
            descriptor->setDescription(new cString(text));
        else if (is(u"url"))
            descriptor->setURL(new zebIO::cURI(text));
        else if (is(u"identifier"))
            descriptor->setIdentifier(new cString(text));
        else if (is(u"version"))
            descriptor->setVersion(new zebCore::cVersion(text, zebCore::cStringBase(".")));
        else if (is(u"isUpdate"))
            descriptor->setIsUpdate(new zebCore::cBoolean(text.equalsIgnoreCase(cString("true"))));
        else if (is(u"updateVersion"))
            descriptor->setUpdateVersion(new zebCore::cVersion(text, zebCore::cStringBase(".")));
    }
    return descriptor;
}

// Chooses the field by the property attribute alone; whether the child is a String or a Version
// makes no difference. The update flag and update version are not read, so an entry from the
// manifest is never an update.
cLessonDescriptor* cLessonDescriptor::readManifestDescriptor(const xercesc::DOMNode* element)
{
    if (!zebXML::isElement(element, ELEMENT_NAME))
        return nullptr;
    auto* descriptor = new cLessonDescriptor();
    for (const xercesc::DOMNode* child = element->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        // Has to come before the attributes are read, because attributeOf() casts the node to an
        // element without checking it.
        if (!zebXML::isElement(child, u"String") && !zebXML::isElement(child, u"Version"))
            continue;
        const cString property = lessonDescriptorParts::attributeOf(child, u"property");
        const cString value = lessonDescriptorParts::attributeOf(child, u"value");
        if (property.equals(cString("name")))
            descriptor->setName(new cString(value));
        else if (property.equals(cString("description")))
            descriptor->setDescription(new cString(value));
        else if (property.equals(cString("identifier")))
            descriptor->setIdentifier(new cString(value));
        else if (property.equals(cString("url")))
            descriptor->setURL(new zebIO::cURI(value));
        else if (property.equals(cString("version")))
            descriptor->setVersion(new zebCore::cVersion(value, zebCore::cStringBase(".")));
    }
    return descriptor;
}

// A null name, identifier, url or version is written as an empty value and so comes back as an
// object made from empty text, not as null. The update fields are left out.
void cLessonDescriptor::writeManifestDescriptor(const cLessonDescriptor* descriptor, zebXML::cDOMDocument* document,
                                                zebXML::cDOMElement* parent)
{
    using lessonDescriptorParts::appendValue;
    using lessonDescriptorParts::textOf;
    if (descriptor == nullptr || document == nullptr || parent == nullptr)
        return;
    // Must stay equal to ELEMENT_NAME, otherwise readManifestDescriptor() answers null for the
    // entries written here.
    zebTypes::tPointer<zebXML::cDOMElement> element(document->createElement(cString("PelorinLessonDescriptor")));
    appendValue(document, element.get(), "String", "name", textOf(descriptor->getName()));
    // An empty description gets no element, so it is null after the next read.
    if (descriptor->getDescription() != nullptr && !descriptor->getDescription()->isEmpty())
        appendValue(document, element.get(), "String", "description", *descriptor->getDescription());
    appendValue(document, element.get(), "String", "url",
                descriptor->getURL() != nullptr ? cString(descriptor->getURL()->toString()) : cString(""));
    appendValue(document, element.get(), "String", "identifier", textOf(descriptor->getIdentifier()));
    appendValue(document, element.get(), "Version", "version",
                descriptor->getVersion() != nullptr ? cString(descriptor->getVersion()->toString()) : cString(""));
    parent->appendChild(element.get());
}

} // namespace Kestrin

// The property names below are separate from the XML names: "is update" here is the element
// isUpdate in a package descriptor.
ZEB_DEFINE_CLASS(Kestrin::cLessonDescriptor, ZEB_FACTORY(Kestrin::cLessonDescriptor), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(Kestrin::cLessonDescriptor, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Kestrin::cLessonDescriptor, DESCRIPTION_PROPERTY, "description", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Kestrin::cLessonDescriptor, URL_PROPERTY, "url", zebIO::cURI, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Kestrin::cLessonDescriptor, IDENTIFIER_PROPERTY, "identifier", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Kestrin::cLessonDescriptor, VERSION_PROPERTY, "version", zebCore::cVersion, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Kestrin::cLessonDescriptor, IS_UPDATE_PROPERTY, "is update", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Kestrin::cLessonDescriptor, UPDATE_VERSION_PROPERTY, "update version", zebCore::cVersion, nullptr,
                    nullptr)
