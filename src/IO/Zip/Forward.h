#pragma once

// Forward declarations of the classes in IO/Zip.

namespace zebIO {
class cZipEntry;
class cZipEntryInputStream;
class cZipFileInputStreamProducer;
} // namespace zebIO
