#pragma once

// Forward declarations of the classes in IO/Files.

namespace zebIO {
class cFile;
class cFileIterator;
class cOpenMode;
class cRandomAccessSource;
} // namespace zebIO
