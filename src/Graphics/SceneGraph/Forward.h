#pragma once

// Forward declarations of the classes in Graphics/SceneGraph.

namespace zebGraphics {
class cGLSceneGraph;
class cGLSceneNode;
class cSceneGraph;
class cSceneNode;
class cSceneNodePath;
} // namespace zebGraphics
