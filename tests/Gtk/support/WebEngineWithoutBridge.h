#pragma once

// A WebKit engine made where no folder of the user's gives the web pane's socket a path that
// fits an address (the channel's folder set to one of 110 characters for the while): its views
// say why instead of showing their pages.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Gtk/Web/WebKitWebEngine.h"
#include "Platform/LocalChannel.h"

namespace gtkTest {

// The engine (null if none could be made); what it wrote to the error output goes to `said`.
inline std::shared_ptr<zebPlatform::WebKitWebEngine> webEngineWithoutBridge(zebPlatform::GtkPresenter& presenter,
                                                                            std::string& said)
{
    char pattern[] = "/tmp/zw-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        return nullptr;
    const std::string tooLong = std::string(pattern) + "/" + std::string(110, 'x');
    std::error_code ignored;
    std::filesystem::create_directories(tooLong, ignored);
    zebPlatform::setLocalChannelFolder(tooLong);
    ::testing::internal::CaptureStderr();
    std::shared_ptr<zebPlatform::WebKitWebEngine> engine = zebPlatform::WebKitWebEngine::create(presenter);
    said = ::testing::internal::GetCapturedStderr();
    zebPlatform::setLocalChannelFolder("");
    std::filesystem::remove_all(pattern, ignored);
    return engine;
}

} // namespace gtkTest
