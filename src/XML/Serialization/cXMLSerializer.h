#pragma once

#include "Core/Collections/cList.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/Serialization/cNamedObject.h"
#include "IO/Serialization/cSerializer.h"
#include "IO/Streams/cOutputStream.h"
#include "IO/Streams/cTextEncodingType.h"

namespace zebXML {

// Writes a whole document for a list of named objects. Every document is written by a fresh
// instance made from the handler's class.
class cXMLSerializerHandler : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cXMLSerializerHandler)

    cXMLSerializerHandler();
    explicit cXMLSerializerHandler(const zebCore::cStringBase& name);
    ~cXMLSerializerHandler() override;

    zebCore::cString* getName() const { return mName.get(); }
    // Writes the document to the stream (neither flushed nor closed); the new-line text is
    // empty for the writer's own line end.
    virtual bool serialize(zebIO::cOutputStream* stream, zebCore::cList<zebIO::cNamedObject*>* objects,
                           const zebIO::cTextEncodingType* encoding, const zebCore::cString& newLine) = 0;

private:
    zebTypes::tPointer<zebCore::cString> mName;
};

// Writes named objects as one XML document through a handler chosen by class (the
// SerializedObjects writer by default) or by registered name.
class cXMLSerializer : public zebIO::cSerializer
{
public:
    ZEB_DECLARE_CLASS(cXMLSerializer)

    cXMLSerializer();
    explicit cXMLSerializer(zebIO::cOutputStream* stream);
    ~cXMLSerializer() override;

    using zebIO::cSerializer::serialize;
    bool serialize(zebCore::cArrayList<zebIO::cNamedObject*>* objects, const zebCore::cClass* handlerClass) override;
    bool serialize(zebCore::cObject* object, const zebCore::cString& name, const zebCore::cString& handlerName);
    bool serialize(zebCore::cArrayList<zebIO::cNamedObject*>* objects, const zebCore::cString& handlerName);

    const zebIO::cTextEncodingType* getEncoding() const { return mEncoding.get(); }
    bool setEncoding(const zebIO::cTextEncodingType* encoding);
    zebCore::cString* getNewLine() const { return mNewLine.get(); }
    bool setNewLine(zebCore::cString* newLine);

    // A fresh instance of the first registered handler of that exact name, or null.
    static cXMLSerializerHandler* findHandler(const zebCore::cString& name);
    // Keeps the handler for the run; a second one of the same class is not kept (true).
    static bool registerHandler(cXMLSerializerHandler* handler);

private:
    cXMLSerializer(const cXMLSerializer&) = delete;
    cXMLSerializer& operator=(const cXMLSerializer&) = delete;

    bool write(cXMLSerializerHandler* handler, zebCore::cArrayList<zebIO::cNamedObject*>* objects);

    zebTypes::tPointer<const zebIO::cTextEncodingType> mEncoding;
    zebTypes::tPointer<zebCore::cString> mNewLine;
};

} // namespace zebXML
