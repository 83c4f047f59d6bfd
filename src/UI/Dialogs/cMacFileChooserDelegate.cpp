/*
 * Ends a panel's sheet and decides which names an open panel lists. The decision reads the allowed
 * types from the panel at each call, so no copy can go stale.
 */
#include "UI/Dialogs/cMacFileChooserDelegate.h"

#include "Core/Text/cString.h"
#include "Platform/FileSystem.h"

namespace zebUI {

void cMacFileChooserDelegate::savePanelDidEnd(zebPlatform::KitSavePanel& panel, long returnCode)
{
    panel.orderOut();
    // Without a stop set, the panel is only ordered out.
    if (mStopRun)
        mStopRun(returnCode);
}

bool cMacFileChooserDelegate::panelShouldShowFilename(zebPlatform::KitSavePanel& panel, const std::string& filename)
{
    const std::vector<std::string>& types = panel.allowedFileTypes();
    if (types.empty())
        return true;
    if (zebPlatform::getFileStatus(filename).kind == zebPlatform::FileKind::Directory)
        return true;
    // With txt allowed, NOTES.TXT passes and notes.md does not.
    const zebCore::cString candidate(zebPlatform::KitSavePanel::pathExtension(filename));
    for (const std::string& type : types)
        if (candidate.equalsIgnoreCase(zebCore::cString(type)))
            return true;
    return false;
}

} // namespace zebUI
