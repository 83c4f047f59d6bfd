#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/support/ChangeRecorder.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/Layout/cTabbedPaneListener.h"
#include "UI/support/CallbackLog.h"

using zebCore::cNumber;
using zebTypes::tPointer;
using zebUI::cTabbedPane;
using zebUI::cTabbedPaneListener;
using Log = std::vector<std::string>;

namespace {

class cTabLog : public cTabbedPaneListener, public uiTest::sCallbackLog
{
public:
    void selectedIndexChanged(zebCore::cPropertyChangeEvent*) override { add("changed"); }
    bool selectedIndexModifying(zebCore::cModifiableChangeEvent*) override { return ask("modifying"); }
};

struct sTabCase
{
    const char* name;
    std::uint32_t bits;
    void (*change)(cTabbedPane*, cNumber<int>* replacement);
    Log expected;
};

const sTabCase TAB_CASES[] = {
    {"value", cTabbedPaneListener::SELECTED_INDEX, [](cTabbedPane* p, cNumber<int>*) { p->getSelectedIndex()->set(3); },
     {"changed"}},
    {"modifiable", cTabbedPaneListener::SELECTED_INDEX_MODIFIABLE,
     [](cTabbedPane* p, cNumber<int>*) { p->getSelectedIndex()->set(3); }, {"modifying"}},
    {"both", cTabbedPaneListener::SELECTED_INDEX | cTabbedPaneListener::SELECTED_INDEX_MODIFIABLE,
     [](cTabbedPane* p, cNumber<int>*) { p->getSelectedIndex()->set(3); }, {"modifying", "changed"}},
    {"replaced", cTabbedPaneListener::SELECTED_INDEX,
     [](cTabbedPane* p, cNumber<int>* n) { p->setSelectedIndex(n); }, {"changed"}},
    {"replaced, modifiable only", cTabbedPaneListener::SELECTED_INDEX_MODIFIABLE,
     [](cTabbedPane* p, cNumber<int>* n) { p->setSelectedIndex(n); }, {}},
    {"the new number", cTabbedPaneListener::SELECTED_INDEX | cTabbedPaneListener::SELECTED_INDEX_MODIFIABLE,
     [](cTabbedPane* p, cNumber<int>* n) {
         p->setSelectedIndex(n);
         n->set(5);
     },
     {"changed", "modifying", "changed"}},
    {"the old number after a replacement", cTabbedPaneListener::SELECTED_INDEX,
     [](cTabbedPane* p, cNumber<int>* n) {
         tPointer<cNumber<int>> old(p->getSelectedIndex());
         p->setSelectedIndex(n);
         old->set(7);
     },
     {"changed"}},
    {"no bits", 0, [](cTabbedPane* p, cNumber<int>* n) { p->setSelectedIndex(n); }, {}},
};

class TabbedPaneListenerTest : public changeRecord::cChangeTest
{
};

} // namespace

TEST_F(TabbedPaneListenerTest, BitsRouteTheIndexAndItsReplacement)
{
    for (const sTabCase& c : TAB_CASES) {
        SCOPED_TRACE(c.name);
        tPointer<cTabbedPane> pane(new cTabbedPane());
        tPointer<cTabLog> adaptor(new cTabLog());
        adaptor->setSelectedIndexListenerEnabled((c.bits & cTabbedPaneListener::SELECTED_INDEX) != 0);
        adaptor->setSelectedIndexModifiableListenerEnabled((c.bits & cTabbedPaneListener::SELECTED_INDEX_MODIFIABLE) != 0);
        adaptor->setTabbedPane(pane.get());
        tPointer<cNumber<int>> replacement(new cNumber<int>(2));
        c.change(pane.get(), replacement.get());
        EXPECT_EQ(adaptor->names, c.expected);
    }
}

TEST_F(TabbedPaneListenerTest, ThePaneFollowedAlreadyAndADestroyedPaneAreHandled)
{
    tPointer<cTabbedPane> pane(new cTabbedPane());
    tPointer<cTabLog> adaptor(new cTabLog());
    adaptor->setSelectedIndexListenerEnabled(true);
    adaptor->setTabbedPane(pane.get());
    adaptor->setTabbedPane(pane.get());
    pane->getSelectedIndex()->set(1);
    EXPECT_EQ(adaptor->names, (Log{"changed"}));
    EXPECT_TRUE(adaptor->isSelectedIndexListenerEnabled());
    EXPECT_FALSE(adaptor->isSelectedIndexModifiableListenerEnabled());
    pane = nullptr;
    manager->recyclePool();
    EXPECT_EQ(adaptor->getTabbedPane(), nullptr);
}
