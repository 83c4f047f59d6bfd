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
#include "Platform/Channel/LocalChannel.h"
#include "Platform/RunLoop.h"
#include "support/SocketSafeFolder.h"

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
        folder = zebTest::makeTemporaryFolder("zeb-channel-");
        ASSERT_FALSE(folder.empty());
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

#include <vector>

#include "Core/Collections/cBuffer.h"
#include "Networking/IPC/cInterProcessCommunicationData.h"
#include "Networking/IPC/cInterProcessCommunicationHandler.h"
#include "Networking/IPC/cInterProcessCommunicationObject.h"

namespace networkingTest {

// The channel played in one thread: a message sent is kept and reaches the peer object's
// receive at once, whose answer is the send's (0 without a peer).
class cLoopbackHandler : public zebIO::cInterProcessCommunicationHandler
{
public:
    void start() override {}
    void stop() override {}
    int send(zebIO::cInterProcessCommunicationData* message) override
    {
        sent.push_back(message);
        return peer != nullptr ? peer->receive(message) : 0;
    }
    // The payload of the last message sent.
    std::vector<unsigned char> lastPayload() const
    {
        const zebCore::cBuffer<unsigned char>* data = sent.empty() ? nullptr : sent.back()->getData();
        if (data == nullptr || data->getData() == nullptr)
            return {};
        return std::vector<unsigned char>(data->getData(), data->getData() + data->getSize());
    }

    zebIO::cInterProcessCommunicationObject* peer = nullptr;
    std::vector<zebTypes::tPointer<zebIO::cInterProcessCommunicationData>> sent;
};

// A message for the name with the data type and payload.
inline zebIO::cInterProcessCommunicationData* messageOf(const char* name, const zebCore::cDataType* type,
                                                       std::vector<unsigned char> payload)
{
    auto* message = new zebIO::cInterProcessCommunicationData();
    message->setName(new zebCore::cString(name));
    message->setDataType(type);
    message->setData(new zebCore::cBuffer<unsigned char>(payload.data(), static_cast<int>(payload.size()), true));
    return message;
}

} // namespace networkingTest
