#pragma once

// Forward declarations of the classes in Somadex/Colors.

namespace zebSomadex {
class cColorTable;
class cColorTableXMLDeserializerHandler;
} // namespace zebSomadex
