#pragma once

// Forward declarations of the classes in Somadex/Databases.

namespace zebSomadex {
class cAnatomicalStructureDatabase;
class cAnatomicalStructureDatabaseStore;
} // namespace zebSomadex
