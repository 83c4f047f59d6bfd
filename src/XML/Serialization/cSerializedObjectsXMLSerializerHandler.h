#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Core/Objects/cEnumeration.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace zebXML {

// Writes any registered objects as a "SerializedObjects" document: one element per object,
// named after its class, with its properties and collection members as child elements,
// values of serialisable classes as text and enumeration constants as references. Object
// identity is not kept: an object reached twice is written twice, and a link back to an object
// that is being written (a child's parent link, a cycle) is left out.
class cSerializedObjectsXMLSerializerHandler : public cXMLSerializerHandler
{
public:
    ZEB_DECLARE_CLASS(cSerializedObjectsXMLSerializerHandler)

    cSerializedObjectsXMLSerializerHandler();

    bool serialize(zebIO::cOutputStream* stream, zebCore::cList<zebIO::cNamedObject*>* objects,
                   const zebIO::cTextEncodingType* encoding, const zebCore::cString& newLine) override;
    // Writes the object and everything below it as a child of the parent element.
    void writeObject(zebCore::cObject* object, const zebCore::cString& propertyName, cDOMElement* parent,
                     cDOMDocument* document);
    // The template argument text; the name is cut before its "<".
    static zebCore::cString getTemplateArgument(zebCore::cString& className);
    // A "source" element naming the constant.
    void writeEnumeration(const zebCore::cEnumerationBase* constant, const zebCore::cString& propertyName,
                          cDOMElement* parent, cDOMDocument* document);

    struct sClassInfo;
    struct sProperty;

private:
    // What the format needs of a class, worked out once per class and document.
    const sClassInfo& infoOf(const zebCore::cObject* object);
    // Writes into a sink: the DOM tree, or the document's text straight away.
    template <class tSink>
    void write(tSink& sink, zebCore::cObject* object, const zebCore::cString& propertyName,
               typename tSink::tNode parent);
    template <class tSink>
    void writeEnumeration(tSink& sink, const zebCore::cEnumerationBase* constant,
                          const zebCore::cString& propertyName, typename tSink::tNode parent);

    std::unordered_map<const zebCore::cClass*, std::unique_ptr<sClassInfo>> mClasses;
    // The objects being written, outermost first.
    std::vector<const zebCore::cObject*> mPath;
};

// The text of a value in a document, and setting a value from it (numbers are decimal).
zebCore::cString serializedText(const zebCore::cObject* object);
void setSerializedText(zebCore::cObject* object, const zebCore::cString& text);

} // namespace zebXML
