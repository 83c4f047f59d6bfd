#pragma once

// Forward declarations of the classes in Somadex/Objects.

namespace zebSomadex {
class cAnatomicalObject;
class cAnatomicalObjectContainer;
class cAnatomicalObjectProxy;
class cAnatomicalStructure;
class cAnatomicalStructureProxy;
} // namespace zebSomadex
