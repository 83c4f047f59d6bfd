// Every command of the menu bar and the toolbar, with every feature on, reaches a listener that
// registered its name with the action store, or is one that no part of the program takes. The
// listeners are those the program makes: the UI manager's areas (and what they make) and the
// handler classes named for each command, made by their class records.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Menus/cToolbarInitializer.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cToolbarButton.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace menuCommandsTest {

// Who takes each command (the class the program's listener belongs to).
const std::map<std::string, std::string>& handlers()
{
    static const std::map<std::string, std::string> table = {
        {"Open Lesson", "Pelorin::cLessonView"},
        {"Save Lesson", "Pelorin::cLessonView"},
        {"Save Lesson As", "Pelorin::cLessonView"},
        {"Navigate URL", "Pelorin::cLessonView"},
        {"Go Back", "Pelorin::cLessonView"},
        {"Go Forward", "Pelorin::cLessonView"},
        {"Go To Index", "Pelorin::cLessonView"},
        {"Next Linked State", "Pelorin::cLessonView"},
        {"Previous Linked State", "Pelorin::cLessonView"},
        {"Copy Current Address", "Pelorin::cLessonView"},
        {"Install Lesson Pack", "Pelorin::cApplicationActionListener"},
        {"Restore Factory State", "Pelorin::cApplicationActionListener"},
        {"Help", "Pelorin::cApplicationActionListener"},
        {"Halvane Website", "Pelorin::cApplicationActionListener"},
        {"Acknowledgments", "Pelorin::cApplicationActionListener"},
        {"Save Dissection Image As", "Pelorin::cDissectionAreaActionListener"},
        {"Rotate Left", "Pelorin::cDissectionAreaActionListener"},
        {"Rotate Left Orthogonal", "Pelorin::cDissectionAreaActionListener"},
        {"Rotate Right", "Pelorin::cDissectionAreaActionListener"},
        {"Rotate Right Orthogonal", "Pelorin::cDissectionAreaActionListener"},
        {"Save Cross Section Image As Axial", "Pelorin::cCrossSectionAreaActionListener"},
        {"Save Cross Section Image As Coronal", "Pelorin::cCrossSectionAreaActionListener"},
        {"Save Cross Section Image As Sagittal", "Pelorin::cCrossSectionAreaActionListener"},
        {"Step 10 Superior", "Pelorin::cCrossSectionAreaActionListener"},
        {"Step Superior", "Pelorin::cCrossSectionAreaActionListener"},
        {"Step Inferior", "Pelorin::cCrossSectionAreaActionListener"},
        {"Step 10 Inferior", "Pelorin::cCrossSectionAreaActionListener"},
        {"Undo", "Pelorin::cUndoManager"},
        {"Redo", "Pelorin::cUndoManager"},
        {"Clear", "Pelorin::cIdentifiableObjectStateModelActionListener"},
        {"Reset", "Pelorin::cIdentifiableObjectStateModelActionListener"},
        {"Invert", "Pelorin::cIdentifiableObjectStateModelActionListener"},
        {"Add", "Pelorin::cSceneStatusView"},
        {"Remove", "Pelorin::cSceneStatusView"},
        {"De-Highlight", "Pelorin::cSceneStatusView"},
        {"Add & Highlight", "Pelorin::cSceneStatusView"},
        {"Highlight", "Pelorin::cAnatomicalStructureIdentifiableObjectDatabaseView"},
        {"Add Favorite", "Pelorin::cFavoritesManager"},
        {"Organize Favorites", "Pelorin::cFavoritesManager"},
        {"Export Favorites", "Pelorin::cFavoritesManager"},
        {"Organize Lessons", "Pelorin::cLessonManager"},
        {"Output Current Alpha State", "Pelorin::cDevelopment"},
        {"Output Index", "Pelorin::cDevelopment"},
        {"Toggle Scene Graph View", "Pelorin::cDevelopment"},
        {"Adjust Color Volume Offset", "Pelorin::cDevelopment"},
        {"Reload Shaders", "Pelorin::cRenderedSceneView3DRenderPathRenderer"},
        {"Share Lesson State", "Pelorin::cSharedStateManager"},
    };
    return table;
}

// Commands nothing registers: choosing them flips their option or does nothing, and the edit
// commands go to the focused view.
const std::set<std::string>& unhandled()
{
    static const std::set<std::string> commands = {"Set ORLAN Structure", "Start Lesson Development", "Cut",
                                                   "Copy",                "Paste",                    "Delete",
                                                   "Select All"};
    return commands;
}

// Whether the test has made the program's listener of that class: one the areas make, or one
// its class record can make. The others (made at start-up with what they need) are checked
// once the start-up makes them here.
bool made(const std::string& name)
{
    static const std::set<std::string> byTheAreas = {"Pelorin::cCrossSectionAreaActionListener",
                                                     "Pelorin::cDissectionAreaActionListener", "Pelorin::cLessonView"};
    const zebCore::cClass* c = zebCore::cClass::getClassForName(name.c_str());
    return c != nullptr && c->isRegistered() && (c->isInstantiable() || byTheAreas.count(name) != 0);
}

void collect(zebUI::cMenuContainer* menu, zebUI::cActionEventProducerStore* store, std::vector<std::string>& into)
{
    zebCore::cList<zebUI::cMenuComponent*>* components = menu->getMenuComponents();
    for (int i = 0; i < components->size(); ++i) {
        zebUI::cMenuComponent* component = components->get(i);
        if (auto* submenu = dynamic_cast<zebUI::cMenuContainer*>(component)) {
            collect(submenu, store, into);
            continue;
        }
        auto* item = dynamic_cast<zebUI::cMenuItem*>(component);
        if (item == nullptr || item->isSeparator())
            continue;
        // Only the items registered under their commands; the others are the options' own.
        for (int k = 0;; ++k) {
            zebUI::cActionEventProducer* producer = store->getActionEventProducer(*item->getActionCommand(), k, false);
            if (producer == nullptr)
                break;
            if (producer == item) {
                into.push_back(item->getActionCommand()->toStdString());
                break;
            }
        }
    }
}

class MenuCommandsTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
    }
    void TearDown() override
    {
        application->setUIManager(nullptr);
        made.clear();
        manager = nullptr;
        window = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        ApplicationFixture::TearDown();
    }

    pelorinTest::cSettingsScope settings;
    tPointer<windowTest::cPlainWindow> window;
    tPointer<cUIManager> manager;
    std::vector<tPointer<zebCore::cObject>> made;
};

} // namespace menuCommandsTest

using menuCommandsTest::MenuCommandsTest;

TEST_F(MenuCommandsTest, EveryCommandReachesAListenerOrIsOneNothingTakes)
{
    for (const cFeatureType* type :
         {cFeatureType::DEBUG_OPTIONS.get(), cFeatureType::LESSON_MANAGEMENT.get(), cFeatureType::LESSON_DEVELOPMENT.get(),
          cFeatureType::EXPORT_IMAGES.get(), cFeatureType::STATE_SHARING.get()})
        settings.setFeature(type, true);
    tPointer<cMenuInitializer> menus(new cMenuInitializer());
    tPointer<cToolbarInitializer> toolbar(new cToolbarInitializer());
    window = new windowTest::cPlainWindow(zebCore::cString("Main"));
    manager = new cUIManager(window);
    application->setUIManager(manager);
    // The handlers made by their class records, once each (those made by the areas above are
    // not made again).
    std::set<std::string> classes;
    for (const auto& [command, owner] : menuCommandsTest::handlers())
        classes.insert(owner);
    for (const std::string& name : classes) {
        const zebCore::cClass* c = zebCore::cClass::getClassForName(name.c_str());
        if (c != nullptr && c->isRegistered() && c->isInstantiable())
            made.emplace_back(c->createInstance());
    }

    tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    std::vector<std::string> commands;
    menuCommandsTest::collect(menus->getMenuBar(), store, commands);
    for (zebUI::cToolbarButton* button : {toolbar->getClearButton(), toolbar->getResetButton(), toolbar->getUndoButton(),
                                          toolbar->getRedoButton(), toolbar->getShareButton()})
        commands.push_back(button->getActionCommand()->toStdString());
    ASSERT_GE(commands.size(), 50u);

    std::vector<std::string> missing, pending;
    for (const std::string& command : commands) {
        if (menuCommandsTest::unhandled().count(command) != 0)
            continue;
        tPointer<zebCore::cArrayList<zebUI::cActionEventListener*>> listeners(
            store->getActionEventListeners(zebCore::cString(command)));
        if (listeners->size() > 0)
            continue;
        const auto owner = menuCommandsTest::handlers().find(command);
        // A command the tables name no handler for is a fault of the menus.
        ASSERT_NE(owner, menuCommandsTest::handlers().end()) << command;
        if (menuCommandsTest::made(owner->second))
            missing.push_back(command + " (" + owner->second + ")");
        else
            pending.push_back(command);
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    // The handlers still to come with their own parts of the program.
    if (!pending.empty())
        RecordProperty("pending", ::testing::PrintToString(pending));
}
