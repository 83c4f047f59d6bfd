#pragma once

// Forward declarations of the classes in Somadex/Formatters.

namespace zebSomadex {
class cAnatomicalObjectStringFormatter;
class cAnatomicalStructureIdentifiableObjectStringFormatter;
} // namespace zebSomadex
