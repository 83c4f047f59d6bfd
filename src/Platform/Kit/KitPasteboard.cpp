#include "Platform/Kit/KitPasteboard.h"

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/Presenter.h"

namespace zebPlatform {

KitPasteboard& KitPasteboard::general()
{
    static KitPasteboard pasteboard;
    return pasteboard;
}

int KitPasteboard::clearContents()
{
    mText.reset();
    return ++mChangeCount;
}

bool KitPasteboard::setString(const std::string& text)
{
    if (text.empty())
        return false;
    Presenter& presenter = KitApplication::shared().presenter();
    if (presenter.hasClipboard())
        presenter.writeClipboardText(text);
    else
        mText = text;
    ++mChangeCount;
    return true;
}

std::optional<std::string> KitPasteboard::string() const
{
    Presenter& presenter = KitApplication::shared().presenter();
    return presenter.hasClipboard() ? presenter.readClipboardText() : mText;
}

} // namespace zebPlatform
