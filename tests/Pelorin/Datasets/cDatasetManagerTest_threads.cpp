// The dataset manager's load on a thread of its own, as start-up runs it: the download question
// crosses to the main thread and its answer comes back, the transfers run on their workers,
// and the progress flag's changes reach the manager on the main thread.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "Core/Objects/cMemoryManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/support/DatasetTestSupport.h"
#include "Platform/DiskSpace.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/RunLoop.h"
#include "UI/Dialogs/cProgressTimeEstimation.h"

namespace datasetManagerThreadsTest {

using namespace datasetTest;
using namespace std::chrono_literals;
using zebTypes::tPointer;

class DatasetManagerThreadsTest : public DatasetFixture
{
protected:
    void TearDown() override
    {
        // A test that stopped early: the load ends once nothing holds it up.
        server.releaseStalls();
        if (initializer.joinable()) {
            finishLoad();
            if (initializer.joinable())
                initializer.join();
        }
        DatasetFixture::TearDown();
    }

    // The "ok" of a dialog whose check box the user ticked.
    void pushTickedOK()
    {
        zebPlatform::KitScriptedAnswers::Answer tick;
        tick.response = zebPlatform::KitAlertResponse::FIRST_BUTTON;
        tick.suppressed = true;
        answers->push(tick);
    }
    // A new manager's load on the initializer thread.
    void startLoad()
    {
        manager = new Pelorin::cDatasetManager();
        initializer = std::thread([this] {
            zebCore::cMemoryManager::getInstance();
            loaded = manager->load();
            zebCore::cMemoryManager::getInstance()->recyclePool();
            done = true;
        });
    }
    // The main loop until the load has ended.
    bool finishLoad()
    {
        const bool ended = zebPlatform::RunLoop::main().runUntil([&] { return done.load(); }, 60s);
        if (ended)
            initializer.join();
        return ended;
    }

    tPointer<Pelorin::cDatasetManager> manager;
    std::thread initializer;
    std::atomic<bool> done{false};
    std::atomic<bool> loaded{false};
};

TEST_F(DatasetManagerThreadsTest, ALoadOnTheInitializerThreadAsksTheMainThreadAndDownloads)
{
    showMainWindow();
    deploy({{MALE, serverBase()}});
    serveDataset(MALE, signedManifest());
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    startLoad();
    ASSERT_TRUE(finishLoad());
    // The flag's last change reaches the main thread on a later pass.
    zebPlatform::RunLoop::main().runUntil([] { return false; }, 200ms);
    EXPECT_TRUE(loaded.load());
    EXPECT_EQ(answers->shown().size(), 1u);
    ASSERT_NE(manager->getDatasetList(), nullptr);
    EXPECT_EQ(manager->getDatasetList()->size(), 1);
    EXPECT_EQ(readText(userFolder(MALE) / "scene.zip"), readText(fs::path(TINY) / "data" / MALE / "scene.zip"));
    ASSERT_NE(manager->getTransferProgress(), nullptr);
}

// Left in its folder, a cancelled dataset keeps the partial files that a later load goes on from:
// those of files with a size. A file declared without one is fetched whole each time, so nothing of
// it stays.
TEST_F(DatasetManagerThreadsTest, ACancelledDownloadFailsTheLoadAndCanMoveTheDatasetToTheTrash)
{
    showMainWindow();
    const std::string scene = readText(fs::path(TINY) / "data" / MALE / "scene.zip");
    struct Case
    {
        const char* name;
        std::string manifest;
        bool ticked;
        bool partialKept;
    } cases[] = {
        {"declared, ticked", signedManifest(), true, false},
        {"declared", signedManifest(), false, true},
        {"without a size", signedManifestWithEntry("scene.zip", "<File url=\"scene.zip\" size=\"0\"/>"), false, false},
    };
    // No bound on what the file without a size may take.
    zebPlatform::FixedDiskSpace space(-1);
    zebPlatform::DiskSpace::setShared(&space);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.manifest.empty());
        std::error_code ignored;
        fs::remove_all(userFolder(MALE), ignored);
        fs::remove_all(root / "home" / "Trash", ignored);
        answers->clear();
        done = false;
        deploy({{MALE, serverBase()}});
        serveDataset(MALE, c.manifest);
        // The scene stops coming after a part, and holds on until the download is cancelled.
        auto stalled = body(scene);
        stalled.stallAfter = 4000;
        server.route(datasetPath(MALE, "scene.zip"), stalled);
        answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
        if (c.ticked)
            pushTickedOK();
        else
            answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
        const std::size_t before = server.requestCount();
        const auto sceneAsked = [&] {
            const std::vector<networkingTest::LoopbackHTTPServer::Request> requests = server.requests();
            return std::any_of(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end(),
                               [](const auto& request) { return request.path == datasetPath(MALE, "scene.zip"); });
        };
        startLoad();
        // The scene's partial file is open once it is asked for.
        ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil(
            [&] { return manager->getTransferProgress() != nullptr && sceneAsked(); }, 30s));
        // What the splash window's stop button does, on the main thread.
        tPointer<zebUI::cProgressTimeEstimation> progress(manager->getTransferProgress());
        progress->cancel();
        ASSERT_TRUE(finishLoad());
        EXPECT_FALSE(loaded.load());
        ASSERT_EQ(answers->shown().size(), 2u);
        EXPECT_EQ(answers->shown()[1].messageText, text(398));
        EXPECT_EQ(answers->shown()[1].suppressionButtonTitle, text(399));
        // With the box ticked the partly downloaded dataset is in the trash.
        EXPECT_EQ(fs::exists(userFolder(MALE)), !c.ticked);
        EXPECT_EQ(fs::exists(root / "home" / "Trash" / "files" / MALE), c.ticked);
        if (c.ticked)
            continue;
        EXPECT_FALSE(fs::exists(userFolder(MALE) / "scene.zip"));
        const fs::path partial = userFolder(MALE) / "scene.zip.download";
        EXPECT_EQ(fs::exists(partial), c.partialKept);
        if (c.partialKept) {
            EXPECT_EQ(scene.rfind(readText(partial), 0), 0u);
        }
    }
    zebPlatform::DiskSpace::setShared(nullptr);
}

TEST_F(DatasetManagerThreadsTest, ACancelledDiskCopyFailsTheLoadAndCanMoveTheDatasetToTheTrash)
{
    showMainWindow();
    deploy({{MALE, serverBase()}});
    serveDataset(MALE, signedManifest());
    // A disk whose dataset has many small files, so that the copy is still under way when the
    // stop button is pressed.
    const fs::path disk = root / "media" / "disk" / MALE;
    installTiny(MALE, disk);
    std::string manifest = readText(disk / "manifest.xml");
    std::string entries;
    for (int i = 0; i < 3000; ++i) {
        const std::string name = "filler/" + std::to_string(i) + ".bin";
        write(disk / name, "x");
        entries += "  <File url=\"" + name + "\" size=\"1\"/>\n";
    }
    manifest.insert(manifest.find("</DatasetManifest>"), entries);
    write(disk / "manifest.xml", manifest);
    answers->push(zebPlatform::KitAlertResponse::THIRD_BUTTON);
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    pushTickedOK();
    startLoad();
    ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil(
        [&] { return manager->getTransferProgress() != nullptr || done.load(); }, 30s));
    ASSERT_NE(manager->getTransferProgress(), nullptr);
    tPointer<zebUI::cProgressTimeEstimation> progress(manager->getTransferProgress());
    progress->cancel();
    ASSERT_TRUE(finishLoad());
    EXPECT_FALSE(loaded.load());
    ASSERT_EQ(answers->shown().size(), 3u);
    EXPECT_EQ(answers->shown()[2].messageText, text(491));
    EXPECT_EQ(answers->shown()[2].informativeText, text(490));
    EXPECT_EQ(answers->shown()[2].suppressionButtonTitle, text(492));
    // The copy stopped part way, and the box was ticked: what was copied is in the trash.
    EXPECT_FALSE(fs::exists(userFolder(MALE)));
    const fs::path trashed = root / "home" / "Trash" / "files" / MALE;
    ASSERT_TRUE(fs::exists(trashed / "manifest.xml"));
    EXPECT_FALSE(fs::exists(trashed / "filler" / "2999.bin"));
}

} // namespace datasetManagerThreadsTest
