#pragma once

// Forward declarations of the classes in Datasets/Scenes.

namespace zebImaging {
class cInputStreamProducerRenderedAngle;
class cInputStreamProducerRenderedScene;
class cRenderParameters;
class cRenderedAngleImageGenerator;
class cRenderedAngleOps;
class cRenderedScene;
class cRenderedSceneBrowser;
class cRenderedSceneFilter;
class cSparseRenderedSceneFilter;
} // namespace zebImaging
