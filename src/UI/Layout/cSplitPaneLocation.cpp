#include "UI/Layout/cSplitPaneLocation.h"

ZEB_DEFINE_CLASS(zebUI::cSplitPaneLocation, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cSplitPaneLocation>)
zebUI::cSplitPaneLocation::tConstant zebUI::cSplitPaneLocation::BOTTOM_RIGHT(new zebUI::cSplitPaneLocation("bottom right"));
zebUI::cSplitPaneLocation::tConstant zebUI::cSplitPaneLocation::TOP_LEFT(new zebUI::cSplitPaneLocation("top left"));
