/*
 * Defines the sensor constants head, body and needle with the display names that forName compares,
 * and registers their class without a factory.
 */
#include "Pelorin/CrossSections/cOrlanXSISensorType.h"

ZEB_DEFINE_CLASS(Pelorin::cOrlanXSISensorType, ZEB_NO_FACTORY, zebCore::cEnumeration<Pelorin::cOrlanXSISensorType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cOrlanXSISensorType, HEAD_SENSOR, "head sensor")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cOrlanXSISensorType, BODY_SENSOR, "body sensor")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cOrlanXSISensorType, NEEDLE_SENSOR, "needle sensor")
