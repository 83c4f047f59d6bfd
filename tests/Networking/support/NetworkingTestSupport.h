#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Platform/LocalChannel.h"
#include "Platform/RunLoop.h"

namespace networkingTest {

namespace fs = std::filesystem;

// Runs the main loop until the predicate holds (five seconds at most); answers it.
inline bool runMainUntil(const std::function<bool()>& predicate,
                         std::chrono::milliseconds timeout = std::chrono::milliseconds(5000))
{
    return zebPlatform::RunLoop::main().runUntil(predicate, timeout);
}

// A thread that makes framework objects: it holds a memory manager of its own while it runs.
inline std::thread frameworkThread(std::function<void()> body)
{
    return std::thread([body = std::move(body)] {
        zebCore::cMemoryManager::getInstance();
        {
            zebCore::cPoolScope pool;
            body();
        }
        zebCore::cMemoryManager::removeInstance();
    });
}

// The channel's endpoints in a folder of the test's own (mode 0700), given back at the end;
// the pool is drained before and after each test.
class ChannelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        std::string pattern = (fs::path(::testing::TempDir()) / "zeb-channel-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        zebPlatform::setLocalChannelFolder(folder.string());
    }
    void TearDown() override
    {
        // Deliveries still queued for handlers of the test go before the next test.
        runMainUntil([] { return false; }, std::chrono::milliseconds(20));
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::setLocalChannelFolder("");
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
};

} // namespace networkingTest
