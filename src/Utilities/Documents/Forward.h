#pragma once

// Forward declarations of the classes in Utilities/Documents.

namespace zebUtilities {
class cDocument;
class cBufferedDocument;
class cUUID;
} // namespace zebUtilities
