// The toolbar: its items in order as the managers published before and after it leave them,
// the choosers sharing their lists' selected-index numbers, the dataset pictures chosen by
// identifier, Undo and Redo following the undo manager, the panel buttons of the views in the
// toolbar (replaced when a UI manager is published again), and the commands by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Datasets/cUndoManager.h"
#include "Pelorin/Identification/cAnatomicalInfoManager.h"
#include "Pelorin/Identification/cDatabaseManager.h"
#include "Pelorin/Menus/cToolbarInitializer.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Menus/cToolbarPopupButtonType.h"
#include "UI/Menus/cToolbarSpacer.h"
#include "UI/Menus/cToolbarSpacerType.h"
#include "UI/Windows/cPopupWindow.h"
#include "UI/support/MenuTestSupport.h"
#include "Utilities/Undo/cNumberUndoableProducer.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace toolbarInitializerTest {

// Expected texts go through the same lookup by message number as the toolbar's own, so the tests
// check which message an item carries and not its wording.
std::string label(int message)
{
    return localizedText(message).toStdString();
}

// A missing set and a missing name both come out as "", so an unset picture leaves an empty place
// between the commas that images() writes.
std::string image(const zebUI::cImageButtonImageSet* set, const zebUI::cImageButtonImageSetType* type)
{
    const zebCore::cString* name = set != nullptr ? set->getImageName(type) : nullptr;
    return name != nullptr ? name->toStdString() : "";
}

// The four picture names of a button, "up,down,disabled,over", or "" without pictures.
std::string images(const zebUI::cToolbarButton* button)
{
    const zebUI::cImageButtonImageSet* set = button->getImageSet();
    // No picture set at all gives "", while a set without names would give ",,,". The two cases
    // stay apart in the expected strings.
    if (set == nullptr)
        return "";
    using zebUI::cImageButtonImageSetType;
    // The mouse-over name comes last, so "male,,,maleToggled" means an up picture and a mouse-over
    // picture, with none for down or disabled.
    return image(set, cImageButtonImageSetType::UP_IMAGE) + "," + image(set, cImageButtonImageSetType::DOWN_IMAGE) +
           "," + image(set, cImageButtonImageSetType::DISABLED_IMAGE) + "," +
           image(set, cImageButtonImageSetType::MOUSE_OVER_IMAGE);
}

// Prepares the application, the features and a window, but leaves making the toolbar to the test:
// whether a manager is published before or after the toolbar is part of what is checked.
class ToolbarInitializerTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
        // The starting point is no panel buttons and a share button. A test that needs other
        // features sets them before it makes the toolbar, since its first look at the items
        // follows directly.
        settings.setFeature(cFeatureType::VIEWS_IN_TOOLBAR, false);
        settings.setFeature(cFeatureType::STATE_SHARING, true);
        window = new windowTest::cPlainWindow(zebCore::cString("Main"));
    }
    void TearDown() override
    {
        // Taken down in the reverse of its making: the toolbar's reference goes while the managers
        // are still published, then the managers, then the window. The pool is recycled after
        // these references are gone and before the base fixture ends.
        toolbar = nullptr;
        // The tests publish different managers, so all five properties are cleared here, whichever
        // were set. Nothing a test published is then left in the application for the base
        // fixture's teardown.
        for (const zebCore::cProperty* property :
             {cPelorin::UI_MANAGER_PROPERTY, cPelorin::DATASET_MANAGER_PROPERTY, cPelorin::UNDO_MANAGER_PROPERTY,
              cPelorin::ANATOMICAL_INFO_MANAGER_PROPERTY, cPelorin::DATABASE_MANAGER_PROPERTY})
            application->setPropertyValue(property, nullptr);
        window = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        ApplicationFixture::TearDown();
    }
    // A dataset manager of datasets with those identifiers (named after them).
    static cDatasetManager* datasets(std::initializer_list<const char*> identifiers)
    {
        // The manager is returned as a bare pointer, and the caller must take it into a tPointer
        // at once, as the calls below do.
        auto* manager = new cDatasetManager();
        for (const char* identifier : identifiers) {
            tPointer<zebImaging::cDataset> description(new zebImaging::cDataset());
            // The name and the identifier are kept different, "Body org.x" against "org.x", so a
            // test can tell that the entry's text comes from the name while its picture follows
            // the identifier.
            description->setName(tPointer<zebCore::cString>(new zebCore::cString(std::string("Body ") + identifier)));
            tPointer<zebImaging::cDatasetReference> reference(new zebImaging::cDatasetReference());
            reference->setIdentifier(tPointer<zebCore::cString>(new zebCore::cString(identifier)));
            description->setDatasetReference(reference);
            tPointer<cPelorinDataset> dataset(new cPelorinDataset());
            dataset->setDataset(description);
            manager->addDataset(dataset);
        }
        // The selection is made after the loop, when the list is complete.
        manager->selectInitialDataset();
        return manager;
    }
    static cAnatomicalInfoManager* infoSets(std::initializer_list<const char*> names)
    {
        // An empty list of names is allowed and gives a manager without sets, the case in which
        // the toolbar has no chooser for them.
        auto* manager = new cAnatomicalInfoManager();
        for (const char* name : names) {
            tPointer<zebSomadex::cAnatomicalTermInfoSet> set(new zebSomadex::cAnatomicalTermInfoSet());
            set->setName(tPointer<zebCore::cString>(new zebCore::cString(name)));
            manager->getAnatomicalTermInfoSets()->add(set);
        }
        return manager;
    }
    void publishUIManager()
    {
        // The manager is also kept in the fixture, so a test can withdraw it with a null pointer
        // and publish the very same object again.
        uiManager = new cUIManager(window);
        application->setUIManager(uiManager);
    }
    // Each item: "fixed", "flexible", "<title> [n]" for a chooser of n entries, "<text> | <command>"
    // for a command button, "<text> ^" for a button that opens a popup window.
    std::vector<std::string> items() const
    {
        std::vector<std::string> out;
        zebUI::cToolbar::tItemList* list = toolbar->getToolbar()->getItems();
        for (int i = 0; i < list->size(); ++i) {
            zebUI::cToolbarItem* item = list->get(i);
            // The order of the casts matters: a popup window button is also a cToolbarButton, so
            // it has to be asked for before the plain button, or it would be listed with its
            // command instead of "^". An item of none of these kinds adds no entry.
            if (auto* spacer = dynamic_cast<zebUI::cToolbarSpacer*>(item)) {
                out.push_back(spacer->getType()->toString().toStdString());
            } else if (auto* popup = dynamic_cast<zebUI::cToolbarPopupButton*>(item)) {
                // A chooser without a title is legal and gives an empty text before the count: the
                // info set chooser with two sets reads " [2]".
                out.push_back((popup->getTitle() != nullptr ? popup->getTitle()->toStdString() : "") + " [" +
                              std::to_string(popup->getButtons()->size()) + "]");
            } else if (auto* window = dynamic_cast<zebUI::cToolbarPopupWindowButton*>(item)) {
                out.push_back(window->getText()->toStdString() + " ^");
            } else if (auto* button = dynamic_cast<zebUI::cToolbarButton*>(item)) {
                out.push_back(button->getText()->toStdString() + " | " + button->getActionCommand()->toStdString());
            }
        }
        return out;
    }

    pelorinTest::cSettingsScope settings;
    tPointer<windowTest::cPlainWindow> window;
    tPointer<cUIManager> uiManager;
    tPointer<cToolbarInitializer> toolbar;
};

} // namespace toolbarInitializerTest

using toolbarInitializerTest::images;
using toolbarInitializerTest::label;
using toolbarInitializerTest::ToolbarInitializerTest;

TEST_F(ToolbarInitializerTest, TheItemsStandInOrderOnceEveryManagerIsPublished)
{
    // Two datasets are the smallest number that brings a chooser; the next test shows that one
    // dataset brings none.
    application->setDatasetManager(tPointer<cDatasetManager>(datasets({"net.halvane.plm.a", "net.halvane.plf.b"})));
    application->setUndoManager(tPointer<cUndoManager>(new cUndoManager()));
    application->setAnatomicalInfoManager(tPointer<cAnatomicalInfoManager>(infoSets({"Latin", "English"})));
    toolbar = new cToolbarInitializer();
    EXPECT_EQ(toolbar->getToolbar()->getDisplayMode(), zebUI::cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get());
    const std::vector<std::string> commands = {
        label(283) + " | Clear", label(284) + " | Reset", "fixed", label(470) + " | Undo", label(471) + " | Redo", "fixed",
        label(549) + " | Share Lesson State"};
    // The flexible spacer, then the two choosers with a fixed spacer after each, make five
    // entries. With the seven commands the toolbar holds twelve items, and fourteen once the
    // template chooser and its spacer are in front.
    std::vector<std::string> expected = {"flexible", label(473) + " [2]", "fixed", " [2]", "fixed"};
    expected.insert(expected.end(), commands.begin(), commands.end());
    EXPECT_EQ(items(), expected);
    // The UI manager comes later: its chooser goes in front, with a spacer after it.
    publishUIManager();
    expected.insert(expected.begin(), {label(472) + " [5]", "fixed"});
    EXPECT_EQ(items(), expected);
    // Published again, it is refilled in place.
    application->setUIManager(nullptr);
    // The same manager goes out and comes back. A second chooser or spacer would make the list
    // longer than fourteen, and a chooser put back elsewhere would change the order.
    application->setUIManager(uiManager);
    EXPECT_EQ(items(), expected);

    // The choosers' kinds, entries and pictures.
    zebUI::cToolbarPopupButton* templates = toolbar->getViewTemplatePopupButton();
    EXPECT_EQ(templates->getButtonType(), zebUI::cToolbarPopupButtonType::PULL_DOWN.get());
    std::vector<std::string> entries;
    for (int i = 0; i < templates->getButtons()->size(); ++i) {
        zebUI::cToolbarButton* entry = templates->getButtons()->get(i);
        entries.push_back(entry->getText()->toStdString() + " " + images(entry) + " " +
                          entry->getToolTip()->toStdString());
    }
    // An entry's tool tip repeats its text. The places in this list are the selected-index values
    // used further down: 1 is the atlas view and 4 the 3D view.
    EXPECT_EQ(entries, (std::vector<std::string>{label(374) + " fullView,,,fullViewToggled " + label(374),
                                                 label(375) + " atlasView,,,atlasViewToggled " + label(375),
                                                 label(376) + " classicView,,,classicViewToggled " + label(376),
                                                 label(377) + " crossSectionView,,,crossSectionViewToggled " + label(377),
                                                 label(378) + " 3dView,,,3dViewToggled " + label(378)}));
    zebUI::cToolbarPopupButton* infos = toolbar->getAnatomicalInfoSetPopupButton();
    EXPECT_EQ(infos->getButtonType(), zebUI::cToolbarPopupButtonType::POP_UP.get());
    EXPECT_EQ(infos->getNoSelectionTitle()->toStdString(), "---");
    EXPECT_EQ(infos->getButtons()->get(1)->getText()->toStdString(), "English");
    // Of the three buttons compared here, Undo is the one with a picture for the disabled state,
    // which it shows while there is nothing to undo.
    EXPECT_EQ(images(toolbar->getUndoButton()), "undo,undoToggled,undoDisabled,");
    EXPECT_EQ(images(toolbar->getClearButton()), "clear,clearToggled,,");
    EXPECT_EQ(images(toolbar->getShareButton()), "share,shareToggled,,");
    EXPECT_TRUE(toolbar->getShareButton()->isBordered());
}

// A chooser that is left out takes its spacer with it, and so does the share button. Of the twelve
// items in the test above, six remain.
TEST_F(ToolbarInitializerTest, TooFewTemplatesDatasetsOrSetsLeaveTheirChoosersOut)
{
    settings.setFeature(cFeatureType::STATE_SHARING, false);
    application->setDatasetManager(tPointer<cDatasetManager>(datasets({"net.halvane.plm.a"})));
    application->setAnatomicalInfoManager(tPointer<cAnatomicalInfoManager>(infoSets({})));
    toolbar = new cToolbarInitializer();
    EXPECT_EQ(items(), (std::vector<std::string>{"flexible", label(283) + " | Clear", label(284) + " | Reset", "fixed",
                                                 label(470) + " | Undo", label(471) + " | Redo"}));
    // A dataset manager that qualifies later appends its chooser at the end, without spacer.
    application->setDatasetManager(tPointer<cDatasetManager>(datasets({"a", "b", "c"})));
    // Six items and the late chooser make seven. It stands last, not in the place it gets when its
    // manager is there first.
    EXPECT_EQ(items().back(), label(473) + " [3]");
    EXPECT_EQ(items().size(), 7u);
    // Another manager takes the place of the first. The count in the chooser drops from three to
    // two while the toolbar stays at seven items, so the chooser was refilled or replaced and not
    // added again.
    application->setDatasetManager(tPointer<cDatasetManager>(datasets({"a", "b"})));
    EXPECT_EQ(items().back(), label(473) + " [2]");
    EXPECT_EQ(items().size(), 7u);
    // An info manager without sets offers no choice.
    EXPECT_EQ(toolbar->getAnatomicalInfoSetPopupButton(), nullptr);
}

TEST_F(ToolbarInitializerTest, AUIManagerWithOneTemplateGetsNoChooser)
{
    toolbar = new cToolbarInitializer();
    // publishUIManager() would not do here: the templates have to be cut down to one before the
    // application, and through it the toolbar, gets the manager.
    uiManager = new cUIManager(window);
    cUIManager::tTemplateList* templates = uiManager->getViewTemplates();
    while (templates->size() > 1)
        templates->remove(templates->get(templates->size() - 1));
    application->setUIManager(uiManager);
    EXPECT_EQ(toolbar->getViewTemplatePopupButton(), nullptr);
    // The flexible spacer in front shows that no lone fixed spacer was put there either.
    EXPECT_EQ(items().front(), "flexible");
}

TEST_F(ToolbarInitializerTest, TheChoosersShareTheirListsSelectedIndex)
{
    // The first identifier is in capitals and runs on after "plm" without a dot, the second ends
    // right after "plf", and the third matches neither. Together they test the match on the start
    // of the text.
    application->setDatasetManager(tPointer<cDatasetManager>(datasets({"NET.HALVANE.PLMX", "net.halvane.plf", "org.x"})));
    toolbar = new cToolbarInitializer();
    publishUIManager();
    // Choosing a template in the toolbar switches the window's template, and back.
    zebUI::cToolbarPopupButton* templates = toolbar->getViewTemplatePopupButton();
    // This compares pointers, not values: the chooser and the template list hold one and the same
    // number object. A change made on either side is therefore there for the other without
    // copying.
    EXPECT_EQ(templates->getSelectedIndex(), uiManager->getViewTemplates()->getSelectedIndex());
    // Index 4 is the last of the five templates, the 3D view. The list's selected object must
    // follow from the number alone.
    templates->getSelectedIndex()->set(4);
    EXPECT_EQ(uiManager->getViewTemplates()->getSelectedObject()->getType(), cViewTemplateType::THREE_D_VIEW.get());
    uiManager->setViewTemplate(cViewTemplateType::ATLAS_VIEW);
    EXPECT_EQ(templates->getSelectedIndex()->get(), 1);

    zebUI::cToolbarPopupButton* bodies = toolbar->getDatasetPopupButton();
    cDatasetManager* manager = application->getDatasetManager();
    EXPECT_EQ(bodies->getSelectedIndex(), manager->getDatasets()->getSelectedIndex());
    bodies->getSelectedIndex()->set(2);
    EXPECT_EQ(manager->getDatasets()->getSelectedObject(), manager->getDatasets()->get(2));
    // The pictures follow the identifier's start, whatever its case.
    std::vector<std::string> entries;
    for (int i = 0; i < bodies->getButtons()->size(); ++i)
        entries.push_back(bodies->getButtons()->get(i)->getText()->toStdString() + " " +
                          images(bodies->getButtons()->get(i)));
    // The space at the end of "Body org.x " is the separator written by the loop; after it
    // images() gave "", as the dataset has no picture set.
    EXPECT_EQ(entries, (std::vector<std::string>{"Body NET.HALVANE.PLMX male,,,maleToggled",
                                                 "Body net.halvane.plf female,,,femaleToggled", "Body org.x "}));
}

TEST_F(ToolbarInitializerTest, UndoAndRedoAreEnabledWhileTheUndoManagerCanUndoOrRedo)
{
    tPointer<cUndoManager> undo(new cUndoManager());
    undo->resumeRecording();
    toolbar = new cToolbarInitializer();
    // Bound when the manager is published after the toolbar.
    application->setUndoManager(undo);
    // Again the same object is expected, not an equal value: the button holds the undo manager's
    // own boolean, so later changes show without a further call to the toolbar.
    EXPECT_EQ(toolbar->getUndoButton()->getEnabled(), undo->getCanUndo());
    EXPECT_EQ(toolbar->getRedoButton()->getEnabled(), undo->getCanRedo());
    // The button's action follows the same boolean.
    EXPECT_FALSE(toolbar->getUndoButton()->zebUI::cActionEventProducer::getEnabled()->get());
    tPointer<zebCore::cNumber<int>> number(new zebCore::cNumber<int>(0));
    tPointer<zebUtilities::cNumberUndoableProducer<int>> producer(new zebUtilities::cNumberUndoableProducer<int>());
    // The chain is number, producer, undo manager. Setting the number from 0 to 3 reaches the
    // manager as one undoable step, which makes Undo available and leaves Redo off.
    producer->setNumber(number);
    producer->addUndoableEventListener(undo);
    number->set(3);
    EXPECT_TRUE(toolbar->getUndoButton()->getEnabled()->get());
    // The qualified name picks the getEnabled() of the base class, which governs the action, and
    // not the button's own. Both have to turn true together.
    EXPECT_TRUE(toolbar->getUndoButton()->zebUI::cActionEventProducer::getEnabled()->get());
    EXPECT_FALSE(toolbar->getRedoButton()->getEnabled()->get());
    // Taking back the single step empties the undo side and fills the redo side, so the two
    // buttons change places.
    undo->undo();
    EXPECT_FALSE(toolbar->getUndoButton()->getEnabled()->get());
    EXPECT_TRUE(toolbar->getRedoButton()->getEnabled()->get());
    // A toolbar made after the manager binds at once.
    tPointer<cToolbarInitializer> later(new cToolbarInitializer());
    EXPECT_EQ(later->getRedoButton()->getEnabled(), undo->getCanRedo());
    // The manager is taken off the producer again before both go out of scope.
    producer->removeUndoableEventListener(undo);
}

TEST_F(ToolbarInitializerTest, CommandButtonsReachTheListenersStoredUnderTheirNames)
{
    toolbar = new cToolbarInitializer();
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    tPointer<menuTest::cHeard> heard(new menuTest::cHeard());
    for (const char* command : {"Clear", "Reset", "Share Lesson State"})
        store->addActionEventListener(zebCore::cString(command), heard, false);
    // The order here differs from the order in which the listeners were added, so the result shows
    // the order of firing. Undo is fired as well, but no listener was stored for it, and it leaves
    // no entry.
    for (zebUI::cToolbarButton* button :
         {toolbar->getResetButton(), toolbar->getShareButton(), toolbar->getClearButton(), toolbar->getUndoButton()})
        button->fireActionPerformed();
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Reset", "Share Lesson State", "Clear"}));
}

TEST_F(ToolbarInitializerTest, TheViewsInTheToolbarOpenTheirPanelsAndANewUIManagerReplacesThem)
{
    // The feature has to be on before the toolbar is made, as the list button is expected straight
    // away, before there is a UI manager.
    settings.setFeature(cFeatureType::VIEWS_IN_TOOLBAR, true);
    toolbar = new cToolbarInitializer();
    EXPECT_EQ(items().at(0), label(272) + " ^");
    EXPECT_EQ(images(toolbar->getListButton()), "list,listToggled,,");
    // The button exists without a window at first; the panel it opens belongs to the UI manager's
    // control area and comes with that manager.
    EXPECT_EQ(toolbar->getListButton()->getPopupWindow(), nullptr);

    // Three object databases give three tree buttons after the list button, in their order.
    application->setDatabaseManager(tPointer<cDatabaseManager>(pelorinTest::databaseManager({31, 32, 33})));
    publishUIManager();
    std::vector<std::string> shown = items();
    // The first seven items are enough here, since the commands after the flexible spacer are
    // checked above. The tree buttons take their texts, 31 to 33, from the databases.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 7),
              (std::vector<std::string>{label(472) + " [5]", "fixed", label(272) + " ^", "31 ^", "32 ^", "33 ^", "flexible"}));
    cControlArea* area = uiManager->getControlArea();
    zebUI::cPopupWindow* indexWindow = toolbar->getListButton()->getPopupWindow();
    ASSERT_NE(indexWindow, nullptr);
    EXPECT_EQ(indexWindow->getComponents()->get(0), area->getIndexView());
    EXPECT_EQ(indexWindow->getInset()->toString(), zebMath::cInset<int>(6, 6, 6, 6).toString());
    EXPECT_EQ(area->getIndexView()->getUserMinimumSize()->toString(), zebMath::cDimension2<int>(500, 500).toString());
    // Item 4 is the second tree button: chooser 0, spacer 1, list button 2, then the trees at 3, 4
    // and 5. It must therefore open the database view at index 1.
    auto* tree = dynamic_cast<zebUI::cToolbarPopupWindowButton*>(toolbar->getToolbar()->getItems()->get(4));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(images(tree), "tree,treeToggled,,");
    EXPECT_EQ(tree->getPopupWindow()->getComponents()->get(0), area->getAnatomicalObjectDatabaseViews()->get(1));
    // The list and tree buttons are not registered by name.
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    // The lookup uses the button's own command and must find nothing.
    EXPECT_EQ(store->getActionEventProducer(*tree->getActionCommand(), 0, false), nullptr);

    // Published again: one run of tree buttons, not two.
    application->setUIManager(nullptr);
    application->setUIManager(uiManager);
    // The whole list is compared, not just its start, so leftover tree buttons anywhere in the
    // toolbar would be noticed.
    EXPECT_EQ(items(), shown);
}
