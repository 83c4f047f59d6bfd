#pragma once

// The fixture of the channel's tests: an endpoint folder of the test's own, and endpoints that
// record what they are sent.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Channel/LocalChannel.h"
#include "Platform/support/ScopedVariable.h"
#include "support/SocketSafeFolder.h"

namespace localChannelTest {

namespace fs = std::filesystem;
using zebPlatform::LocalChannelConnection;
using zebPlatform::LocalChannelServer;

using Bytes = std::vector<unsigned char>;

using platformTest::ScopedVariable;

class LocalChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = zebTest::makeTemporaryFolder("zeb-local-");
        ASSERT_FALSE(folder.empty());
        zebPlatform::setLocalChannelFolder(folder.string());
    }
    void TearDown() override
    {
        zebPlatform::setLocalChannelFolder("");
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // An endpoint that keeps the blocks it gets and answers their size.
    std::unique_ptr<LocalChannelServer> recording(const std::string& name)
    {
        return LocalChannelServer::listen(name, [this](Bytes&& block, bool waiting) {
            std::lock_guard<std::mutex> lock(mutex);
            blocks.push_back(block);
            waited.push_back(waiting);
            return static_cast<std::int32_t>(block.size());
        });
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return blocks.size();
    }
    bool waitForCount(std::size_t n)
    {
        return eventually([&] { return count() >= n; });
    }
    // An endpoint that keeps the replies of the waiting blocks `defer` accepts (all when it is
    // null), to be answered later, and the one-way blocks; it answers other waiting blocks
    // their size at once.
    std::unique_ptr<LocalChannelServer> deferring(const std::string& name, std::function<bool(const Bytes&)> defer = {})
    {
        return LocalChannelServer::listen(
            name, [this, defer](Bytes&& block, bool waiting,
                                const zebPlatform::LocalChannelReply& reply) -> std::optional<std::int32_t> {
                std::lock_guard<std::mutex> lock(mutex);
                if (!waiting)
                    blocks.push_back(block);
                else if (!defer || defer(block))
                    replies.push_back(reply);
                else
                    return static_cast<std::int32_t>(block.size());
                return std::nullopt;
            });
    }
    std::size_t replyCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return replies.size();
    }
    // Whether the condition holds within five seconds.
    static bool eventually(const std::function<bool()>& done)
    {
        for (int i = 0; i < 500 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    }

    fs::path folder;
    std::mutex mutex;
    std::vector<zebPlatform::LocalChannelReply> replies;
    std::vector<Bytes> blocks;
    std::vector<bool> waited;
};

} // namespace localChannelTest
