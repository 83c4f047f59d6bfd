#pragma once

// Forward declarations of the classes in IO/Serialization.

namespace zebIO {
class cDeserializer;
class cDelayedLoadDeserializerResult;
class cNamedObject;
class cSerializer;
} // namespace zebIO
