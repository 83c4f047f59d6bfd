#pragma once

#include <string>
#include <unordered_map>

#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cStack.h"
#include "Core/Objects/cDataType.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace zebXML {

// Reads "SerializedObjects" documents back into objects: one named object per top-level
// element. Objects are made through the class registry and filled through the generic
// property setters; "source" elements name static fields or this reader's own properties,
// "manifest" elements name documents stored elsewhere (read at once, or when first asked for
// with delayed loading), and elements of classes with a registered object reader are built by
// that reader. An element whose class cannot be found or made yields nothing (an information
// message says why when the "verbose" option is on) and reading goes on with the next; so
// does a manifest that leads back to a document being read (reported as an error).
class cSerializedObjectsXMLDeserializerHandler : public cXMLDeserializerHandler, public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cSerializedObjectsXMLDeserializerHandler)
    static const zebCore::cProperty* INPUT_STREAM_PRODUCER_PROPERTY;
    static const zebCore::cProperty* CURRENT_PATH_PROPERTY;

    cSerializedObjectsXMLDeserializerHandler();
    ~cSerializedObjectsXMLDeserializerHandler() override;

    bool accepts(cDOMDocument* document) override;
    using cXMLDeserializerHandler::deserialize;
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer, cDOMDocument* document,
                                                     const bool& delayedLoad, zebCore::cString* certificate) override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    // Enters an object reader under a full class name ("zebFoo::cBar", "zebCore::cNumber<int>");
    // a second registration under the same name replaces the first.
    static void registerObjectDeserializerHandler(const zebCore::cString& className,
                                                  cXMLObjectDeserializerHandler* handler);

    // The parts of a reference text: namespace, class, field and member.
    struct sReference
    {
        zebCore::cString space;
        zebCore::cString className;
        zebCore::cString field;
        zebCore::cString member;
    };
    static sReference parseReference(const zebCore::cString& text);

private:
    zebCore::cArrayList<zebIO::cNamedObject*>* readObjects(cDOMNode* root, const bool& delayedLoad,
                                                          zebCore::cString* certificate);
    zebIO::cNamedObject* readObject(xercesc::DOMNode* node, zebCore::cObject* parent, const bool& delayedLoad,
                                    zebCore::cString* certificate);
    zebCore::cObject* readSourceDocument(const zebCore::cString& location, zebTypes::tPointer<zebCore::cString>& certificate);
    zebCore::cObject* resolveThis(const zebCore::cString& className, const zebCore::cString& member);
    zebCore::cObject* resolveField(const zebCore::cString& space, const zebCore::cString& className,
                                   const zebCore::cString& field);
    cXMLObjectDeserializerHandler* findObjectDeserializerHandler(const zebCore::cString& space,
                                                                 const zebCore::cString& name,
                                                                 const zebCore::cString& templateText);
    const zebCore::cClass* findClass(const zebCore::cString& space, const zebCore::cString& name,
                                     const zebCore::cString& templateText, const zebCore::cProperty* property);
    const zebCore::cClass* findClassUncached(const zebCore::cString& space, const zebCore::cString& name,
                                             const zebCore::cString& templateText, const zebCore::cProperty* property);
    const zebCore::cClass* findClass(const XMLCh* space, const XMLCh* name, const XMLCh* templateText,
                                     const zebCore::cProperty* property);
    const zebCore::cDataType* cachedNumberDataType(const XMLCh* name);
    // The number class of a number type ("zebCore::cNumber<float>"), or null.
    const zebCore::cClass* numberClass(const zebCore::cDataType* type);
    zebCore::cObject* createObject(const zebCore::cClass* objectClass, const zebCore::cString& value);
    // setSerializedText, sparing the casts that the object's class answers once.
    void setValueText(zebCore::cObject* object, const zebCore::cString& text);
    void resolvePath(zebCore::cObject* path);
    zebIO::cInputStreamProducer* topProducer() const;

    zebTypes::tPointer<zebCore::cStack<zebIO::cInputStreamProducer*>> mProducers;
    // Classes found during this read, by namespace, name, template and property record.
    std::unordered_map<std::u16string, const zebCore::cClass*> mClasses;
    // What kind of object each class makes, worked out once per read.
    struct sKinds
    {
        bool path = false;
        bool collection = false;
        bool namedList = false;
        bool named = false;
        bool serializable = false;
        bool byteNumber = false;
    };
    const sKinds& kindsOf(const zebCore::cObject* object);
    std::unordered_map<const zebCore::cClass*, sKinds> mKinds;
    // Element names that name (or do not name) a number type.
    std::unordered_map<std::u16string, const zebCore::cDataType*> mNumberTypes;
    std::unordered_map<const zebCore::cDataType*, const zebCore::cClass*> mNumberClasses;
    // The key of a cache lookup, kept to spare an allocation per element.
    std::u16string mKey;
};

} // namespace zebXML
