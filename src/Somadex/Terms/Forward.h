#pragma once

// Forward declarations of the classes in Somadex/Terms.

namespace zebSomadex {
class cAnatomicalTerm;
class cAnatomicalTermDatabase;
class cAnatomicalTermDatabaseProxy;
class cAnatomicalTermDatabaseXMLDeserializerHandler;
class cAnatomicalTermInfo;
class cAnatomicalTermInfoDatabase;
class cAnatomicalTermInfoSet;
class cMultilingualAnatomicalTerm;
class cMultilingualAnatomicalTermDatabase;
} // namespace zebSomadex
