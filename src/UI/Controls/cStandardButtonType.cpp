#include "UI/Controls/cStandardButtonType.h"

#include "Core/Text/cNativeLocalization.h"

namespace zebUI {

zebCore::cString* cStandardButtonType::getText() const
{
    if (mTextId < 0)
        return new zebCore::cString(*getName());
    return zebCore::cNativeLocalization::getLocalizedString(mTextId);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cStandardButtonType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cStandardButtonType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cStandardButtonType, OK, "OK", -1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cStandardButtonType, CANCEL, "Cancel", -1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cStandardButtonType, BROWSE, "Browse", -1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cStandardButtonType, APPLY, "Apply", -1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cStandardButtonType, STOP_LIGHT, "Stop Light", -1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cStandardButtonType, STOP_DARK, "Stop Dark", -1)
