/*
 * Drives the dataset manager's load, selection and lookup against a local test server, temporary
 * folders and scripted alert answers, and checks what the user is asked, which requests go out and
 * what ends up on disk. A test first deploys references and serves or installs files, then queues
 * the button answers in the order the questions will come, and then loads. The outcome is read
 * from the manager's dataset list, the error log, the shown alerts and the server's request list.
 * Proxy, stall limit, disk space, default error listener and UI manager are set outside the
 * manager, so whoever changes one puts it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Application/cErrorProducer.h"
#include "Networking/Downloads/cDownloadManager.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/support/DatasetTestSupport.h"
#include "Platform/DiskSpace.h"
#include "Platform/Kit/KitAlert.h"
#include "UI/Dialogs/cProgressTimeEstimation.h"
#include "UI/Dialogs/cThreadedProgress.h"

namespace datasetManagerTest {

using namespace datasetTest;
using Pelorin::cDatasetManager;
using Pelorin::cPelorinDataset;
namespace KitAlertResponse = zebPlatform::KitAlertResponse;
using zebTypes::tPointer;

class cErrorLog : public zebCore::cErrorListener
{
public:
    bool errorOccurred(zebCore::cError* error) override
    {
        messages.push_back(error->getMessage().toStdString());
        return true;
    }
    // Tests read and clear this directly, with no lock. A listener that other threads may reach
    // needs the mutex that cWarningLog has.
    std::vector<std::string> messages;
};

// What reaches it from any thread.
class cWarningLog : public zebCore::cErrorListener
{
public:
    // The lock covers only the append, so transfers on several threads can report while the test
    // thread reads or clears.
    bool errorOccurred(zebCore::cError* error) override
    {
        const std::lock_guard<std::mutex> lock(mLock);
        mMessages.push_back(error->getMessage().toStdString());
        return false;
    }
    // Returns a copy made under the lock, so the caller can walk it while more messages arrive.
    // The log itself keeps its entries; only clear() empties it.
    std::vector<std::string> taken()
    {
        const std::lock_guard<std::mutex> lock(mLock);
        return mMessages;
    }
    void clear()
    {
        const std::lock_guard<std::mutex> lock(mLock);
        mMessages.clear();
    }

private:
    std::mutex mLock;
    std::vector<std::string> mMessages;
};

class DatasetManagerTest : public DatasetFixture
{
protected:
    // Fills the first "<>" of a message text with the name. The text must contain that mark:
    // without it find() gives npos and replace() throws std::out_of_range.
    static std::string replaced(std::string text, const std::string& name)
    {
        text.replace(text.find("<>"), 2, name);
        return text;
    }
    void SetUp() override
    {
        DatasetFixture::SetUp();
        showMainWindow();
        // This setting is static and outlives a manager. A load that cannot reach its server
        // leaves it true, so it is reset both here and in TearDown to keep tests independent of
        // their order.
        zebNetworking::cDownloadManager::setIgnoreProxy(false);
        manager = new cDatasetManager();
        manager->addErrorListener(&errors);
    }
    void TearDown() override
    {
        // The listener has to come off while the manager pointer still holds the manager; after
        // the next line there is nothing left to call. The log is a member of the fixture, not
        // owned by the manager.
        manager->removeErrorListener(&errors);
        manager = nullptr;
        zebNetworking::cDownloadManager::setIgnoreProxy(false);
        // The resume test lowers this static limit to 300, which would otherwise carry over into
        // later tests.
        zebNetworking::cDownloadManager::setStallLimit(zebNetworking::cDownloadManager::DEFAULT_STALL_LIMIT);
        DatasetFixture::TearDown();
    }

    // Gives an empty vector when there is no list, as after a failed first load, so a comparison
    // fails cleanly instead of following null. Inside the list, each entry must have a dataset, a
    // reference and an identifier, because that chain is followed unchecked.
    std::vector<std::string> identifiers() const
    {
        std::vector<std::string> out;
        const cDatasetManager::tDatasets* list = manager->getDatasetList();
        for (int i = 0; list != nullptr && i < list->size(); ++i)
            out.push_back(list->get(i)->getDataset()->getDatasetReference()->getIdentifier()->toStdString());
        return out;
    }
    // The informative texts of the alerts shown so far, each cut to its first line.
    std::vector<std::string> alerts() const
    {
        std::vector<std::string> out;
        // For a text without a line break find() returns npos, and substr() then keeps the whole
        // text. texts() cuts in the same way, so the two results can be compared even where the
        // later lines hold details such as dataset names.
        for (const auto& alert : answers->shown())
            out.push_back(alert.informativeText.substr(0, alert.informativeText.find('\n')));
        return out;
    }
    // The command line's "override-dataset-manifests".
    void overrideManifests()
    {
        tPointer<zebCore::cArrayList<zebCore::cString*>> pair(new zebCore::cArrayList<zebCore::cString*>());
        pair->add(new zebCore::cString("override-dataset-manifests"));
        pair->add(new zebCore::cString(""));
        application->setArgumentPairs(pair, 0);
    }
    // The first lines of the texts.
    static std::vector<std::string> texts(const std::vector<int>& ids)
    {
        std::vector<std::string> out;
        for (const int id : ids) {
            const std::string t = text(id);
            out.push_back(t.substr(0, t.find('\n')));
        }
        return out;
    }
    // A new manager's load that agrees to download and declines a retry.
    bool loadDecliningTheRetry()
    {
        // The first answer agrees to the download question (444), the second declines the retry
        // question (401). If nothing fails, the second answer is simply left over. The manager is
        // local and has no listener from the fixture, so its errors do not reach the fixture's
        // log; callers judge by the alerts, the files and the result.
        answers->clear();
        answers->push(KitAlertResponse::FIRST_BUTTON);
        answers->push(KitAlertResponse::SECOND_BUTTON);
        tPointer<cDatasetManager> load(new cDatasetManager());
        return load->load();
    }
    // Compares the whole path exactly and looks through all requests the server has recorded, so
    // within a test a true result may come from an earlier load.
    bool hasRequest(const std::string& path)
    {
        for (const auto& request : server.requests())
            if (request.path == path)
                return true;
        return false;
    }

    cErrorLog errors;
    tPointer<cDatasetManager> manager;
};

TEST_F(DatasetManagerTest, WithoutAServerTheInstalledDatasetsAreCheckedAgainstTheirManifests)
{
    // The references name MALE first while the files are installed FEMALE first, so the order
    // check below can tell reference order from installation order.
    deploy({{MALE}, {FEMALE}});
    installTiny(FEMALE, installationFolder(FEMALE));
    installTiny(MALE, installationFolder(MALE));
    ASSERT_TRUE(manager->load()) << (errors.messages.empty() ? "" : errors.messages[0]);
    EXPECT_TRUE(answers->shown().empty());
    EXPECT_EQ(server.requestCount(), 0u);
    // Reference order, whatever order the files were found in.
    EXPECT_EQ(identifiers(), (std::vector<std::string>{MALE, FEMALE}));
    // Loading alone is not relied on to select anything: this call makes the first dataset of the
    // list current. From then on three things must agree after each switch: getCurrentDataset(),
    // the CURRENT_DATASET property and the active flags, of which just the selected dataset's is
    // set.
    EXPECT_TRUE(manager->selectInitialDataset());
    cPelorinDataset* male = manager->getDatasetList()->get(0);
    cPelorinDataset* female = manager->getDatasetList()->get(1);
    EXPECT_EQ(manager->getCurrentDataset(), male);
    EXPECT_EQ(zebCore::cObservablePropertyStore::getInstance()->getValue(Pelorin::cObservedObjectType::CURRENT_DATASET),
              male);
    EXPECT_TRUE(male->getActive()->get());
    EXPECT_FALSE(female->getActive()->get());
    manager->setCurrentDataset(female);
    EXPECT_EQ(zebCore::cObservablePropertyStore::getInstance()->getValue(Pelorin::cObservedObjectType::CURRENT_DATASET),
              female);
    EXPECT_TRUE(female->getActive()->get());
    EXPECT_FALSE(male->getActive()->get());
    // A dataset outside the list, and null, change nothing.
    tPointer<cPelorinDataset> stranger(new cPelorinDataset());
    manager->setCurrentDataset(stranger);
    manager->setCurrentDataset(nullptr);
    EXPECT_EQ(manager->getCurrentDataset(), female);
}

TEST_F(DatasetManagerTest, TheUsersCopyComesBeforeTheInstallationsAndAnIncompleteOneFails)
{
    deploy({{MALE}});
    installTiny(MALE, installationFolder(MALE));
    // The last argument names the files to leave out. The installation's copy is complete, so a
    // failing load shows that the manager does not fall back to it once the user's folder holds
    // the dataset.
    installTiny(MALE, userFolder(MALE), {"ColorTable.xml"});
    // The user's folder is taken, and it lacks a file its manifest lists.
    EXPECT_FALSE(manager->load());
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], replaced(text(397), MALE));
    EXPECT_EQ(manager->getDatasetList(), nullptr);
    // A broken local manifest is no complete dataset either.
    errors.messages.clear();
    installTiny(MALE, userFolder(MALE));
    // The text stops inside the File element. The name "cut" stands in the part before the break,
    // yet the expected message carries the identifier, so a manifest that fails to parse must not
    // supply the name.
    write(userFolder(MALE) / "manifest.xml", "<DatasetManifest name=\"cut\"><File url=\"ColorTable.xml\"");
    EXPECT_FALSE(manager->load());
    // Its manifest names nothing (read in part): the message names the dataset by its identifier.
    EXPECT_EQ(errors.messages, (std::vector<std::string>{replaced(text(397), MALE)}));
    // Offline with the override switch, the installed files are taken as they are.
    errors.messages.clear();
    // The user's folder has to go first, since it would be taken before the installation's. With
    // the installation's manifest removed as well, there is nothing left to check the files
    // against, and only the override switch lets the load succeed.
    fs::remove_all(userFolder(MALE));
    fs::remove(installationFolder(MALE) / "manifest.xml");
    overrideManifests();
    EXPECT_TRUE(manager->load());
    EXPECT_EQ(identifiers(), (std::vector<std::string>{MALE}));
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(DatasetManagerTest, NoReferencesOrNoReadableDatasetIsError327)
{
    // Two ways to end with no dataset: no reference at all, and a reference for which no files are
    // installed. Both must give the same single error. The second case's deployment and the
    // override switch stay in force for the check after the loop.
    for (const std::vector<cReference>& references : {std::vector<cReference>{}, std::vector<cReference>{{MALE}}}) {
        errors.messages.clear();
        deploy(references);
        overrideManifests();
        EXPECT_FALSE(manager->load());
        EXPECT_EQ(errors.messages, (std::vector<std::string>{text(327)}));
    }
    // A dataset file of another class, or an incomplete dataset, is skipped without a message.
    write(installationFolder(MALE) / "PelorinDataset.xml",
          "<SerializedObjects><String namespace=\"Core\" property=\"x\" value=\"y\"/></SerializedObjects>");
    errors.messages.clear();
    EXPECT_FALSE(manager->load());
    EXPECT_EQ(errors.messages, (std::vector<std::string>{text(327)}));
}

TEST_F(DatasetManagerTest, ASignedManifestIsAcceptedAndItsFilesDownloadedAfterAsking)
{
    deploy({{MALE, serverBase()}});
    serveDataset(MALE, signedManifest());
    // One answer is enough: a signature that verifies raises no question of its own, so the
    // download question is the only alert.
    answers->push(KitAlertResponse::FIRST_BUTTON);
    ASSERT_TRUE(manager->load()) << (errors.messages.empty() ? "" : errors.messages[0]);
    ASSERT_EQ(alerts(), texts({444}));
    EXPECT_NE(answers->shown()[0].informativeText.find("Synthetic body - "), std::string::npos);
    EXPECT_EQ(identifiers(), (std::vector<std::string>{MALE}));
    // The stored manifest is the served text unchanged, not a version written anew from the parsed
    // data.
    EXPECT_EQ(readText(userFolder(MALE) / "manifest.xml"), signedManifest());
    EXPECT_EQ(readText(userFolder(MALE) / "ColorTable.xml"), readText(fs::path(TINY) / "data" / MALE / "ColorTable.xml"));

    // Up to date now: the next load asks nothing and fetches only the manifest.
    answers->clear();
    // Counted before the second load, so that the difference is that load's alone. One more
    // request means the manifest was fetched and compared, and no file was fetched again.
    const std::size_t before = server.requestCount();
    tPointer<cDatasetManager> again(new cDatasetManager());
    EXPECT_TRUE(again->load());
    EXPECT_TRUE(answers->shown().empty());
    EXPECT_EQ(server.requestCount(), before + 1);
}

TEST_F(DatasetManagerTest, ARefusedSignatureStopsTheLoadAndKeepsTheOldFiles)
{
    installTiny(MALE, userFolder(MALE), {"ColorTable.xml"});
    write(userFolder(MALE) / "ColorTable.xml", "old");
    const std::string oldManifest = readText(userFolder(MALE) / "manifest.xml");
    // Two ways for the check to fail: a tampered manifest under the test certificate, and a
    // properly signed manifest under another certificate string. No answers are queued. Alert 546
    // must appear alone, without the download question, which shows that the signature is checked
    // before anything is offered. Neither the old file nor the old manifest may be touched.
    for (const std::string& certificate : {testCertificate(), std::string("MIIBAAAA")}) {
        answers->clear();
        deploy({{MALE, serverBase()}}, certificate);
        serveDataset(MALE, certificate == testCertificate() ? tamperedManifest() : signedManifest());
        EXPECT_FALSE(manager->load());
        EXPECT_EQ(alerts(), texts({546}));
        EXPECT_EQ(readText(userFolder(MALE) / "ColorTable.xml"), "old");
        EXPECT_EQ(readText(userFolder(MALE) / "manifest.xml"), oldManifest);
        EXPECT_FALSE(hasRequest(datasetPath(MALE, "ColorTable.xml")));
    }
}

TEST_F(DatasetManagerTest, AFailedFileKeepsTheOldOneAndRetryingFetchesWhatIsStillMissing)
{
    deploy({{MALE, serverBase()}});
    serveDataset(MALE, signedManifest());
    auto missing = body("gone");
    missing.status = 404;
    // The refusal comes late, once the other files are in.
    missing.chunkDelayMilliseconds = 500;
    server.route(datasetPath(MALE, "ColorTable.xml"), missing);
    write(userFolder(MALE) / "ColorTable.xml", "old");
    answers->push(KitAlertResponse::FIRST_BUTTON);
    // The retry question: the file is served meanwhile.
    zebPlatform::KitScriptedAnswers::Answer retry;
    retry.response = KitAlertResponse::FIRST_BUTTON;
    // Runs while the retry question is open, so the first attempt has met the 404 and the second
    // finds the file. Swapping the route earlier would let the first attempt succeed and the
    // question would never come.
    retry.during = [&] { server.route(datasetPath(MALE, "ColorTable.xml"),
                                      body(readText(fs::path(TINY) / "data" / MALE / "ColorTable.xml"))); };
    answers->push(retry);
    ASSERT_TRUE(manager->load()) << (errors.messages.empty() ? "" : errors.messages[0]);
    EXPECT_EQ(alerts(), texts({444, 401}));
    EXPECT_EQ(readText(userFolder(MALE) / "ColorTable.xml"), readText(fs::path(TINY) / "data" / MALE / "ColorTable.xml"));
    // Counts the requests for a file that arrived in the first attempt. One fetch across both
    // attempts shows that the retry asks only for what is still missing; two would mean it started
    // the whole batch again.
    int fetches = 0;
    for (const auto& request : server.requests())
        fetches += request.path == datasetPath(MALE, "BoundingBoxes.xml") ? 1 : 0;
    EXPECT_EQ(fetches, 1);

    // Declining the retry fails the load, with the old file kept.
    fs::remove_all(userFolder(MALE));
    write(userFolder(MALE) / "ColorTable.xml", "old");
    server.route(datasetPath(MALE, "ColorTable.xml"), missing);
    answers->clear();
    answers->push(KitAlertResponse::FIRST_BUTTON);
    answers->push(KitAlertResponse::SECOND_BUTTON);
    tPointer<cDatasetManager> again(new cDatasetManager());
    EXPECT_FALSE(again->load());
    EXPECT_EQ(alerts(), texts({444, 401}));
    EXPECT_EQ(readText(userFolder(MALE) / "ColorTable.xml"), "old");
}

TEST_F(DatasetManagerTest, ACutDownloadResumesFromItsPartialFile)
{
    deploy({{MALE, serverBase()}});
    serveDataset(MALE, signedManifest());
    const std::string scene = readText(fs::path(TINY) / "data" / MALE / "scene.zip");
    // Every answer stops after 8000 bytes: each new request has to go on from the partial file.
    auto cut = body(scene);
    // The first answer delivers bytes 0 to 7999 in two chunks of 4000 and then stalls. The next
    // request must therefore ask for "bytes=8000-", and the first must carry no Range header at
    // all. A request that started from zero would stall at the same place each time and never
    // finish.
    cut.stallAfter = 8000;
    cut.chunkBytes = 4000;
    server.route(datasetPath(MALE, "scene.zip"), cut);
    // Lowered so that the stalled transfers are given up quickly; TearDown restores the default.
    zebNetworking::cDownloadManager::setStallLimit(300);
    answers->push(KitAlertResponse::FIRST_BUTTON);
    zebPlatform::KitScriptedAnswers::Answer retry;
    retry.response = KitAlertResponse::FIRST_BUTTON;
    // Queued in case the transfer has to be offered again. The test does not fix how many
    // questions are asked, only that the file is complete in the end and its partial file is gone.
    answers->push(retry);
    ASSERT_TRUE(manager->load()) << (errors.messages.empty() ? "" : errors.messages[0]);
    EXPECT_EQ(readText(userFolder(MALE) / "scene.zip"), scene);
    EXPECT_FALSE(fs::exists(userFolder(MALE) / "scene.zip.download"));
    std::vector<std::string> ranges;
    for (const auto& request : server.requests())
        if (request.path == datasetPath(MALE, "scene.zip"))
            ranges.push_back(request.header("Range"));
    ASSERT_GE(ranges.size(), 2u);
    EXPECT_EQ(ranges[0], "");
    EXPECT_EQ(ranges[1], "bytes=8000-");
}

TEST_F(DatasetManagerTest, AFileDeclaredWithoutASizeTakesNoMoreThanTheDiskCanSpare)
{
    // Four ways for a manifest to give no usable size: zero, negative, absent and not a number.
    // The rows also vary how the server sends the body, with or without an announced length,
    // chunked, or stalling after 3000 bytes, since the limit must hold for each.
    struct Case
    {
        const char* entry;
        bool announce;
        bool chunked;
        long long stallAfter;
        std::string manifest = {};
    } cases[] = {
        {"<File url=\"ColorTable.xml\" size=\"0\"/>", false, true, -1},
        {"<File url=\"ColorTable.xml\" size=\"-5\"/>", false, false, -1},
        {"<File url=\"ColorTable.xml\"/>", false, false, 3000},
        {"<File url=\"ColorTable.xml\" size=\"many\"/>", true, false, -1},
    };
    for (Case& c : cases) {
        c.manifest = signedManifestWithEntry("ColorTable.xml", c.entry);
        ASSERT_FALSE(c.manifest.empty());
    }
    // 1000 bytes above the margin the system keeps.
    zebPlatform::FixedDiskSpace space(zebPlatform::DiskSpace::FREE_SPACE_MARGIN + 1000);
    // The shared pointer refers to a local object, so it has to be cleared before the test
    // returns. The ASSERT checks, which leave the test at once, therefore stand above this line;
    // below it there are only EXPECT checks until the pointer is reset.
    zebPlatform::DiskSpace::setShared(&space);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        deploy({{MALE, serverBase()}});
        serveDataset(MALE, c.manifest);
        // The body is 100000 bytes while the disk can spare 1000 above the margin, so it can never
        // fit. Neither the file nor its ".download" partial may remain after the refusal.
        auto flood = body(std::string(100000, 'f'));
        flood.announceLength = c.announce;
        flood.chunked = c.chunked;
        flood.stallAfter = c.stallAfter;
        flood.chunkBytes = 1000;
        server.route(datasetPath(MALE, "ColorTable.xml"), flood);
        EXPECT_FALSE(loadDecliningTheRetry());
        EXPECT_EQ(alerts(), texts({444, 401}));
        EXPECT_FALSE(fs::exists(userFolder(MALE) / "ColorTable.xml"));
        EXPECT_FALSE(fs::exists(userFolder(MALE) / "ColorTable.xml.download"));
        // The disk asked about is the dataset folder's.
        const std::vector<std::string> asked = space.askedAbout();
        // rfind() with position 0 matches only at the start, so this asks whether a queried path
        // lies under the dataset's folder. One such query is enough; others may have been made
        // too.
        EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [&](const std::string& path) {
            return path.rfind(userFolder(MALE).string(), 0) == 0;
        })) << ::testing::PrintToString(asked);
        fs::remove_all(userFolder(MALE));
    }
    zebPlatform::DiskSpace::setShared(nullptr);
}

// The files with a size come first out of what the disk can spare: the colour table, declared
// without one, may take only what is left after them, and the system keeps its margin.
TEST_F(DatasetManagerTest, TheDeclaredFilesOfABatchComeOffWhatAFileWithoutASizeMayTake)
{
    const std::string manifest = signedManifestWithEntry("ColorTable.xml", "<File url=\"ColorTable.xml\" size=\"0\"/>");
    ASSERT_FALSE(manifest.empty());
    // The other files, as their manifest entries declare them (the generator's sizes are theirs).
    long long declared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TINY) / "data" / MALE))
        if (entry.is_regular_file() && entry.path().filename() != "manifest.xml" &&
            entry.path().filename() != "ColorTable.xml")
            declared += static_cast<long long>(entry.file_size());
    const std::string colors = readText(fs::path(TINY) / "data" / MALE / "ColorTable.xml");
    // The exact boundary: margin, plus the declared files, plus the colour table. With this much
    // free the table just fits; with one byte less it must be refused although the declared files
    // still fit.
    const long long needed =
        zebPlatform::DiskSpace::FREE_SPACE_MARGIN + declared + static_cast<long long>(colors.size());
    struct Case
    {
        long long free;
        bool stored;
    } cases[] = {
        {needed, true},
        {needed - 1, false},
    };
    // The transfers' warnings, where a refused file says why.
    tPointer<cWarningLog> warnings(new cWarningLog());
    // Both settings are static, so the former values are kept and restored at the end. No ASSERT
    // follows until then, because leaving early would keep this test's listener installed for
    // later tests.
    zebCore::cErrorListener* const formerListener = zebCore::cErrorProducer::getDefaultErrorListener();
    const bool formerDispatch = zebCore::cErrorProducer::getDispatchHandledErrors();
    zebCore::cErrorProducer::setDefaultErrorListener(warnings.get());
    zebCore::cErrorProducer::setDispatchHandledErrors(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free);
        warnings->clear();
        zebPlatform::FixedDiskSpace space(c.free);
        zebPlatform::DiskSpace::setShared(&space);
        deploy({{MALE, serverBase()}});
        serveDataset(MALE, manifest);
        auto unannounced = body(colors);
        // The server does not announce the length either, so neither manifest nor response tells
        // the size beforehand and the limit must act on the bytes as they arrive.
        unannounced.announceLength = false;
        unannounced.chunked = true;
        unannounced.chunkBytes = 1000;
        server.route(datasetPath(MALE, "ColorTable.xml"), unannounced);
        // The result is not checked here; the alerts and the file on disk tell the two cases
        // apart. In the fitting case the declining answer stays unused.
        loadDecliningTheRetry();
        // Cleared in each round, because the object it points to ends with the loop body.
        zebPlatform::DiskSpace::setShared(nullptr);
        // Refused, the transfer is offered again.
        EXPECT_EQ(alerts(), c.stored ? texts({444}) : texts({444, 401}));
        EXPECT_EQ(fs::exists(userFolder(MALE) / "ColorTable.xml"), c.stored);
        EXPECT_FALSE(fs::exists(userFolder(MALE) / "ColorTable.xml.download"));
        // The disk set the bound, with the files of known size: it is the reason, not the server.
        if (!c.stored) {
            // The numbers must add up: free space less margin less declared sizes is what the
            // table may take. In the refused case free is needed - 1, which leaves the table's
            // size less one byte.
            const std::string reason =
                "Underlying error: the dataset's folder has " + std::to_string(c.free) + " bytes free, of which it must keep " +
                std::to_string(zebPlatform::DiskSpace::FREE_SPACE_MARGIN) + " free and the files of known size take " +
                std::to_string(declared) + ", leaving " + std::to_string(colors.size() - 1) + " bytes";
            const std::vector<std::string> told = warnings->taken();
            EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const std::string& m) {
                // Tests whether the message ends with the reason. The size comparison must come
                // first: for a shorter message the unsigned subtraction would wrap round and
                // compare() would throw.
                return m.size() >= reason.size() && m.compare(m.size() - reason.size(), reason.size(), reason) == 0;
            })) << ::testing::PrintToString(told);
        }
        fs::remove_all(userFolder(MALE));
    }
    zebCore::cErrorProducer::setDispatchHandledErrors(formerDispatch);
    zebCore::cErrorProducer::setDefaultErrorListener(formerListener);
}

TEST_F(DatasetManagerTest, DecliningWhileTheInstalledCopyIsCompleteGoesOnWithIt)
{
    // The installed copy is complete by its own manifest, which does not list a thumbnail that
    // the server's lists.
    installTiny(MALE, userFolder(MALE), {"thumbnails/090.png"});
    std::string local = readText(fs::path(TINY) / "data" / MALE / "manifest.xml");
    // Removes the thumbnail's whole line. The count runs from the line's indentation to just past
    // its line break, hence the + 1, so no blank line is left behind.
    local.erase(local.find("  <File url=\"thumbnails/090.png\""), local.find("\n", local.find("thumbnails/090.png")) + 1 - local.find("  <File url=\"thumbnails/090.png\""));
    write(userFolder(MALE) / "manifest.xml", local);
    deploy({{MALE, serverBase()}});
    serveDataset(MALE, signedManifest());
    answers->push(KitAlertResponse::SECOND_BUTTON);
    ASSERT_TRUE(manager->load()) << (errors.messages.empty() ? "" : errors.messages[0]);
    EXPECT_EQ(alerts(), texts({444}));
    EXPECT_EQ(identifiers(), (std::vector<std::string>{MALE}));
    EXPECT_FALSE(hasRequest(datasetPath(MALE, "thumbnails/090.png")));
    // The server's manifest must not replace the local one when the user declines. If it did, the
    // copy would now lack a file that its own manifest lists and would count as incomplete at a
    // later load.
    EXPECT_EQ(readText(userFolder(MALE) / "manifest.xml"), local);
    // Without a complete copy, declining fails the load.
    fs::remove(userFolder(MALE) / "ColorTable.xml");
    answers->clear();
    answers->push(KitAlertResponse::SECOND_BUTTON);
    tPointer<cDatasetManager> again(new cDatasetManager());
    EXPECT_FALSE(again->load());
    EXPECT_EQ(alerts(), texts({444}));
}

TEST_F(DatasetManagerTest, ADatasetDiskIsCopiedFromAfterAsking)
{
    deploy({{MALE, serverBase()}});
    serveDataset(MALE, signedManifest());
    installTiny(MALE, root / "media" / "disk" / MALE);
    // The third button of the download question chooses the disk, and the first button of the next
    // question (493) accepts the one found under "media". The server supplies the manifest here,
    // but the files come from the disk, as the missing request for scene.zip shows.
    answers->push(KitAlertResponse::THIRD_BUTTON);
    answers->push(KitAlertResponse::FIRST_BUTTON);
    ASSERT_TRUE(manager->load()) << (errors.messages.empty() ? "" : errors.messages[0]);
    EXPECT_EQ(alerts(), texts({444, 493}));
    EXPECT_EQ(identifiers(), (std::vector<std::string>{MALE}));
    EXPECT_EQ(readText(userFolder(MALE) / "scene.zip"), readText(fs::path(TINY) / "data" / MALE / "scene.zip"));
    EXPECT_FALSE(hasRequest(datasetPath(MALE, "scene.zip")));
    // The progress counts thousands of bytes, truncated: those of the tiny body's files, which
    // its manifest lists (all but itself).
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(TINY) / "data" / MALE))
        if (entry.is_regular_file() && entry.path().filename() != "manifest.xml")
            bytes += entry.file_size();
    // The total is divided once, not file by file: two files of 1600 bytes give 3, whereas
    // truncating each first would give 2.
    const int thousands = static_cast<int>(bytes / 1000);
    ASSERT_GT(thousands, 0);
    ASSERT_NE(manager->getTransferProgress(), nullptr);
    // getTransferProgress() wraps a threaded progress, and the values are read from that one's
    // target. The casts and pointers are asserted step by step because each is followed in the
    // next check.
    auto* mirror = dynamic_cast<zebUI::cThreadedProgress*>(manager->getTransferProgress()->getProgress());
    ASSERT_NE(mirror, nullptr);
    ASSERT_NE(mirror->getTargetProgress(), nullptr);
    EXPECT_EQ(mirror->getTargetProgress()->getMaxValue()->get(), thousands);
    EXPECT_EQ(mirror->getTargetProgress()->getCurrentValue()->get(), thousands);

    // A disk that holds none of the datasets: nothing to copy.
    fs::remove_all(userFolder(MALE));
    fs::remove_all(root / "media" / "disk");
    fs::create_directories(root / "chosen" / "other");
    answers->clear();
    answers->push(KitAlertResponse::THIRD_BUTTON);
    // With no disk under "media", the folder panel is used and needs its own answer. The chosen
    // folder holds only "other", so the result is alert 495 and a failed load.
    answers->pushPanel({(root / "chosen").string()});
    answers->push(KitAlertResponse::FIRST_BUTTON);
    tPointer<cDatasetManager> again(new cDatasetManager());
    EXPECT_FALSE(again->load());
    EXPECT_EQ(alerts(), texts({444, 495}));
}

TEST_F(DatasetManagerTest, AnUnreachableServerIsTriedOnceWithoutProxyThenAsked)
{
    // A DNS label may have at most 63 characters and "invalid" is a reserved top-level domain, so
    // this name with its 70 letters cannot resolve on any network.
    deploy({{MALE, "http://" + std::string(70, 'a') + ".invalid/"}});
    answers->push(KitAlertResponse::SECOND_BUTTON);
    EXPECT_FALSE(manager->load());
    // The switch was false at the start of the test, so the load itself turned it on for its
    // second try. Only after that try fails too is the user asked, which is why there is one alert
    // and not two.
    EXPECT_TRUE(zebNetworking::cDownloadManager::isIgnoreProxy());
    EXPECT_EQ(alerts(), texts({400}));
    // Retry runs the load again and asks once more.
    answers->clear();
    answers->push(KitAlertResponse::FIRST_BUTTON);
    answers->push(KitAlertResponse::SECOND_BUTTON);
    EXPECT_FALSE(manager->load());
    EXPECT_EQ(alerts(), texts({400, 400}));
    EXPECT_EQ(manager->getDatasetList(), nullptr);
    // With a complete installed copy the dataset is used all the same.
    installTiny(MALE, userFolder(MALE));
    answers->clear();
    EXPECT_TRUE(manager->load());
    EXPECT_TRUE(answers->shown().empty());
    EXPECT_EQ(identifiers(), (std::vector<std::string>{MALE}));
}

TEST_F(DatasetManagerTest, HaveDiskAfterAnUnreachableServerCopiesFromTheDisk)
{
    deploy({{MALE, "http://" + std::string(70, 'a') + ".invalid/"}});
    // Starts in the state that a failed first try leaves behind, with the proxy already ignored.
    zebNetworking::cDownloadManager::setIgnoreProxy(true);
    installTiny(MALE, root / "media" / "disk" / MALE);
    answers->push(KitAlertResponse::THIRD_BUTTON);
    answers->push(KitAlertResponse::FIRST_BUTTON);
    ASSERT_TRUE(manager->load()) << (errors.messages.empty() ? "" : errors.messages[0]);
    EXPECT_EQ(alerts(), texts({400, 493}));
    EXPECT_EQ(identifiers(), (std::vector<std::string>{MALE}));
    EXPECT_EQ(readText(userFolder(MALE) / "manifest.xml"), readText(root / "media" / "disk" / MALE / "manifest.xml"));
    EXPECT_EQ(readText(userFolder(MALE) / "volumes" / "labels.vbbv"),
              readText(fs::path(TINY) / "data" / MALE / "volumes" / "labels.vbbv"));
    EXPECT_TRUE(errors.messages.empty());
}

// Something that is not a folder stands where the dataset's folder goes.
TEST_F(DatasetManagerTest, AManifestThatCannotBeInstalledIsError507)
{
    // Each flow lists the button that starts it and the alerts expected before the failure. In the
    // download flow just one question comes, so the second answer pushed below stays unused.
    struct
    {
        const char* flow;
        long answer;
        std::vector<int> asked;
    } cases[] = {{"download", KitAlertResponse::FIRST_BUTTON, {444}},
                 {"disk", KitAlertResponse::THIRD_BUTTON, {444, 493}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flow);
        errors.messages.clear();
        answers->clear();
        fs::remove_all(root / "media" / "disk");
        deploy({{MALE, serverBase()}});
        serveDataset(MALE, signedManifest());
        installTiny(MALE, root / "media" / "disk" / MALE);
        fs::remove_all(userFolder(MALE));
        // A plain file at this path keeps the folder from being created. It must still be there
        // with its text afterwards: the manager may not clear it away to make room.
        write(userFolder(MALE), "not a folder");
        answers->push(c.answer);
        answers->push(KitAlertResponse::FIRST_BUTTON);
        tPointer<cDatasetManager> loading(new cDatasetManager());
        loading->addErrorListener(&errors);
        EXPECT_FALSE(loading->load());
        loading->removeErrorListener(&errors);
        EXPECT_EQ(alerts(), texts(c.asked));
        EXPECT_EQ(errors.messages, (std::vector<std::string>{text(507)}));
        EXPECT_EQ(readText(userFolder(MALE)), "not a folder");
        // The manifest goes in before the files, so its failure ends the load before the first
        // large transfer. Fetching the files first would waste the whole download.
        EXPECT_FALSE(hasRequest(datasetPath(MALE, "scene.zip")));
    }
}

TEST_F(DatasetManagerTest, FindDatasetMatchesWholeIdentifiersThenLeadingParts)
{
    // Builds the smallest dataset that can be looked up: a network reference with an identifier,
    // held by an imaging dataset. The callers put the returned raw pointer into a tPointer at
    // once.
    auto dataset = [](const char* identifier) {
        auto* reference = new zebImaging::cNetworkDatasetReference();
        reference->setIdentifier(new zebCore::cString(identifier));
        auto* imaging = new zebImaging::cDataset();
        imaging->setDatasetReference(reference);
        auto* d = new cPelorinDataset();
        d->setDataset(imaging);
        return d;
    };
    tPointer<cPelorinDataset> male(dataset("net.halvane.plm.synthetic"));
    tPointer<cPelorinDataset> female(dataset("net.halvane.plf.synthetic"));
    manager->addDataset(male);
    manager->addDataset(female);
    // Makes the male dataset current, which the tie check below depends on.
    manager->selectInitialDataset();
    auto find = [&](const char* identifier) {
        zebImaging::cDatasetReference reference;
        if (identifier != nullptr)
            reference.setIdentifier(new zebCore::cString(identifier));
        return manager->findDataset(&reference);
    };
    EXPECT_EQ(find("NET.HALVANE.PLF.SYNTHETIC"), female.get());
    // "net.halvane.plf" shares three leading parts with the female identifier and two with the
    // male one, so the longer match wins whatever is selected. "net.halvane.other" shares two with
    // both and leaves the choice to the selection. "org.halvane.plm" differs in its first part, so
    // the later equal parts count for nothing and the result is null.
    EXPECT_EQ(find("net.halvane.plf"), female.get());
    EXPECT_EQ(find("net.halvane.plm"), male.get());
    // Two leading parts tie: the selected dataset wins.
    EXPECT_EQ(find("net.halvane.other"), male.get());
    manager->setCurrentDataset(female);
    EXPECT_EQ(find("net.halvane.other"), female.get());
    EXPECT_EQ(find("org.halvane.plm"), nullptr);
    EXPECT_EQ(find(""), nullptr);
    EXPECT_EQ(find(nullptr), nullptr);
    zebImaging::cDatasetReference reference;
    reference.setIdentifier(new zebCore::cString("net.halvane.plm"));
    EXPECT_TRUE(manager->selectDataset(&reference));
    EXPECT_EQ(manager->getCurrentDataset(), male.get());
}

TEST_F(DatasetManagerTest, ASwitchKeepsTheViewOfTheDatasetLeft)
{
    pelorinTest::cSettingsScope settings;
    tPointer<Pelorin::cUIManager> ui(new Pelorin::cUIManager(tPointer<zebUI::cFrame>(new zebUI::cFrame(zebCore::cString("Main")))));
    application->setUIManager(ui);
    tPointer<cPelorinDataset> a(new cPelorinDataset());
    tPointer<cPelorinDataset> b(new cPelorinDataset());
    manager->addDataset(a);
    manager->addDataset(b);
    manager->selectInitialDataset();
    EXPECT_EQ(a->getPlanesState(), nullptr);
    // The views are captured on leaving, not on arriving: this call fills the three states of a,
    // while b, only just entered, still has no planes state.
    manager->setCurrentDataset(b);
    ASSERT_NE(a->getCrossSectionAreaState(), nullptr);
    ASSERT_NE(a->getDissectionAreaState(), nullptr);
    ASSERT_NE(a->getPlanesState(), nullptr);
    EXPECT_EQ(b->getPlanesState(), nullptr);
    const Pelorin::cPlanesState* first = a->getPlanesState();
    manager->setCurrentDataset(a);
    EXPECT_NE(b->getPlanesState(), nullptr);
    manager->setCurrentDataset(b);
    // Each switch away keeps a newly captured view.
    EXPECT_NE(a->getPlanesState(), first);
    // The application outlives this test, so it must not keep the UI manager built here for the
    // next one.
    application->setUIManager(nullptr);
}

} // namespace datasetManagerTest

namespace datasetManagerTest {

TEST_F(DatasetManagerTest, TheInstalledDemoBodyLoadsWithoutAServerOrAQuestion)
{
    zebPlatform::Bundle::setMainBundlePath(ZEB_DEMOBODY_DEMO_DIR);
    // No deployment preferences are set, and so no server is named; the dataset must be found
    // through the main bundle path alone, which the build supplies as a macro.
    Pelorin::cDeploymentPreferences::setPreferences(nullptr);
    ASSERT_TRUE(manager->load()) << (errors.messages.empty() ? "" : errors.messages[0]);
    EXPECT_TRUE(answers->shown().empty());
    EXPECT_EQ(identifiers(), (std::vector<std::string>{"net.halvane.plm.synthetic"}));
    ASSERT_TRUE(manager->selectInitialDataset());
    cPelorinDataset* demo = manager->getCurrentDataset();
    ASSERT_NE(demo, nullptr);
    EXPECT_TRUE(demo->isComplete());
    EXPECT_EQ(demo->toString().toStdString(), "Synthetic body");
    // Nothing was written into the user's folder.
    EXPECT_FALSE(fs::exists(userFolder("net.halvane.plm.synthetic")));
}

} // namespace datasetManagerTest
