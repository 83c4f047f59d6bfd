#include "UI/Menus/cNativeClipboard.h"

#include "Platform/Kit/KitPasteboard.h"

namespace zebUI {

bool cNativeClipboard::writeString(const zebCore::cString& text)
{
    if (text.isEmpty())
        return false;
    zebPlatform::KitPasteboard& pasteboard = zebPlatform::KitPasteboard::general();
    pasteboard.clearContents();
    return pasteboard.setString(text.toStdString());
}

bool cNativeClipboard::readString(zebCore::cString& out)
{
    const std::optional<std::string> text = zebPlatform::KitPasteboard::general().string();
    if (!text)
        return false;
    out.set(zebCore::cString(*text));
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeClipboard, ZEB_NO_FACTORY, zebCore::cObject)
