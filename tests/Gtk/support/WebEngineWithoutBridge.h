#pragma once

// A WebKit engine made where no folder of the user's gives the web pane's socket a path that
// fits an address (for the while: no runtime folder, and the temporary folder and the one that
// stands for /tmp both of 120 characters): its views say why instead of showing their pages.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Channel/LocalChannel.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Gtk/Web/WebKitWebEngine.h"
#include "Platform/support/ScopedVariable.h"
#include "support/SocketSafeFolder.h"

namespace gtkTest {

// The engine (null if none could be made); what it wrote to the error output goes to `said`.
inline std::shared_ptr<zebPlatform::WebKitWebEngine> webEngineWithoutBridge(zebPlatform::GtkPresenter& presenter,
                                                                            std::string& said)
{
    const std::string pattern = zebTest::makeTemporaryFolder("zw-");
    if (pattern.empty())
        return nullptr;
    std::shared_ptr<zebPlatform::WebKitWebEngine> engine;
    {
        const std::string temporary = zebTest::folderOfLength(pattern, 120, "t");
        const std::string last = zebTest::folderOfLength(pattern, 120, "l");
        const std::string none = std::string(pattern) + "/none";
        platformTest::ScopedVariable tmp("TMPDIR", temporary.c_str());
        platformTest::ScopedVariable runtime("XDG_RUNTIME_DIR", none.c_str());
        zebPlatform::setSocketFolderLastRoot(last);
        zebPlatform::setLocalChannelFolder("");
        ::testing::internal::CaptureStderr();
        engine = zebPlatform::WebKitWebEngine::create(presenter);
        said = ::testing::internal::GetCapturedStderr();
        zebPlatform::setSocketFolderLastRoot("");
    }
    zebPlatform::setLocalChannelFolder("");
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return engine;
}

} // namespace gtkTest
