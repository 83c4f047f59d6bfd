#pragma once

// Forward declarations of the classes in Graphics/Controllers.

namespace zebGraphics {
class cCameraSpaceRotationController;
class cManipulationConstrainable;
class cManipulationConstraint;
class cMouseBoundedPlaneTransformManipulator;
class cRotationController;
template <class T> struct cTrackballOps;
class cTransformMode;
class cTranslationController;
} // namespace zebGraphics
