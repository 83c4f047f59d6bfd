#pragma once

// Forward declarations of the classes in Somadex/IdentifiableObjects.

namespace zebSomadex {
class cAnatomicalStructureIdentifiableObject;
class cAnatomicalStructureIdentifiableObjectDatabase;
class cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler;
class cCurrentAnatomicalStructureIdentifiableObjectController;
} // namespace zebSomadex
