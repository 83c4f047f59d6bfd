/*
 * Builds the seven touch layouts from a name used for look-up, a text number and three flags, in
 * the order cross sections, dissection area, control area.
 */
#include "Pelorin/Areas/cTouchViewTemplateType.h"

// The constants cover each combination of the three flags but all false, 2 x 2 x 2 - 1 = 7, so a
// layout shows at least one region.
ZEB_DEFINE_CLASS(Pelorin::cTouchViewTemplateType, ZEB_NO_FACTORY, zebCore::cEnumeration<Pelorin::cTouchViewTemplateType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cTouchViewTemplateType, TOUCH_VIEW_ALL, "all", 642, true, true, true)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cTouchViewTemplateType, TOUCH_VIEW_MPR_3D, "mpr_3d", 643, true, true, false)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cTouchViewTemplateType, TOUCH_VIEW_3D_LESSON, "3d_lesson", 644, false, true, true)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cTouchViewTemplateType, TOUCH_VIEW_MPR_LESSON, "mpr_lesson", 645, true, false,
                                true)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cTouchViewTemplateType, TOUCH_VIEW_3D, "3d", 646, false, true, false)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cTouchViewTemplateType, TOUCH_VIEW_MPR, "mpr", 647, true, false, false)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cTouchViewTemplateType, TOUCH_VIEW_LESSON, "lesson", 648, false, false, true)
