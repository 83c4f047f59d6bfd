// The dataset manager's load on a thread of its own, as start-up runs it: the download question
// crosses to the main thread and its answer comes back, the transfers run on their workers,
// and the progress flag's changes reach the manager on the main thread.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Core/Objects/cMemoryManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/support/DatasetTestSupport.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/RunLoop.h"

namespace datasetManagerThreadsTest {

using namespace datasetTest;
using namespace std::chrono_literals;
using zebTypes::tPointer;

class DatasetManagerThreadsTest : public DatasetFixture
{
};

TEST_F(DatasetManagerThreadsTest, ALoadOnTheInitializerThreadAsksTheMainThreadAndDownloads)
{
    showMainWindow();
    deploy({{MALE, serverBase()}});
    serveDataset(MALE, signedManifest());
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    tPointer<Pelorin::cDatasetManager> manager(new Pelorin::cDatasetManager());
    std::atomic<bool> done{false};
    std::atomic<bool> loaded{false};
    std::thread initializer([&] {
        zebCore::cMemoryManager::getInstance();
        loaded = manager->load();
        zebCore::cMemoryManager::getInstance()->recyclePool();
        done = true;
    });
    ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return done.load(); }, 60s));
    initializer.join();
    // The flag's last change reaches the main thread on a later pass.
    zebPlatform::RunLoop::main().runUntil([] { return false; }, 200ms);
    EXPECT_TRUE(loaded.load());
    EXPECT_EQ(answers->shown().size(), 1u);
    ASSERT_NE(manager->getDatasetList(), nullptr);
    EXPECT_EQ(manager->getDatasetList()->size(), 1);
    EXPECT_EQ(readText(userFolder(MALE) / "scene.zip"), readText(fs::path(TINY) / "data" / MALE / "scene.zip"));
    ASSERT_NE(manager->getTransferProgress(), nullptr);
}

} // namespace datasetManagerThreadsTest
