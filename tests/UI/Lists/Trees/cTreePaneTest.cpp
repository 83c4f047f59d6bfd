/*
 * Checks the defaults, setters and teardown of the tree pane, and the listener adaptor that turns
 * its events into callbacks. A test binds the log to the pane, switches on the callbacks it wants,
 * changes the pane or an object the pane holds, and compares the recorded names with the expected
 * sequence. Binding and switching on may come in either order, but a change made before both is
 * not recorded. The fixture drains the memory pool around each test, because pooled events can
 * keep a pane alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "UI/Lists/Trees/cNativeTreePane.h"
#include "UI/Lists/Trees/cTreePane.h"
#include "UI/Lists/Trees/cTreePaneListener.h"
#include "UI/support/CallbackLog.h"
#include "UI/support/TreesTestSupport.h"

using zebCore::cObject;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cSelectionType;
using zebUI::cTreePane;
using zebUI::cTreePaneListener;
using Log = std::vector<std::string>;
using Event = zebCore::cPropertyChangeEvent;
using tTree = treesTest::cTestTree<cObject*>;

namespace {

class cTreeLog : public cTreePaneListener, public uiTest::sCallbackLog
{
public:
    void treeChanged(Event*) override { add("tree"); }
    void colorChanged(zebUI::cColorEvent*) override { add("color"); }
    void colorModelChanged(Event*) override { add("color model"); }
    void displayRootChanged(Event*) override { add("display root"); }
    // The answer follows the log's vetoes flag: while it is true, the change is refused and the
    // old value stays.
    bool displayRootChanging(Event*) override { return veto("display root changing"); }
    void displayRootChangeCancelled(Event*) override { add("display root cancelled"); }
    void selectionTypeChanged(Event*) override { add("selection type"); }
    void stringFormatterChanged(Event*) override { add("formatter"); }
};

class cGrey : public zebUI::cColorModel
{
public:
    zebMath::cColor4<float> getColor(const cObject*) override { return {0.5f, 0.5f, 0.5f, 1}; }
    using cColorModel::fireColorsChanged;
};

class TreePaneTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    // The veto switch of the display root stays off here, so a log set up this way gets no
    // "display root changing" entry.
    void allOn()
    {
        log->setTreeListenerEnabled(true);
        log->setColorListenerEnabled(true);
        log->setColorModelListenerEnabled(true);
        log->setDisplayRootListenerEnabled(true);
        log->setSelectionTypeListenerEnabled(true);
        log->setStringFormatterListenerEnabled(true);
    }
    // Built with the fixture, so before SetUp drains the pool; the tPointer keeps it through that
    // drain.
    tPointer<cTreePane> pane = new cTreePane();
    tPointer<cTreeLog> log = new cTreeLog();
};

} // namespace

TEST_F(TreePaneTest, ANewPaneHasNoTreeSeveralSelectableDisplayRootTrueAndNothingSelected)
{
    EXPECT_EQ(pane->getTree(), nullptr);
    EXPECT_EQ(pane->getColorModel(), nullptr);
    EXPECT_EQ(pane->getStringFormatter(), nullptr);
    EXPECT_EQ(pane->getSelectionType(), cSelectionType::MULTIPLE_INTERVAL.get());
    EXPECT_TRUE(pane->getDisplayRoot()->get());
    EXPECT_FALSE(pane->getHasSelection()->get());
    EXPECT_NE(dynamic_cast<zebUI::cNativeTreePane*>(pane->getNativeComponent()), nullptr);
    // Without a view nothing is selected and the requests do nothing.
    EXPECT_EQ(pane->getSelectedNodes()->size(), 0);
    pane->collapseAll();
    pane->expandTopLevel();
    pane->refresh();
    tPointer<cObject> made(zebCore::cClass::getClassForName("zebUI::cTreePane")->createInstance());
    EXPECT_NE(dynamic_cast<cTreePane*>(made.get()), nullptr);
}

TEST_F(TreePaneTest, SettersFireOnlyForANewObjectAndTheMandatoryOnesRefuseNull)
{
    allOn();
    log->setTreePane(pane.get());
    tPointer<tTree> tree(new tTree(new cString("root")));
    tPointer<cGrey> grey(new cGrey());
    tPointer<zebCore::cObjectToStringFormatter> formatter(new zebCore::cObjectToStringFormatter());
    EXPECT_TRUE(pane->setTree(tree.get()));
    // True means accepted, not changed: setting the held tree again adds no second entry.
    EXPECT_TRUE(pane->setTree(tree.get()));
    EXPECT_TRUE(pane->setColorModel(grey.get()));
    EXPECT_TRUE(pane->setColorModel(grey.get()));
    EXPECT_TRUE(pane->setStringFormatter(formatter.get()));
    EXPECT_TRUE(pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get()));
    EXPECT_TRUE(pane->setDisplayRoot(pane->getDisplayRoot()));
    // A refused null leaves the held value in place and fires nothing.
    EXPECT_FALSE(pane->setSelectionType(nullptr));
    EXPECT_FALSE(pane->setDisplayRoot(nullptr));
    EXPECT_EQ(pane->getSelectionType(), cSelectionType::MULTIPLE_INTERVAL.get());
    EXPECT_TRUE(pane->setSelectionType(cSelectionType::SINGLE.get()));
    EXPECT_TRUE(pane->setTree(nullptr));
    // The second "tree" comes from setting null, which is a valid value for the tree.
    EXPECT_EQ(log->names, (Log{"tree", "color model", "formatter", "selection type", "tree"}));
}

TEST_F(TreePaneTest, TheColourSubscriptionFollowsItsBitAndTheModel)
{
    tPointer<cGrey> first(new cGrey());
    tPointer<cGrey> second(new cGrey());
    pane->setColorModel(first.get());
    log->setTreePane(pane.get());
    // The log is bound but its colour switch is off, so the model's event goes unheard.
    first->fireColorsChanged();
    EXPECT_TRUE(log->names.empty());
    // Switched on afterwards: subscribed at once.
    log->setColorListenerEnabled(true);
    first->fireColorsChanged();
    EXPECT_EQ(log->names, (Log{"color"}));
    // The model replaced without bit 4: the subscription moves, no callback.
    pane->setColorModel(second.get());
    // Silent by now: of these two calls, the one on the second model adds the second "color".
    first->fireColorsChanged();
    second->fireColorsChanged();
    EXPECT_EQ(log->names, (Log{"color", "color"}));
    log->setColorListenerEnabled(false);
    second->fireColorsChanged();
    EXPECT_EQ(log->names.size(), 2u);
}

TEST_F(TreePaneTest, TheDisplayRootIsFollowedByValueAndObjectAndCanBeVetoed)
{
    log->setDisplayRootListenerEnabled(true);
    log->setTreePane(pane.get());
    // Held here so that the replaced boolean can still be changed after the pane has let it go.
    tPointer<zebCore::cBoolean> old(pane->getDisplayRoot());
    old->set(false);
    EXPECT_EQ(log->names, (Log{"display root"}));
    tPointer<zebCore::cBoolean> next(new zebCore::cBoolean(true));
    pane->setDisplayRoot(next.get());
    // A real change, from false to true, yet the log stays at two entries: one for the value set
    // to false, one for the replaced object.
    old->set(true);
    EXPECT_EQ(log->names, (Log{"display root", "display root"}));
    log->setDisplayRootVetoListenerEnabled(true);
    log->vetoes = true;
    next->set(false);
    // The change was asked about first and refused, so the value is still true and the question is
    // the last entry.
    EXPECT_TRUE(next->get());
    EXPECT_EQ(log->names.back(), "display root changing");
}

TEST_F(TreePaneTest, AnAdaptorWithoutBitsIsSilentAndLetsGoOfADestroyedPane)
{
    log->setTreePane(pane.get());
    tPointer<tTree> tree(new tTree(new cString("root")));
    pane->setTree(tree.get());
    pane->getDisplayRoot()->set(false);
    pane->setSelectionType(cSelectionType::SINGLE.get());
    EXPECT_TRUE(log->names.empty());
    pane = nullptr;
    // Events of the pane in the pool hold it until the pool drains.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    // The log outlives the pane, and its binding does not keep the pane alive.
    EXPECT_EQ(log->getTreePane(), nullptr);
}
