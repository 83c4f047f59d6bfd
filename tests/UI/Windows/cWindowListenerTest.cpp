// The window listener: replaced value objects and changes inside them reach the same
// callback, veto and modifiable answers, subscriptions that follow the bits and the values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImageFactory.h"
#include "UI/Windows/cWindow.h"
#include "UI/Windows/cWindowListener.h"

using namespace zebUI;
using zebTypes::tPointer;

namespace {

// A window without peer.
class cBareWindow : public cWindow
{
};

// Writes one word per callback into calls, in the order they arrive, so a test can compare both
// which callbacks came and their sequence. It keeps no event and no value.
class cRecordingListener : public cWindowListener
{
public:
    void activeChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("active"); }
    void closedChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("closed"); }
    // The answer decides: true vetoes the change and the property keeps its value, false lets it
    // pass.
    bool closedChanging(zebCore::cPropertyChangeEvent*) override
    {
        calls.push_back("closed changing");
        return vetoClose;
    }
    void closedChangeCancelled(zebCore::cPropertyChangeEvent*) override { calls.push_back("closed cancelled"); }
    void titleChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("title"); }
    // Recorded like the others, but answers false, with which the new title goes through and
    // titleChanged follows.
    bool titleModifying(zebCore::cModifiableChangeEvent*) override
    {
        calls.push_back("title modifying");
        return false;
    }
    void backgroundImageChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("image"); }
    void backgroundImageResizePolicyChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("policy"); }
    void focusedComponentChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("focused"); }
    void menuBarChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("menu bar"); }
    void maximizedChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("maximized"); }
    std::vector<std::string> calls;
    bool vetoClose = false;
};

class cWindowListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = new cBareWindow();
        listener = new cRecordingListener();
        // Attaches the listener with its bits as constructed; each test then switches on just the
        // ones it is about.
        listener->setWindow(window.get());
    }
    void TearDown() override
    {
        // The listener goes first, while its window still exists; the pool is recycled last, so
        // nothing left over reaches the next test.
        listener = nullptr;
        window = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // Returns a plain pointer to a 4 x 4 RGB image, which the caller puts into a tPointer at once.
    // The factory is held only for this call.
    zebImaging::cImage<unsigned char>* newImage()
    {
        tPointer<zebImaging::cDefaultImageFactory<unsigned char>> factory(
            new zebImaging::cDefaultImageFactory<unsigned char>());
        return factory->createImage(zebImaging::cColorSpace::RGB_COLOR_SPACE, 4, 4);
    }
    tPointer<cBareWindow> window;
    tPointer<cRecordingListener> listener;
};

} // namespace

TEST_F(cWindowListenerTest, AReplacedBooleanIsFollowedAndTheOldOneForgotten)
{
    listener->setActiveListenerEnabled(true);
    // Both values are held by the test, so the old one outlives its replacement and can still be
    // changed to show that nobody listens to it.
    tPointer<zebCore::cBoolean> old(window->getActive());
    tPointer<zebCore::cBoolean> replacement(new zebCore::cBoolean(false));
    // The replacement itself counts as a change and is the first "active"; the second comes from
    // the change inside the new object, which proves that the subscription moved along.
    window->setActive(replacement.get());
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"active"}));
    old->set(true);
    EXPECT_EQ(listener->calls.size(), 1u);
    replacement->set(true);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"active", "active"}));
}

TEST_F(cWindowListenerTest, AClosedVetoKeepsTheWindowOpen)
{
    listener->setClosedListenerEnabled(true);
    listener->setClosedVetoListenerEnabled(true);
    listener->vetoClose = true;
    // The refused attempt leaves only "closed changing": neither "closed" nor "closed cancelled"
    // follows. The second attempt, with the veto lifted, is asked again and then announced, which
    // makes three entries.
    window->getClosed()->set(true);
    EXPECT_FALSE(window->getClosed()->get());
    listener->vetoClose = false;
    window->getClosed()->set(true);
    EXPECT_TRUE(window->getClosed()->get());
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"closed changing", "closed changing", "closed"}));
}

TEST_F(cWindowListenerTest, TheTitleBitsSubscribeAtOnceAndUnsubscribe)
{
    window->getTitle()->set(zebCore::cString("one"));
    listener->setTitleListenerEnabled(true);
    listener->setTitleModifiableListenerEnabled(true);
    // Both bits are switched on after the listener got its window, so they must subscribe right
    // away. The modifiable callback comes before the change, the plain one after it; the earlier
    // "one" left no trace.
    window->getTitle()->set(zebCore::cString("two"));
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"title modifying", "title"}));
    listener->setTitleListenerEnabled(false);
    listener->setTitleModifiableListenerEnabled(false);
    window->getTitle()->set(zebCore::cString("three"));
    EXPECT_EQ(listener->calls.size(), 2u);
    EXPECT_FALSE(listener->isTitleListenerEnabled());
}

TEST_F(cWindowListenerTest, TheBackgroundImageIsAnnouncedAlwaysButFollowedOnlyWithItsBit)
{
    tPointer<zebImaging::cImage<unsigned char>> first(newImage());
    window->setBackgroundImage(first.get());
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"image"}));
    // A new data buffer is a change inside the same image. Without the bit it passes unnoticed,
    // although the setting of the image was announced; with the bit on, the same step adds a
    // second "image".
    first->setDataBuffer(first->getSampleModel()->createDataBuffer());
    EXPECT_EQ(listener->calls.size(), 1u);
    listener->setBackgroundImageListenerEnabled(true);
    first->setDataBuffer(first->getSampleModel()->createDataBuffer());
    EXPECT_EQ(listener->calls.size(), 2u);
    // The resize policy has its own callback, behind its bit.
    window->setBackgroundImageResizePolicy(cResizePolicyType::STRETCH.get());
    listener->setBackgroundImageResizePolicyListenerEnabled(true);
    // A policy other than STRETCH, so that there is a change to announce; the earlier one, made
    // with the bit off, is not caught up on.
    window->setBackgroundImageResizePolicy(cResizePolicyType::MAINTAIN_SIZE.get());
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"image", "image", "policy"}));
}

TEST_F(cWindowListenerTest, AnnouncementsOnlyCallbacksFollowTheirBits)
{
    listener->setFocusedComponentListenerEnabled(true);
    // A window is a component too and serves here as its own focused component. The menu bar's bit
    // stays off, and setting it leaves no entry.
    window->setFocusedComponent(window.get());
    window->setMenuBar(nullptr);
    listener->setMaximizedListenerEnabled(true);
    window->getMaximized()->set(true);
    // Properties without callbacks are passed over.
    window->getCentered()->set(true);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"focused", "maximized"}));
}

// The listener does not keep its window alive: after the last reference is dropped and the pool
// recycled, getWindow() answers null, even with a subscription still switched on.
TEST_F(cWindowListenerTest, ADestroyedWindowLeavesTheAdaptorDetached)
{
    listener->setActiveListenerEnabled(true);
    window = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(listener->getWindow(), nullptr);
}
