/*
 * Defines the six constants that say how a manipulation is constrained, each with its name; code
 * such as cCameraSpaceRotationController::rotate tells them apart by comparing pointers, so a
 * constant's identity counts there and not its text.
 */
#include "Graphics/Controllers/cManipulationConstraint.h"

ZEB_DEFINE_CLASS(zebGraphics::cManipulationConstraint, ZEB_NO_FACTORY,
                 zebCore::cEnumeration<zebGraphics::cManipulationConstraint>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cManipulationConstraint, X_AXIS, "x axis")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cManipulationConstraint, Y_AXIS, "y axis")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cManipulationConstraint, Z_AXIS, "z axis")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cManipulationConstraint, XY_PLANE, "xy plane")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cManipulationConstraint, XYZ_AXIS, "xyz axis")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cManipulationConstraint, OBJECT_NORMAL, "object normal")
