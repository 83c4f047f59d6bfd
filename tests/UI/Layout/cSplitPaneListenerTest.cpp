#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/support/ChangeRecorder.h"
#include "UI/Layout/cNativeSplitPane.h"
#include "UI/Layout/cSplitPane.h"
#include "UI/Layout/cSplitPaneListener.h"
#include "UI/Layout/cSplitPaneLocation.h"
#include "UI/support/CallbackLog.h"

using zebCore::cNumber;
using zebTypes::tPointer;
using zebUI::cOrientationType;
using zebUI::cSplitPane;
using zebUI::cSplitPaneListener;
using Log = std::vector<std::string>;
using Event = zebCore::cPropertyChangeEvent;
using Modifiable = zebCore::cModifiableChangeEvent;

namespace {

class cSplitLog : public cSplitPaneListener, public uiTest::sCallbackLog
{
public:
    void dividerLocationChanged(Event*) override { add("location"); }
    bool dividerLocationModifiableChange(Modifiable* event) override
    {
        add("location modifiable");
        if (!hold)
            return false;
        // Keeps the value the number has (and says so only when that changed the proposal).
        auto* proposed = dynamic_cast<cNumber<int>*>(event->getNewValue());
        const int kept = dynamic_cast<const cNumber<int>*>(event->getOldValue())->get();
        if (proposed->get() == kept)
            return false;
        proposed->set(kept);
        return true;
    }
    void dividerPositionChanged(Event*) override { add("position"); }
    bool dividerPositionModifiableChange(Modifiable*) override { return ask("position modifiable"); }
    void dividerThicknessChanged(Event*) override { add("thickness"); }
    void orientationChanged(Event*) override { add("orientation"); }
    bool hold = false;
};

// A split pane that writes down its own callbacks before doing its work.
class cLoggedPane : public cSplitPane
{
public:
    void dividerLocationChanged(Event* event) override
    {
        calls.push_back(event->getSource() == getDividerLocation() ? "value" : "replaced");
        cSplitPane::dividerLocationChanged(event);
    }
    Log calls;
};

class SplitPaneListenerTest : public changeRecord::cChangeTest
{
protected:
    tPointer<cSplitPane> pane{new cSplitPane()};
    tPointer<cSplitLog> adaptor{new cSplitLog()};
};

struct sSplitBitCase
{
    const char* name;
    void (cSplitPaneListener::*enable)(const bool&);
    void (*change)(cSplitPane*);
    Log expected;
};

const sSplitBitCase SPLIT_BIT_CASES[] = {
    {"location", &cSplitPaneListener::setDividerLocationListenerEnabled,
     [](cSplitPane* p) { p->getDividerLocation()->set(20); }, {"location"}},
    {"location modifiable", &cSplitPaneListener::setDividerLocationModifiableListenerEnabled,
     [](cSplitPane* p) { p->getDividerLocation()->set(20); }, {"location modifiable"}},
    {"position", &cSplitPaneListener::setDividerPositionListenerEnabled,
     [](cSplitPane* p) { p->getDividerPosition()->set(0.25f); }, {"position"}},
    {"position modifiable", &cSplitPaneListener::setDividerPositionModifiableListenerEnabled,
     [](cSplitPane* p) { p->getDividerPosition()->set(0.25f); }, {"position modifiable"}},
    {"thickness", &cSplitPaneListener::setDividerThicknessListenerEnabled,
     [](cSplitPane* p) { p->getDividerThickness()->set(4); }, {"thickness"}},
    {"orientation", &cSplitPaneListener::setOrientationListenerEnabled,
     [](cSplitPane* p) { p->setOrientation(cOrientationType::VERTICAL.get()); }, {"orientation"}},
    {"replaced location", &cSplitPaneListener::setDividerLocationListenerEnabled,
     [](cSplitPane* p) { p->setDividerLocation(new cNumber<int>(0)); }, {"location"}},
    {"replaced location, modifiable bit only", &cSplitPaneListener::setDividerLocationModifiableListenerEnabled,
     [](cSplitPane* p) { p->setDividerLocation(new cNumber<int>(0)); }, {}},
    {"replaced position", &cSplitPaneListener::setDividerPositionListenerEnabled,
     [](cSplitPane* p) { p->setDividerPosition(new cNumber<float>(0.5f)); }, {"position"}},
    {"another value than the bit's", &cSplitPaneListener::setOrientationListenerEnabled,
     [](cSplitPane* p) { p->getDividerPosition()->set(0.25f); }, {}},
};

} // namespace

TEST_F(SplitPaneListenerTest, EachBitRoutesItsValueAndItsReplacement)
{
    for (const sSplitBitCase& c : SPLIT_BIT_CASES) {
        SCOPED_TRACE(c.name);
        tPointer<cSplitPane> p(new cSplitPane());
        p->getBounds()->setBounds(0, 0, 100, 100);
        tPointer<cSplitLog> a(new cSplitLog());
        a->setSplitPane(p.get());
        (a.get()->*c.enable)(true);
        c.change(p.get());
        EXPECT_EQ(a->names, c.expected);
        // Switched off again, the same change is no longer reported.
        a->names.clear();
        (a.get()->*c.enable)(false);
        c.change(p.get());
        EXPECT_TRUE(a->names.empty());
    }
}

TEST_F(SplitPaneListenerTest, ThePaneHearsItsOwnNumberAndItsReplacement)
{
    tPointer<cLoggedPane> logged(new cLoggedPane());
    logged->getBounds()->setBounds(0, 0, 100, 100);
    logged->calls.clear();
    logged->getDividerLocation()->set(20);
    tPointer<cNumber<int>> next(new cNumber<int>(30));
    logged->setDividerLocation(next.get());
    EXPECT_EQ(logged->calls, (Log{"value", "replaced"}));
    // The old number is no longer followed.
    EXPECT_EQ(logged->getDividerLocation(), next.get());
}

TEST_F(SplitPaneListenerTest, ThicknessIsFollowedOnlyAsItWasWhenAttached)
{
    // No peer when attached: bit 4 subscribes nothing, and a later peer is not followed.
    pane->setNativeComponent(nullptr);
    adaptor->setDividerThicknessListenerEnabled(true);
    adaptor->setSplitPane(pane.get());
    pane->setNativeComponent(new zebUI::cNativeSplitPane(pane.get()));
    pane->getDividerThickness()->set(3);
    EXPECT_TRUE(adaptor->names.empty());
    adaptor->setDividerThicknessListenerEnabled(false);
    adaptor->setDividerThicknessListenerEnabled(true);
    pane->getDividerThickness()->set(4);
    EXPECT_EQ(adaptor->names, (Log{"thickness"}));
}

TEST_F(SplitPaneListenerTest, AModifiableAnswerOfTrueTellsTheNumberItWasAltered)
{
    adaptor->setDividerLocationModifiableListenerEnabled(true);
    adaptor->setSplitPane(pane.get());
    pane->getBounds()->setBounds(0, 0, 100, 100);
    ASSERT_EQ(pane->getDividerLocation()->get(), 50);
    EXPECT_TRUE(pane->getDividerLocation()->set(30));
    adaptor->hold = true;
    EXPECT_FALSE(pane->getDividerLocation()->set(20));
    EXPECT_EQ(pane->getDividerLocation()->get(), 30);
    // Re-targeting to the pane followed already changes nothing; a destroyed pane is let go.
    adaptor->setSplitPane(pane.get());
    EXPECT_EQ(adaptor->getSplitPane(), pane.get());
    pane = nullptr;
    manager->recyclePool();
    EXPECT_EQ(adaptor->getSplitPane(), nullptr);
}

TEST_F(SplitPaneListenerTest, LocationsAreListedBottomRightFirst)
{
    const auto* values = zebUI::cSplitPaneLocation::getValues();
    ASSERT_EQ(values->getCount(), 2);
    EXPECT_EQ(values->get(0)->toString().toStdString(), "bottom right");
    EXPECT_EQ(values->get(1)->toString().toStdString(), "top left");
}
