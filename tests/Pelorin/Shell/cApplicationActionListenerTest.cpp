// The application's menu actions: registered for their six commands, matched exactly, the help
// and the maker's site opened in the browser, the acknowledgments page only from the bundle (a
// file of that name in the launch folder is never opened), and the actions that need a manager
// doing nothing without one.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Platform/Bundle.h"
#include "Platform/Workspace.h"
#include "Pelorin/Shell/cApplicationActionListener.h"
#include "Pelorin/Shell/cInfo.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cActionEventProducerStore.h"

using namespace Pelorin;
using zebCore::cString;
using zebTypes::tPointer;

namespace applicationActionsTest {

class ApplicationActionsTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
        zebPlatform::Workspace::setShared(&workspace);
        application->getActionEventProducerStore(store);
        listener = new cApplicationActionListener();
    }
    void TearDown() override
    {
        listener = nullptr;
        for (auto& producer : producers)
            store->removeActionEventProducer(producer);
        producers.clear();
        store = nullptr;
        zebPlatform::Workspace::setShared(nullptr);
        ApplicationFixture::TearDown();
    }
    // A menu item's part: a producer of the command, registered in the store.
    void choose(const char* command)
    {
        tPointer<zebUI::cActionEventProducer> producer(new zebUI::cActionEventProducer());
        producer->setActionCommand(new cString(command));
        store->addActionEventProducer(producer);
        producers.push_back(producer);
        producer->fireActionPerformed();
    }
    std::vector<std::string> opened() const
    {
        std::vector<std::string> items;
        for (const auto& request : workspace.requests)
            items.push_back(request.item);
        return items;
    }

    zebPlatform::RecordingWorkspace workspace;
    tPointer<zebUI::cActionEventProducerStore> store;
    tPointer<cApplicationActionListener> listener;
    std::vector<tPointer<zebUI::cActionEventProducer>> producers;
};

} // namespace applicationActionsTest

using applicationActionsTest::ApplicationActionsTest;

TEST_F(ApplicationActionsTest, ItListensToItsSixCommandsAndLeavesTheStoreWithThem)
{
    for (const char* command : cApplicationActionListener::COMMANDS) {
        tPointer<zebCore::cArrayList<zebUI::cActionEventListener*>> found(
            store->getActionEventListeners(cString(command)));
        ASSERT_EQ(found->size(), 1) << command;
        EXPECT_EQ(found->get(0), listener.get());
    }
    listener = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    for (const char* command : cApplicationActionListener::COMMANDS) {
        tPointer<zebCore::cArrayList<zebUI::cActionEventListener*>> found(
            store->getActionEventListeners(cString(command)));
        EXPECT_EQ(found->size(), 0) << command;
    }
}

TEST_F(ApplicationActionsTest, PagesOpenInTheBrowserForExactCommandsOnly)
{
    tPointer<zebIO::cURI> support(cInfo::getSupportURL());
    tPointer<zebIO::cURI> site(cInfo::getWebSite());
    struct sCase
    {
        const char* command;
        std::vector<std::string> opened;
    };
    const sCase cases[] = {
        {"Help", {support->toString().toStdString()}},
        {"Halvane Website", {site->toString().toStdString()}},
        {"help", {}},
        {"Help ", {}},
        // Registered, but no item issues it and nothing handles it.
        {"Online Support", {}},
        // Without a dataset manager or a lesson manager there is nothing to act on.
        {"Restore Factory State", {}},
        {"Install Lesson Pack", {}},
    };
    for (const sCase& c : cases) {
        workspace.requests.clear();
        choose(c.command);
        EXPECT_EQ(opened(), c.opened) << '"' << c.command << '"';
    }
    EXPECT_EQ(site->toString().toStdString(), "https://www.halvane.net/");
}

TEST_F(ApplicationActionsTest, TheAcknowledgmentsPageComesFromTheBundleOnly)
{
    // A page planted in the launch folder and beside nothing else.
    const std::string launch = folders->home() + "/launch";
    const std::string bundle = folders->home() + "/bundle";
    std::filesystem::create_directories(launch);
    std::filesystem::create_directories(bundle);
    std::ofstream(launch + "/Acknowledgments.html") << "<p>planted</p>";
    const std::string previous = std::filesystem::current_path().string();
    ASSERT_EQ(::chdir(launch.c_str()), 0);

    zebPlatform::Bundle::setMainBundlePath(bundle);
    choose("Acknowledgments");
    EXPECT_EQ(opened(), std::vector<std::string>{}) << "the bundle has no page: nothing opens";

    std::ofstream(bundle + "/Acknowledgments.html") << "<p>thanks</p>";
    choose("Acknowledgments");
    ASSERT_EQ(workspace.requests.size(), 1u);
    EXPECT_TRUE(workspace.requests[0].isURL);
    EXPECT_EQ(workspace.requests[0].item, "file://" + bundle + "/Acknowledgments.html");
    zebPlatform::Bundle::setMainBundlePath("");
    ASSERT_EQ(::chdir(previous.c_str()), 0);

    // The build's bundle has the page the artwork tool writes.
    workspace.requests.clear();
    choose("Acknowledgments");
    ASSERT_EQ(workspace.requests.size(), 1u);
    EXPECT_NE(workspace.requests[0].item.find("/Acknowledgments.html"), std::string::npos);
}
