#pragma once

// Forward declarations of the classes in Somadex/Databases.

namespace zebSomadex {
class cAnatomicalObjectDatabase;
class cAnatomicalObjectDatabaseTree;
class cAnatomicalObjectDatabaseXMLDeserializerHandler;
class cAnatomicalStructureDatabase;
class cAnatomicalStructureDatabaseStore;
} // namespace zebSomadex
