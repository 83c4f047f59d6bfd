// The pronunciation: the Play commands of the three structure views play the structure's entry
// of the bundle's "English.zip" through the sound output, once per structure, and sound the
// alert when there is nothing to play; an archive in the launch folder is never read.

#include <gtest/gtest.h>

#include "UI/Layout/cTabbedPane.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Identification/IdentificationActions.h"
#include "Pelorin/Identification/cAnatomicalObjectDatabaseView.h"
#include "Pelorin/Identification/cIndexView.h"
#include "Pelorin/Identification/cPronunciation.h"
#include "Pelorin/support/IdentificationTestSupport.h"
#include "Platform/Bundle.h"
#include "Platform/SoundOutput.h"
#include "Platform/System.h"
#include "Somadex/Objects/cAnatomicalStructureProxy.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Lists/Trees/cNativeTreePane.h"
#include "Platform/Kit/KitIndexSet.h"
#include "Platform/Kit/KitOutlineView.h"
#include "UI/Windows/cFrame.h"
#include "support/SocketSafeFolder.h"

using namespace Pelorin;
using namespace identificationTest;

namespace pronunciationTest {

namespace fs = std::filesystem;

// Counts alerts instead of sounding them, so a test can tell a refused Play request from one that
// played. The tests select a structure in a view, fire that view's Play command and compare this
// count, the name of the current sound, and the voices and plays of a silent output. The count
// starts at zero for each test, as the object is a member of the fixture, and grows through the
// test, so later checks expect the running total.
class cAlerts : public zebPlatform::SystemSoundPlayer
{
public:
    void playAlert() override { ++count; }
    bool playNamedSound(const std::string&) override { return false; }
    int count = 0;
};

// Structures 101 (bilateral: labels 1 left, 2 right), 102 (unilateral: label 3) and 104
// (unilateral: label 4); the archive has 101.wav, 102.wav and 103.wav.
class PronunciationTest : public BodyFixture
{
protected:
    void SetUp() override
    {
        BodyFixture::SetUp();
        // This player and the output below are members of the fixture installed by address.
        // TearDown takes them out again, or the global hooks would point at destroyed objects.
        zebPlatform::setSystemSoundPlayer(&alerts);
        zebPlatform::SoundOutput::setShared(&output);
        folder = zebTest::makeTemporaryFolder("pelorin-pronunciation-");
        // A fatal assertion returns from SetUp at once, so no paths are built on an empty folder
        // name and the test body does not run.
        ASSERT_FALSE(folder.empty());
        fs::create_directories(folder / "bundle");
        fs::create_directories(folder / "launch");
        // The bundle is redirected to a folder that is still empty. Each test puts an archive
        // there itself and so decides when it appears.
        zebPlatform::Bundle::setMainBundlePath((folder / "bundle").string());
        sounds = anatomyTest::makeBody(anatomyTest::objects({anatomyTest::structure(101, true),
                                                             anatomyTest::structure(102, false),
                                                             anatomyTest::structure(104, false)}),
                                       {anatomyTest::label(1, 101, 1), anatomyTest::label(2, 101, 2),
                                        anatomyTest::label(3, 102, 4), anatomyTest::label(4, 104, 4)});
        dataset = makeDataset(sounds);
        // Shows every object, which a later highlight needs: hidden objects cannot be highlighted.
        dataset->getIdentifiableObjectStateModel()->setAllAdded(true);
        makeCurrent();
        window = new zebUI::cFrame(zebCore::cString("Main"));
        window->getVisible()->set(true);
        ui = new cUIManager(window);
        application->setUIManager(ui);
        window->getComponents()->add(ui->getControlArea());
        // The index's tab in front, as when the user reads it.
        if (zebUI::cTabbedPane* tabs = ui->getControlArea()->getTabbedPane())
            tabs->setSelectedComponent(ui->getControlArea()->getIndexView());
        pronunciation = new cPronunciation();
    }
    void TearDown() override
    {
        pronunciation = nullptr;
        application->setUIManager(nullptr);
        window->getVisible()->set(false);
        window->getDisplayable()->set(false);
        window->getComponents()->clear();
        ui = nullptr;
        window = nullptr;
        zebPlatform::Bundle::setMainBundlePath("");
        zebPlatform::SoundOutput::setShared(nullptr);
        zebPlatform::setSystemSoundPlayer(nullptr);
        // The overload with an error code does not throw for a folder that cannot be removed, so
        // the base class still gets its teardown.
        std::error_code error;
        fs::remove_all(folder, error);
        BodyFixture::TearDown();
    }
    // Copies the small test archive into "bundle" or "launch". Overwriting is needed by the test
    // that replaces a broken archive; without it copy_file would throw because the name is taken.
    void archiveIn(const char* where)
    {
        fs::copy_file(fs::path(ZEB_DEMOBODY_TINY_DIR) / "English.zip", folder / where / "English.zip",
                      fs::copy_options::overwrite_existing);
    }
    // Fires a command as its Play button would.
    void command(const char* name)
    {
        tPointer<zebUI::cActionEventProducer> button(new zebUI::cActionEventProducer());
        button->setActionCommand(new zebCore::cString(name));
        identificationActions::registerProducer(button);
        button->fireActionPerformed();
    }
    // Leaves just the row with this label selected. The old selection is cleared first, or a
    // second call would leave two structures selected. Labels here run from 1 to 4, so 0 matches
    // no row and the selection stays empty.
    void selectInIndex(int label)
    {
        cAnatomicalStructureIdentifiableObjectDatabaseView* index = ui->getControlArea()->getIndexView()->getStructureDatabaseView();
        zebUI::cListPane* pane = index->getListPane();
        pane->getSelectedList()->clear();
        for (int i = 0; i < pane->getList()->size(); ++i) {
            const auto* entry = dynamic_cast<const tLabel*>(pane->getList()->get(i));
            // Rows that are not labels, and labels without an identifier, are passed over; both
            // would otherwise be a null dereference.
            if (entry != nullptr && entry->getId() != nullptr && entry->getId()->get() == label)
                pane->getSelectedList()->add(pane->getList()->get(i));
        }
    }
    // The selection has to come first: the command names only the view, and the structure is taken
    // from what is selected there.
    void playIndex(int label)
    {
        selectInIndex(label);
        command("Play Sound AnatomicalStructureIdentifiableObjectDatabaseView");
    }

    cAlerts alerts;
    zebPlatform::SilentSoundOutput output;
    fs::path folder;
    anatomyTest::sBody sounds;
    tPointer<zebUI::cFrame> window;
    tPointer<cUIManager> ui;
    tPointer<cPronunciation> pronunciation;
};

TEST_F(PronunciationTest, BothSidesOfAStructureSayItsNameOnce)
{
    archiveIn("bundle");
    playIndex(1);
    EXPECT_EQ(alerts.count, 0);
    // Label 1 is the left side of structure 101, and the entry is named after the structure, not
    // the label.
    EXPECT_EQ(pronunciation->getCurrentSoundName().toStdString(), "101.wav");
    EXPECT_EQ(output.getVoiceCount(), 1);
    EXPECT_EQ(output.getPlayCount(), 1);
    ASSERT_TRUE(output.getLastSound());
    EXPECT_GT(output.getLastSound()->getFrameCount(), 0);
    // The right side while the left one still plays: the same sound, left to play on.
    playIndex(2);
    EXPECT_EQ(alerts.count, 0);
    // Label 2 leads to 101 as well, so the sound at hand is kept: no new voice and no second play.
    EXPECT_EQ(output.getVoiceCount(), 1);
    EXPECT_EQ(output.getPlayCount(), 1);

    // A structure without a recording: the alert; the first one is then loaded anew.
    playIndex(4);
    EXPECT_EQ(alerts.count, 1);
    // The failed request also clears the current name, so 101.wav no longer counts as the loaded
    // sound.
    EXPECT_EQ(pronunciation->getCurrentSoundName().toStdString(), "");
    playIndex(3);
    EXPECT_EQ(pronunciation->getCurrentSoundName().toStdString(), "102.wav");
    playIndex(1);
    // Voices so far: 101, then 102, then 101 again, which makes 3. Label 2 reused a voice and
    // label 4 made none.
    EXPECT_EQ(output.getVoiceCount(), 3);
    EXPECT_EQ(alerts.count, 1);
}

TEST_F(PronunciationTest, NothingToPlaySoundsTheAlert)
{
    archiveIn("bundle");
    struct sCase
    {
        const char* command;
        int label; // selected in the index (0: none)
    };
    // Ways a request ends without a sound: an empty index selection, a scene status view with no
    // selection of its own, no object database view, a wrong verb and an unknown view. Label 1
    // stays selected in the index for the last four, and must not be taken in place of the named
    // view's selection.
    const sCase cases[] = {
        {"Play Sound AnatomicalStructureIdentifiableObjectDatabaseView", 0},
        {"Play Sound SceneStatusView", 1},
        {"Play Sound AnatomicalObjectDatabaseView", 1},
        {"Say AnatomicalStructureIdentifiableObjectDatabaseView", 1},
        {"Play Sound Elsewhere", 1},
    };
    int expected = 0;
    for (const sCase& c : cases) {
        selectInIndex(c.label);
        const int before = alerts.count;
        // Handed to the method directly, not through the action store, so that every one of these
        // strings reaches it.
        pronunciation->actionPerformed(new zebUI::cActionEvent(nullptr, zebCore::cString(c.command)));
        EXPECT_EQ(alerts.count, before + 1) << c.command;
        ++expected;
    }
    EXPECT_EQ(output.getVoiceCount(), 0);
    EXPECT_FALSE(pronunciation->play(0));
    // The archive is opened on demand. It lies in the bundle here and is still null after five
    // refused commands and play(0), so all of them ended before opening it.
    EXPECT_EQ(pronunciation->getArchive(), nullptr) << "id 0 does not touch the archive";
}

TEST_F(PronunciationTest, TheSceneStatusAndObjectDatabaseViewsNameTheirSelection)
{
    archiveIn("bundle");
    cIndexView* index = ui->getControlArea()->getIndexView();
    index->getComboBox()->getSelectionList()->getSelectedIndex()->set(1);
    // Makes label 3, of structure 102, the one entry of the highlighted list. A highlight is not
    // yet a selection, so the row is also selected in the pane below.
    dataset->getIdentifiableObjectStateModel()->setObjectSelected(3, true, false);
    cSceneStatusView* highlighted = index->getSceneStatusView(0);
    highlighted->getListPane()->getSelectedList()->add(highlighted->getFilteredList()->get(0));
    command("Play Sound SceneStatusView");
    EXPECT_EQ(pronunciation->getCurrentSoundName().toStdString(), "102.wav");
    EXPECT_EQ(alerts.count, 0);

    // An object database view: a structure says its name, a group of them sounds the alert.
    auto* group = new zebSomadex::cAnatomicalObject();
    // The tree gets two levels: a group, and below it a proxy that stands for structure 101.
    auto* proxy = new zebSomadex::cAnatomicalStructureProxy();
    proxy->setAnatomicalStructure(sounds.structure(101));
    group->setAnatomicalObjects(anatomyTest::objects({proxy}));
    tPointer<zebSomadex::cAnatomicalObjectDatabase> regions(new zebSomadex::cAnatomicalObjectDatabase());
    regions->setAnatomicalObjects(anatomyTest::objects({group}));
    tPointer<cAnatomicalObjectDatabaseView> view(new cAnatomicalObjectDatabaseView());
    view->setAnatomicalObjectDatabase(regions);
    ui->getControlArea()->getAnatomicalObjectDatabaseViews()->add(view);
    window->getComponents()->add(view.get());
    // The native tree pane is fetched from the view next, so the view must be in a displayable
    // window by then.
    window->getDisplayable()->set(true);
    auto* peer = dynamic_cast<zebUI::cNativeTreePane*>(view->getTreePane()->getNativeComponent());
    ASSERT_NE(peer, nullptr);
    zebPlatform::KitIndexSet first;
    first.addIndex(0);
    peer->getOutlineView()->selectRowIndexes(first, false);
    command("Play Sound AnatomicalObjectDatabaseView");
    EXPECT_EQ(alerts.count, 1) << "a group is no structure";
    // The child has no row until its group is expanded; afterwards the group is row 0 and the
    // proxy row 1.
    view->getTreePane()->expandTopLevel();
    zebPlatform::KitIndexSet second;
    second.addIndex(1);
    peer->getOutlineView()->selectRowIndexes(second, false);
    command("Play Sound AnatomicalObjectDatabaseView");
    // Still the one alert from the group: the proxy leads to structure 101, which has a recording.
    EXPECT_EQ(alerts.count, 1);
    EXPECT_EQ(pronunciation->getCurrentSoundName().toStdString(), "101.wav");
}

TEST_F(PronunciationTest, OnlyTheBundlesArchiveIsRead)
{
    // One in the launch folder is never taken.
    archiveIn("launch");
    const fs::path previous = fs::current_path();
    // With this as the working directory, a lookup by bare file name would find the archive and
    // play it, and the alert expected below would not come.
    fs::current_path(folder / "launch");
    playIndex(1);
    // Restored before the checks, since the working directory belongs to the whole process and
    // TearDown deletes this folder.
    fs::current_path(previous);
    EXPECT_EQ(alerts.count, 1);
    // A missing file leaves no archive object behind, which is why the next request looks again.
    EXPECT_EQ(pronunciation->getArchive(), nullptr);
    // Put in place while the program runs: the next request plays.
    archiveIn("bundle");
    playIndex(1);
    EXPECT_EQ(alerts.count, 1);
    EXPECT_EQ(output.getPlayCount(), 1);
}

TEST_F(PronunciationTest, AnArchiveThatIsNoZipStaysOpenAndSaysNothing)
{
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the request reads it.
    std::ofstream(folder / "bundle" / "English.zip") << "not an archive";
    playIndex(1);
    EXPECT_EQ(alerts.count, 1);
    // Unlike a missing file, an unreadable one is kept as the archive, and this decides what the
    // next request does.
    ASSERT_NE(pronunciation->getArchive(), nullptr);
    archiveIn("bundle");
    playIndex(1);
    // A readable file now lies at the same path, but the archive object from the first request
    // stays in use, so the second request alerts too.
    EXPECT_EQ(alerts.count, 2) << "the archive is not looked for again";
}

} // namespace pronunciationTest
