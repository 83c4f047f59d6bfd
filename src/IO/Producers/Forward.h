#pragma once

// Forward declarations of the classes in IO/Producers.

namespace zebIO {
class cFileInputStreamProducer;
class cInputStreamProducer;
class cInputStreamProducerFactory;
} // namespace zebIO
