#pragma once

// Forward declarations of the classes in Graphics/Controllers.

namespace zebGraphics {
class cManipulationConstrainable;
class cManipulationConstraint;
class cRotationController;
template <class T> struct cTrackballOps;
class cTranslationController;
} // namespace zebGraphics
