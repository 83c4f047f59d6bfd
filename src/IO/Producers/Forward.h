#pragma once

// Forward declarations of the classes in IO/Producers.

namespace zebIO {
class cFileInputStreamProducer;
class cInputStreamProducerFactory;
class cNamedInput;
class cOutputStreamProducer;
class cFileOutputStreamProducer;
class cOutputStreamProducerFactory;
class cResourceInputStreamProducer;
} // namespace zebIO
