#pragma once

// Forward declarations of the classes in Graphics/Models.

namespace zebGraphics {
class cCachedModelParser;
class cModel;
class cModelCache;
class cModelParser;
class cNamedModelParser;
class cModelParserFactory;
class cModelsXMLDeserializerHandler;
class cOBJModelParser;
class cObjectModel;
class cPrimitiveModel;
} // namespace zebGraphics
