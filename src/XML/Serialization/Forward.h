#pragma once

// Forward declarations of the classes in XML/Serialization.

namespace zebXML {
class cSerializedObjectsXMLDeserializerHandler;
class cSerializedObjectsXMLSerializerHandler;
class cXMLDeserializerHandler;
class cXMLObjectDeserializerHandler;
class cXMLDeserializer;
class cXMLSerializerHandler;
class cXMLSerializer;
template <class H> class tHandlerRegistry;
} // namespace zebXML
