// File choosers through their peer and the kit's panels, answered by a script: the dialog by
// type, sheets on the owner's window and application-modal panels, the filters offered, the
// files and filter taken from an accepted dialog, the save panel's proposed folder and name
// and its format choice, folder dialogs, and the names an open panel lists.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/support/ChangeRecorder.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/RunLoop.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cComboBox.h"
#include "UI/Controls/cFont.h"
#include "UI/Controls/cLabel.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Dialogs/cFileChooser.h"
#include "UI/Dialogs/cFileChooserType.h"
#include "UI/Dialogs/cMacFileChooserDelegate.h"
#include "UI/Application/cApplication.h"
#include "UI/Dialogs/cNativeFileChooser.h"
#include "UI/Dialogs/cThreadedFileChooser.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

// Each test scripts the coming answers on the base's `spy`, shows a dialog, then checks two sides:
// what the panel was given, recorded in `spy->seen` in the order shown, and what the chooser took
// from the answer. The helpers here turn the chooser's side into plain paths and numbers. A panel
// shown with no scripted answer counts as dismissed.
class cFileChooserTest : public dialogTest::DialogFixture
{
protected:
    // The order of the calls matters: a filter's position in the chooser's list is the index the
    // tests expect.
    void addFilter(cFileChooser* chooser, const char* extensions, const char* description)
    {
        chooser->getFilters()->add(new cExtensionFileFilter(cString(extensions), cString(description)));
    }
    std::vector<std::string> selectedPaths(const cFileChooser* chooser) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < chooser->getSelectedFiles()->size(); ++i)
            out.push_back(chooser->getSelectedFiles()->get(i)->getPath().toString().toStdString());
        return out;
    }
    // Gives -1 when no filter is selected, the number the peer's own index uses for none, so one
    // expected value serves for both.
    int selectedFilterIndex(const cFileChooser* chooser) const
    {
        cExtensionFileFilter* filter = chooser->getSelectedFilter();
        return filter != nullptr ? chooser->getFilters()->indexOf(filter) : -1;
    }
};

} // namespace

TEST_F(cFileChooserTest, ANewChooserHasNoFilterFileOrAccessoryAndItsSettersFireOnChange)
{
    tPointer<cFileChooser> chooser(new cFileChooser());
    EXPECT_FALSE(chooser->getMultiSelectEnabled()->get());
    EXPECT_EQ(chooser->getFilters()->size(), 0);
    EXPECT_EQ(chooser->getSelectedFiles()->size(), 0);
    EXPECT_EQ(chooser->getAccessoryComponent(), nullptr);
    EXPECT_EQ(chooser->getSelectedFilter(), nullptr);
    // The peer exists before any dialog is shown and reports no filter as -1.
    EXPECT_EQ(chooser->getNativeFileChooser()->getSelectedFilterIndex(), -1);
    std::vector<changeRecord::sRecord> changes;
    changeRecord::cRecorder recorder(&changes);
    chooser->addPropertyChangeListener(&recorder);
    EXPECT_FALSE(chooser->setMultiSelectEnabled(nullptr));
    EXPECT_FALSE(chooser->setFilters(nullptr));
    // Setting the object already held succeeds without an event, which keeps the recorder empty up
    // to here.
    EXPECT_TRUE(chooser->setMultiSelectEnabled(chooser->getMultiSelectEnabled()));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(chooser->setMultiSelectEnabled(new zebCore::cBoolean(true)));
    EXPECT_TRUE(chooser->setAccessoryComponent(new cPanel()));
    // Null is a valid accessory and takes the panel away again, unlike the two setters above that
    // refuse it. That makes the third event expected below.
    EXPECT_TRUE(chooser->setAccessoryComponent(nullptr));
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].property, cFileChooser::MULTI_SELECT_ENABLED_PROPERTY);
    EXPECT_EQ(changes[2].property, cFileChooser::ACCESSORY_COMPONENT_PROPERTY);
    chooser->removePropertyChangeListener(&recorder);
    // The kinds are found by constant name.
    const zebCore::cClass* type = zebCore::cClass::getClassForName("zebUI::cFileChooserType");
    ASSERT_NE(type, nullptr);
    ASSERT_NE(type->getField("SAVE_AS"), nullptr);
    // The field holds the very object the constant points to, so kinds can be compared by pointer,
    // as the dialogs' answers are throughout these tests.
    EXPECT_EQ(type->getField("SAVE_AS")->getObject(), cFileChooserType::SAVE_AS.get());
    EXPECT_EQ(cFileChooserType::getValues()->getCount(), 3);
}

TEST_F(cFileChooserTest, ShowDialogPicksTheDialogByTypeAndADismissedOneAnswersCancel)
{
    tPointer<cFileChooser> chooser(new cFileChooser());
    const cString name("lesson");
    EXPECT_EQ(chooser->showDialog(cFileChooserType::OPEN.get(), &name, nullptr), cUserOptionType::CANCEL.get());
    EXPECT_EQ(chooser->showDialog(cFileChooserType::SAVE_AS.get(), &name, owner.get()), cUserOptionType::CANCEL.get());
    EXPECT_EQ(chooser->showDialog(cFileChooserType::DIRECTORY.get(), owner.get()), cUserOptionType::CANCEL.get());
    // A null type does not fail: it falls through to the folder dialog, as the recorded panel
    // below shows with `folders` set.
    EXPECT_EQ(chooser->showDialog(nullptr, &name, nullptr), cUserOptionType::CANCEL.get());
    // The type chooses between an open and a save panel, the owner between sheet and modal. The
    // four calls have the owners none, window, window and none, which gives this sequence.
    EXPECT_EQ(spy->panels(), (std::vector<std::string>{"open modal", "save sheet", "open sheet", "open modal"}));
    // The save sheet gets no initial path: nothing is proposed; the other type shows folders.
    EXPECT_EQ(spy->seen[1].name, "");
    EXPECT_EQ(spy->seen[1].directory, "");
    EXPECT_TRUE(spy->seen[2].folders);
    EXPECT_FALSE(spy->seen[2].files);
    EXPECT_TRUE(spy->seen[3].folders);
    EXPECT_EQ(chooser->getSelectedFiles()->size(), 0);
}

TEST_F(cFileChooserTest, AnOpenSheetOffersTheFiltersAndTakesTheChosenFiles)
{
    tPointer<cFileChooser> chooser(new cFileChooser());
    chooser->getMultiSelectEnabled()->set(true);
    addFilter(chooser.get(), "html,htm", "Pages");
    addFilter(chooser.get(), ".zlp", "Lessons");
    // Starts as true so that a false afterwards proves the callback below really ran while the
    // sheet was up.
    bool collectingMeanwhile = true;
    // The files come back in this order, with b.htm first although a.html sorts before it; the -1
    // stands for no format picked. The callback runs during the dialog.
    spy->pushPanel({path("b.htm"), path("a.html")}, -1,
                   [&] { collectingMeanwhile = cMacApplication::sharedApplication()->isEventCollectionAllowed(); });
    EXPECT_EQ(chooser->showOpenDialog(owner.get()), cUserOptionType::OK.get());
    ASSERT_EQ(spy->seen.size(), 1u);
    const dialogTest::sPanel& seen = spy->seen[0];
    EXPECT_TRUE(seen.sheet);
    EXPECT_TRUE(seen.attached);
    EXPECT_TRUE(seen.modalDialogDisplayed);
    EXPECT_FALSE(seen.collectionAllowed);
    EXPECT_FALSE(collectingMeanwhile);
    EXPECT_TRUE(seen.multiple);
    // The panel gets one flat list, filter after filter. The dot of ".zlp" is dropped on the way,
    // although the filter itself keeps it and would then match no file.
    EXPECT_EQ(seen.allowed, (std::vector<std::string>{"html", "htm", "zlp"}));
    EXPECT_FALSE(seen.allowsOther);
    EXPECT_TRUE(seen.delegate);
    EXPECT_EQ(seen.filters, (std::vector<std::string>{"Pages", "Lessons"}));
    // Afterwards: the files in the panel's order, the filter of the first, the folder as
    // working directory, the sheet gone and the collection on again.
    EXPECT_EQ(selectedPaths(chooser.get()), (std::vector<std::string>{path("b.htm"), path("a.html")}));
    // The first chosen file decides: b.htm ends in htm, which "Pages" lists at index 0.
    EXPECT_EQ(selectedFilterIndex(chooser.get()), 0);
    // The folder is resolved to its real path before comparing, since a test folder reached
    // through a symbolic link could otherwise differ in text from the working directory.
    EXPECT_EQ(std::filesystem::path(zebPlatform::getCurrentDirectory()), std::filesystem::canonical(folder));
    EXPECT_EQ(ownerWindow()->attachedSheet(), nullptr);
    EXPECT_FALSE(zebPlatform::KitApplication::shared().modalDialogDisplayed());
    EXPECT_TRUE(cMacApplication::sharedApplication()->isEventCollectionAllowed());
    // A dismissed dialog keeps those files but has no filter.
    EXPECT_EQ(chooser->showOpenDialog(owner.get()), cUserOptionType::CANCEL.get());
    EXPECT_EQ(selectedPaths(chooser.get()).size(), 2u);
    EXPECT_EQ(chooser->getSelectedFilter(), nullptr);
}

TEST_F(cFileChooserTest, WithoutAnOwnerWindowThePanelIsApplicationModal)
{
    tPointer<cFileChooser> chooser(new cFileChooser());
    // An owner without a peer, and one whose view is in no window.
    tPointer<cPanel> loose(new cPanel());
    spy->pushPanel({path("one.txt"), path("two.txt")});
    EXPECT_EQ(chooser->showOpenDialog(loose.get()), cUserOptionType::OK.get());
    EXPECT_EQ(spy->panels(), (std::vector<std::string>{"open modal"}));
    // One file only without multiple selection; no filters, no types, no name filter.
    EXPECT_EQ(selectedPaths(chooser.get()), (std::vector<std::string>{path("one.txt")}));
    EXPECT_TRUE(spy->seen[0].allowed.empty());
    // The delegate is attached only when there are types to check names against; without filters
    // the panel lists everything by itself.
    EXPECT_FALSE(spy->seen[0].delegate);
    // A component in the window is as good as the window.
    tPointer<uiTest::cInputPanel> inside(new uiTest::cInputPanel());
    windowTest::setBounds(inside.get(), 10, 10, 50, 50);
    // Adding the panel to the owner puts its view into the owner's window, and that is the window
    // the chooser hangs its sheet on.
    owner->getComponents()->add(inside.get());
    chooser->showOpenDialog(inside.get());
    EXPECT_EQ(spy->panels().back(), "open sheet");
    EXPECT_FALSE(spy->seen.back().delegate); // no types to filter names by
}

// A sheet's answer ends the run that waits for that sheet: an alert whose run opened inside it
// meanwhile (before the answer came) waits on for its own answer, and the sheet's file counts.
TEST_F(cFileChooserTest, ASheetsAnswerEndsItsOwnRunAndNotARunOpenedInsideIt)
{
    struct sCase
    {
        const char* name;
        // Shows one kind of dialog on the chooser and passes on its answer, so both kinds go
        // through the same checks.
        std::function<const cUserOptionType*(cFileChooser* chooser)> show;
    };
    const sCase cases[] = {
        {"an open sheet", [this](cFileChooser* chooser) { return chooser->showOpenDialog(owner.get()); }},
        {"a save sheet", [this](cFileChooser* chooser) { return chooser->showSaveDialog(owner.get(), nullptr); }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cFileChooser> chooser(new cFileChooser());
        std::vector<std::string> ends;
        // Two answers are queued, the file for the sheet and the second button for the alert;
        // `pending()` at the end proves that both were used up.
        spy->pushPanel({path("chosen.zlp")});
        zebPlatform::KitScriptedAnswers::Answer second;
        second.response = zebPlatform::KitAlertResponse::SECOND_BUTTON;
        spy->push(second);
        // Queued before the sheet's answer: the alert's run is open when the answer comes.
        spy->onRun = [&](zebPlatform::KitSavePanel&) {
            // Posted and not called directly, so that the alert opens from within the sheet's
            // running loop and its run is nested in the sheet's.
            zebPlatform::RunLoop::main().post([&] {
                zebPlatform::KitAlert alert;
                alert.messageText = "Meanwhile";
                alert.buttons = {"Yes", "No"};
                // Blocks until the alert has its answer. The sheet's answer arrives during this
                // call and must not make it return; a run cut short would give another response,
                // which the line below records as a number.
                const long response = alert.runModal();
                ends.push_back(response == zebPlatform::KitAlertResponse::SECOND_BUTTON ? "the alert's own answer"
                                                                                       : std::to_string(response));
                // A sheet's run that its answer left waiting would never end by itself.
                if (zebPlatform::KitApplication::shared().modalDepth() > 0) {
                    // When the alert returns, the sheet's run must already be over and the depth
                    // back at 0. If it is not, this entry makes the comparison of `ends` fail, and
                    // the abort lets the test go on to report it instead of hanging.
                    ends.push_back("the sheet's run still waits");
                    zebPlatform::KitApplication::shared().abortModal();
                }
            });
        };
        EXPECT_EQ(c.show(chooser.get()), cUserOptionType::OK.get());
        // The callback refers to `ends`, which lives only for this pass of the loop, while the spy
        // lives on; it must be cleared before the pass ends.
        spy->onRun = nullptr;
        EXPECT_EQ(ends, std::vector<std::string>{"the alert's own answer"});
        EXPECT_EQ(selectedPaths(chooser.get()), std::vector<std::string>{path("chosen.zlp")});
        EXPECT_EQ(ownerWindow()->attachedSheet(), nullptr);
        EXPECT_EQ(zebPlatform::KitApplication::shared().modalDepth(), 0);
        EXPECT_EQ(spy->pending(), 0u);
    }
}

TEST_F(cFileChooserTest, TheSelectedFilterIsTheFirstListingTheChosenExtensionExactly)
{
    struct sCase
    {
        const char* file;
        int filter;
    };
    // Matching here respects case, unlike the filter's own accept. "PAGE.HTM" passes over
    // "html,htm" and lands on "HTM" at index 2, while "lesson.Zlp" finds nothing. A name without a
    // dot is compared whole, so "README" gives 3. Two filters list txt and the first, at 4, wins.
    // Of "archive.tar.gz" only gz counts, which no filter lists.
    const sCase cases[] = {
        {"page.htm", 0},    {"lesson.zlp", 1}, {"PAGE.HTM", 2}, {"lesson.Zlp", -1},
        {"README", 3},      {"notes.txt", 4},  {"archive.tar.gz", -1},
    };
    // One chooser serves all rows, so each row also shows that the previous answer's filter is
    // replaced, for example 2 by -1 between the third and fourth.
    tPointer<cFileChooser> chooser(new cFileChooser());
    addFilter(chooser.get(), "html,htm", "Pages");
    addFilter(chooser.get(), "zlp", "Lessons");
    addFilter(chooser.get(), "HTM", "Old pages");
    addFilter(chooser.get(), "README", "Read me");
    addFilter(chooser.get(), "txt", "Text");
    addFilter(chooser.get(), "txt", "More text");
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.file);
        spy->pushPanel({path(c.file)});
        ASSERT_EQ(chooser->showOpenDialog(nullptr), cUserOptionType::OK.get());
        EXPECT_EQ(chooser->getNativeFileChooser()->getSelectedFilterIndex(), c.filter);
        // The index kept by the peer and the filter object handed out by the chooser have to name
        // the same entry.
        EXPECT_EQ(selectedFilterIndex(chooser.get()), c.filter);
    }
    // The index is looked up in the list as it is now.
    chooser->getFilters()->removeAt(0);
    EXPECT_EQ(chooser->getSelectedFilter(), nullptr);
}

TEST_F(cFileChooserTest, ASaveSheetProposesTheFolderAndNameOfTheInitialPath)
{
    struct sCase
    {
        const char* path;
        const char* directory;
        const char* name;
    };
    // The path is cut after its last slash: "/data/lessons/heart.zlp" proposes the folder
    // "/data/lessons/" and the name "heart.zlp". A file directly under the root proposes no
    // folder, and a name that begins with its only dot, as in "/data/.hidden", proposes no name.
    const sCase cases[] = {
        {"/data/lessons/heart.zlp", "/data/lessons/", "heart.zlp"},
        {"/data/lessons/", "/data/lessons/", ""},
        {"/heart.zlp", "", "heart.zlp"},
        {"/data/.hidden", "/data/", ""},
        {"/data/readme", "/data/", "readme"},
    };
    tPointer<cFileChooser> chooser(new cFileChooser());
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.path);
        const zebIO::cUNCPath initial{cString(c.path)};
        // No answer is scripted, so the sheet is dismissed; only what it proposed is of interest
        // here.
        chooser->showSaveDialog(owner.get(), &initial);
        // Guards the calls to `back()` below, which need at least one recorded panel.
        ASSERT_FALSE(spy->seen.empty());
        EXPECT_EQ(spy->seen.back().directory, c.directory);
        EXPECT_EQ(spy->seen.back().name, c.name);
        EXPECT_TRUE(spy->seen.back().createFolders);
        EXPECT_TRUE(spy->seen.back().hiddenExtension);
    }
    // Application-modal: nothing is proposed.
    const zebIO::cUNCPath initial{cString("/data/lessons/heart.zlp")};
    chooser->showSaveDialog(nullptr, &initial);
    EXPECT_EQ(spy->seen.back().directory, "");
    EXPECT_EQ(spy->seen.back().name, "");
}

TEST_F(cFileChooserTest, TheFormatPickedInASaveDialogGivesTheSavedNameItsExtension)
{
    struct sCase
    {
        const char* what;
        // Pairs of extension text and description, in the order they are added to the chooser.
        std::vector<std::pair<const char*, const char*>> filters;
        // Index into `filters` of the format chosen in the dialog, or -1 when there is nothing to
        // choose from.
        int picked;
        const char* typed;
        const char* saved;
        // Index of the filter the chooser reports afterwards. It can differ from `picked`, because
        // it is found again from the saved name's extension.
        int filter;
        // Whether the panel carried a format choice, which takes at least two filters.
        bool accessory;
    };
    // The picked filter's first extension is appended as it is written: "TXT,text" turns "notes"
    // into "notes.TXT". A typed name that already ends in it is left alone, so "notes.txt" does
    // not become "notes.txt.txt". With the twin filters, 1 is picked but 0 reported, since both
    // list txt and the first match wins.
    const sCase cases[] = {
        {"the second format", {{"html,htm", "Pages"}, {"TXT,text", "Text"}}, 1, "notes", "notes.TXT", 1, true},
        {"the first format", {{"html,htm", "Pages"}, {"TXT,text", "Text"}}, 0, "notes", "notes.html", 0, true},
        {"a name with the format's extension", {{"html,htm", "Pages"}, {"txt", "Text"}}, 1, "notes.txt",
         "notes.txt", 1, true},
        // Two formats of the same extensions: the first is the filter of the saved file.
        {"a twin format", {{"txt", "Text"}, {"txt", "Plain text"}}, 1, "notes", "notes.txt", 0, true},
        // One filter: no choice; the name takes the allowed type.
        {"a single filter", {{"zlp", "Lessons"}}, 0, "heart", "heart.zlp", 0, false},
        {"no filter", {}, -1, "heart", "heart", -1, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        tPointer<cFileChooser> chooser(new cFileChooser());
        for (const auto& [extensions, description] : c.filters)
            addFilter(chooser.get(), extensions, description);
        // The path stands for what the user typed, without any extension added; the second
        // argument is the format picked before accepting.
        spy->pushPanel({path(c.typed)}, c.picked);
        ASSERT_EQ(chooser->showSaveDialog(owner.get(), nullptr), cUserOptionType::OK.get());
        EXPECT_EQ(spy->seen.back().accessory, c.accessory);
        EXPECT_EQ(selectedPaths(chooser.get()), (std::vector<std::string>{path(c.saved)}));
        EXPECT_EQ(selectedFilterIndex(chooser.get()), c.filter);
        // The format choice lives only while the dialog runs.
        EXPECT_EQ(chooser->getNativeFileChooser()->getSavePanel(), nullptr);
        // The peer drops its accessory, list and panel as the dialog ends, so code that needs them
        // has to run during the dialog, as the next test does.
        EXPECT_EQ(chooser->getNativeFileChooser()->getFormatAccessory(), nullptr);
        EXPECT_EQ(chooser->getNativeFileChooser()->getSelectionList(), nullptr);
    }
}

TEST_F(cFileChooserTest, TheFormatAccessoryHoldsALabelAndAComboBoxOfTheDescriptionsThatSetsTheRequiredType)
{
    tPointer<cFileChooser> chooser(new cFileChooser());
    addFilter(chooser.get(), "html,htm", "Pages");
    addFilter(chooser.get(), "TXT,text", "Text");
    addFilter(chooser.get(), "zlp", "Lessons");
    cNativeFileChooser* peer = chooser->getNativeFileChooser();
    // The checks below sit in a callback. Without this flag the test would pass even if the
    // callback were never called.
    bool looked = false;
    spy->onRun = [&](zebPlatform::KitSavePanel& panel) {
        // Set before the first assertion: a failing ASSERT returns from the callback only, and the
        // flag should still tell that the panel was shown.
        looked = true;
        cPanel* accessory = peer->getFormatAccessory();
        ASSERT_NE(accessory, nullptr);
        EXPECT_TRUE(accessory->getDisplayable()->get());
        // The panel shows the view of the accessory's own peer, so the accessory must have its
        // native component by the time the dialog runs.
        EXPECT_EQ(panel.accessoryView(), accessory->getNativeComponent()->getNativeView());
        ASSERT_EQ(accessory->getComponents()->size(), 2);
        // The position counts: the label comes first and the combo box second, and a component of
        // another class would make the cast null.
        auto* label = dynamic_cast<cLabel*>(accessory->getComponents()->get(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getText()->toStdString(), "Format:    ");
        EXPECT_EQ(label->getHorizontalTextAlignment(), cHorizontalAlignmentType::RIGHT.get());
        EXPECT_EQ(label->getVerticalTextAlignment(), cVerticalAlignmentType::CENTER.get());
        ASSERT_NE(label->getFont(), nullptr);
        EXPECT_EQ(label->getFont()->getSize()->get(), 16);
        EXPECT_TRUE(label->getTransparentBackgroundEnabled()->get());
        auto* formats = dynamic_cast<cComboBox*>(accessory->getComponents()->get(1));
        ASSERT_NE(formats, nullptr);
        zebCore::cSelectionList<zebCore::cObject*>* list = formats->getSelectionList();
        // The peer hands out the combo box's own list and not a copy, so a selection made through
        // either one is the same selection.
        EXPECT_EQ(peer->getSelectionList(), list);
        ASSERT_EQ(list->size(), 3);
        EXPECT_EQ(list->get(0)->toString(), zebCore::cStringBase(cString("Pages")));
        EXPECT_EQ(list->get(2)->toString(), zebCore::cStringBase(cString("Lessons")));
        // The first entry is selected without requiring a type; a pick requires the first
        // extension of its filter as listed.
        EXPECT_EQ(list->getSelectedIndex()->get(), 0);
        EXPECT_EQ(panel.requiredFileType(), "");
        // Setting the index stands in for a pick by the user; the panel's required type has to
        // follow at once, while the dialog is still open.
        list->getSelectedIndex()->set(1);
        EXPECT_EQ(panel.requiredFileType(), "TXT");
        list->getSelectedIndex()->set(2);
        EXPECT_EQ(panel.requiredFileType(), "zlp");
    };
    // A cancelled answer is enough, since the checks happen while the panel is up and no file is
    // needed.
    spy->push(zebPlatform::KitPanelResponse::CANCEL);
    EXPECT_EQ(chooser->showSaveDialog(owner.get(), nullptr), cUserOptionType::CANCEL.get());
    EXPECT_TRUE(looked);
    // The callback holds references to this test's locals, so it is taken off the spy before they
    // go.
    spy->onRun = nullptr;
    EXPECT_EQ(peer->getFormatAccessory(), nullptr);
}

TEST_F(cFileChooserTest, AFolderDialogAnswersFoldersWithATrailingSlash)
{
    tPointer<cFileChooser> chooser(new cFileChooser());
    chooser->getMultiSelectEnabled()->set(true);
    // Added to show that a folder dialog ignores filters: below, the panel gets no allowed types
    // and no delegate, and no filter is selected afterwards.
    addFilter(chooser.get(), "zlp", "Lessons");
    tPointer<cPanel> accessory(new cPanel());
    windowTest::setBounds(accessory.get(), 0, 0, 200, 40);
    // A folder dialog shows the accessory component set on the chooser, where the save dialogs
    // above show a format choice that the peer builds itself.
    chooser->setAccessoryComponent(accessory.get());
    spy->pushPanel({path("a"), path("b")});
    EXPECT_EQ(chooser->showDirectoryDialog(nullptr, owner.get()), cUserOptionType::OK.get());
    const dialogTest::sPanel& seen = spy->seen.back();
    EXPECT_TRUE(seen.sheet);
    EXPECT_FALSE(seen.files);
    EXPECT_TRUE(seen.folders);
    EXPECT_TRUE(seen.createFolders);
    EXPECT_TRUE(seen.multiple);
    EXPECT_TRUE(seen.allowed.empty());
    EXPECT_FALSE(seen.delegate);
    EXPECT_TRUE(seen.accessory);
    EXPECT_TRUE(accessory->getDisplayable()->get());
    // The panel answers the folders without a slash and the chooser adds it. The slash marks the
    // path as a folder: without it the last element would read as a file name.
    EXPECT_EQ(selectedPaths(chooser.get()), (std::vector<std::string>{path("a") + "/", path("b") + "/"}));
    EXPECT_EQ(chooser->getSelectedFilter(), nullptr);
    spy->push(zebPlatform::KitPanelResponse::CANCEL);
    EXPECT_EQ(chooser->showDirectoryDialog(nullptr, nullptr), cUserOptionType::CANCEL.get());
    // Cancelling keeps the two folders of the dialog before, just as a dismissed open dialog keeps
    // its files.
    EXPECT_EQ(selectedPaths(chooser.get()).size(), 2u);
}

TEST_F(cFileChooserTest, AnOpenPanelListsFoldersAndTheNamesOfItsTypes)
{
    // The folder has to exist on disk: its extension "dir" is not among the types, so it can be
    // listed only because it is found to be a folder.
    std::filesystem::create_directories(folder / "sub.dir");
    auto panel = zebPlatform::KitOpenPanel::openPanel();
    cMacFileChooserDelegate delegate;
    struct sCase
    {
        std::string name;
        bool shown;
    };
    // Case is ignored and the last extension decides, so "a.HTML" is shown and "a.zlp.txt" is not.
    // A bare "zlp" has no extension and is hidden, although the chooser's search for the selected
    // filter would compare such a name whole.
    const sCase typed[] = {{"/x/a.HTML", true},           {"/x/a.zlp", true}, {"/x/a.txt", false},
                           {"/x/zlp", false},             {(folder / "sub.dir").string(), true},
                           {"/x/a.zlp.txt", false}};
    panel->setAllowedFileTypes({"html", "zlp"});
    panel->setPanelDelegate(&delegate);
    for (const sCase& c : typed) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(panel->shouldShowFilename(c.name), c.shown);
    }
    // An empty list of types means no restriction, not that nothing is allowed: the a.txt hidden
    // above is now shown.
    panel->setAllowedFileTypes({});
    EXPECT_TRUE(panel->shouldShowFilename("/x/a.txt"));
}

TEST_F(cFileChooserTest, WithoutAnApplicationAThreadedChooserShowsNothingAndAnswersCancel)
{
    // A precondition of this test: with an application present the threaded chooser would not be
    // in the case checked here, so the test stops at once.
    ASSERT_EQ(cApplication::getInstance(), nullptr);
    tPointer<cThreadedFileChooser> chooser(new cThreadedFileChooser());
    // An accepting answer is waiting, so the CANCEL below can only come from the chooser itself
    // and not from a dismissed panel.
    spy->pushPanel({path("a.txt")});
    EXPECT_EQ(chooser->showOpenDialog(owner.get()), cUserOptionType::CANCEL.get());
    // Confirms that no panel was opened at all, not even one that closed again unanswered.
    EXPECT_TRUE(spy->panels().empty());
}
