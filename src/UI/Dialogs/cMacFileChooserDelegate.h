#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Platform/Kit/KitSavePanel.h"

namespace zebUI {

// The delegate of one file panel: it ends the sheet (ordering it out and ending the modal run
// that waits for it with the sheet's answer) and decides which names an open panel lists.
class cMacFileChooserDelegate : public zebPlatform::KitSavePanelDelegate
{
public:
    // What ends the modal run that waits for the sheet: that run alone, not one opened inside it
    // meanwhile.
    void setRunStop(std::function<void(long code)> stop) { mStopRun = std::move(stop); }
    // The sheet ended with the return code: the modal run that waits for it ends with it.
    void savePanelDidEnd(zebPlatform::KitSavePanel& panel, long returnCode);
    // Every name without allowed types; folders; else names whose extension is one of the
    // allowed types, ignoring case.
    bool panelShouldShowFilename(zebPlatform::KitSavePanel& panel, const std::string& filename) override;

private:
    std::function<void(long code)> mStopRun;
};

} // namespace zebUI
