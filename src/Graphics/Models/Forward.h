#pragma once

// Forward declarations of the classes in Graphics/Models.

namespace zebGraphics {
class cCachedModelParser;
class cModel;
class cModelCache;
class cModelParser;
class cNamedModelParser;
class cModelParserFactory;
class cOBJModelParser;
} // namespace zebGraphics
