#pragma once

#include "Platform/Kit/KitApplication.h"

namespace zebUI {

// The delegate of the kit's application: the end of launching, and the files and links the
// system hands over, become application events of the application object.
class cMacApplicationDelegate : public zebPlatform::KitApplicationDelegate
{
public:
    void applicationWillFinishLaunching() override;
    // APPLICATION_INITIALIZED, unless an initialization thread will announce it when it ends.
    void applicationDidFinishLaunching() override;
    // REGISTERED_FILE_OPENED with the file name; answers false, as the file is only handed on.
    bool openFile(const std::string& path) override;
    // INSTANCE_OPENED with "-url" and the link.
    void openURL(const std::string& url) override;
};

} // namespace zebUI
