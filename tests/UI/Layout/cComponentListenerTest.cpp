/*
 * Checks that a component listener passes on a component's changes for the bits switched on, and
 * that its subscriptions stay right when values are replaced or objects go away. A logging
 * listener is attached with setComponent, a bit is enabled, a property is changed, and the log of
 * callback names is compared as a whole, so a callback too many fails just as a missing one does.
 * A table drives the single bits. The later tests cover replaced booleans, bounds and fonts,
 * vetoes, and the destruction of either side, where the pool is recycled before the last pointer
 * is dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/support/ChangeRecorder.h"
#include "UI/Component/cComponent.h"
#include "UI/Layout/cComponentListener.h"
#include "UI/support/CallbackLog.h"

using zebCore::cBoolean;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cComponent;
using zebUI::cComponentListener;
using zebUI::cFont;
using Log = std::vector<std::string>;
using Event = zebCore::cPropertyChangeEvent;
using Modifiable = zebCore::cModifiableChangeEvent;

// Apart from the helpers of the test files compiled with this one.
namespace componentListenerTestFile {
namespace {

// A top-level component without a peer: its effective visibility is its own.
class cListenedLeaf : public cComponent
{
public:
    cListenedLeaf()
        : cComponent(true)
    {
    }
};

// Logs every callback by name; vetoable callbacks answer `veto`.
class cComponentLog : public cComponentListener, public uiTest::sCallbackLog
{
public:
    // The argument is left unread: in these tests the callback arrives while the component is
    // being destroyed.
    void componentReleased(zebCore::cObject*) override { add("componentReleased"); }
    void fontChanged() override { add("fontChanged"); }
    void boldChanged(Event*) override { add("boldChanged"); }
    void locationChanged(Event*) override { add("locationChanged"); }
    // Modifiable callbacks answer through ask and vetoable ones through veto. Both leave the given
    // name in the log, so a refused change is still visible in the expected lists.
    bool locationModifiableChange(Modifiable*) override { return ask("locationModifiableChange"); }
    void maximumSizeChanged(Event*) override { add("maximumSizeChanged"); }
    bool maximumSizeModifiableChange(Modifiable*) override { return ask("maximumSizeModifiableChange"); }
    void minimumSizeChanged(Event*) override { add("minimumSizeChanged"); }
    bool minimumSizeModifiableChange(Modifiable*) override { return ask("minimumSizeModifiableChange"); }
    void preferredSizeChanged(Event*) override { add("preferredSizeChanged"); }
    bool preferredSizeModifiableChange(Modifiable*) override { return ask("preferredSizeModifiableChange"); }
    // The font's size and the bounds' size arrive at this same callback, so the event is examined
    // to log them under different names. Without the prefix a test could not tell which of the two
    // subscriptions had fired.
    void sizeChanged(Event* event) override { add(isFontEvent(event) ? "font sizeChanged" : "sizeChanged"); }
    bool sizeModifiableChange(Modifiable*) override { return ask("sizeModifiableChange"); }
    void boundsAdjustingChanged(Event*) override { add("boundsAdjustingChanged"); }
    void contextMenuDisplayedChanged(Event*) override { add("contextMenuDisplayedChanged"); }
    bool contextMenuDisplayedVetoableChange(Event*) override { return veto("contextMenuDisplayedVetoableChange"); }
    // Cancel callbacks log a shortened name, without the words VetoableChange. Expected lists must
    // use that form, such as enabledCancelled.
    void contextMenuDisplayedVetoableChangeCancelled(Event*) override { add("contextMenuDisplayedCancelled"); }
    void constraintChanged(Event*) override { add("constraintChanged"); }
    void displayableChanged(Event*) override { add("displayableChanged"); }
    bool displayableVetoableChange(Event*) override { return veto("displayableVetoableChange"); }
    void displayableVetoableChangeCancelled(Event*) override { add("displayableCancelled"); }
    void enabledChanged(Event*) override { add("enabledChanged"); }
    bool enabledVetoableChange(Event*) override { return veto("enabledVetoableChange"); }
    void enabledVetoableChangeCancelled(Event*) override { add("enabledCancelled"); }
    void mouseCursorChanged(Event*) override { add("mouseCursorChanged"); }
    bool mouseCursorModifiableChange(Modifiable*) override { return ask("mouseCursorModifiableChange"); }
    void parentChanged(Event*) override { add("parentChanged"); }
    void toolTipTextChanged(Event*) override { add("toolTipTextChanged"); }
    bool toolTipTextModifiableChange(Modifiable*) override { return ask("toolTipTextModifiableChange"); }
    void visibleChanged(Event*) override { add("visibleChanged"); }
    bool visibleVetoableChange(Event*) override { return veto("visibleVetoableChange"); }
    void visibleVetoableChangeCancelled(Event*) override { add("visibleCancelled"); }
    void effectiveVisibleChanged(Event*) override { add("effectiveVisibleChanged"); }
    void rotationChanged(Event*) override { add("rotationChanged"); }

};

// Each test starts with a fresh pair that is not attached yet and has no bit on, so it can choose
// whether the bits or the component come first. Both orders are used below.
class ComponentListenerTest : public changeRecord::cChangeTest
{
protected:

    tPointer<cListenedLeaf> component{new cListenedLeaf()};
    tPointer<cComponentLog> adaptor{new cComponentLog()};
};

// One row of the routing table: switch on a single bit, make one change, compare the complete log.
struct sBitCase
{
    const char* name;
    // A pointer to the member setter, so that one loop can switch on a different bit for each row.
    // The setters take their flag by const reference, and the type here has to match that exactly.
    void (cComponentListener::*enable)(const bool&);
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    void (*change)(cComponent*);
    // The entire log in call order. An empty list means that the change must not reach the
    // listener at all.
    Log expected;
};

// Hands over width and height in one call. The size rows expect a single callback for a change of
// both values, so the two must not be set one after the other.
void setSize(zebMath::cDimension2<int>* size, int w, int h)
{
    const int values[2] = {w, h};
    size->setValues(values, 2);
}

// Every change has to differ from the starting value, since setting an equal value reports
// nothing: displayable starts false and is set to true, enabled and visible start true and are set
// to false. Visible and effective visible share one change and differ in the bit alone. A single
// setBounds gives two boundsAdjustingChanged entries, as the flag goes on and then off again. The
// rows named "replaced" swap the whole property object for one with another value, which counts as
// a change of the property; swapped bounds are the exception and stay silent.
const sBitCase BIT_CASES[] = {
    {"displayable", &cComponentListener::setDisplayableListenerEnabled,
     [](cComponent* c) { c->getDisplayable()->set(true); }, {"displayableChanged"}},
    {"displayable veto", &cComponentListener::setDisplayableVetoListenerEnabled,
     [](cComponent* c) { c->getDisplayable()->set(true); }, {"displayableVetoableChange"}},
    {"enabled", &cComponentListener::setEnabledListenerEnabled, [](cComponent* c) { c->getEnabled()->set(false); },
     {"enabledChanged"}},
    {"enabled veto", &cComponentListener::setEnabledVetoListenerEnabled,
     [](cComponent* c) { c->getEnabled()->set(false); }, {"enabledVetoableChange"}},
    {"mouse cursor", &cComponentListener::setMouseCursorListenerEnabled,
     [](cComponent* c) { c->setMouseCursor(zebUI::cMouseCursorType::IBEAM.get()); }, {"mouseCursorChanged"}},
    {"mouse cursor modifiable is never called", &cComponentListener::setMouseCursorModifiableListenerEnabled,
     [](cComponent* c) { c->setMouseCursor(zebUI::cMouseCursorType::IBEAM.get()); }, {}},
    {"parent", &cComponentListener::setParentListenerEnabled, [](cComponent* c) { c->setParent(nullptr); },
     {"parentChanged"}},
    {"tool tip text", &cComponentListener::setToolTipTextListenerEnabled,
     [](cComponent* c) { c->getToolTipText()->set(cString("tip")); }, {"toolTipTextChanged"}},
    {"tool tip text modifiable", &cComponentListener::setToolTipTextModifiableListenerEnabled,
     [](cComponent* c) { c->getToolTipText()->set(cString("tip")); }, {"toolTipTextModifiableChange"}},
    {"visible", &cComponentListener::setVisibleListenerEnabled, [](cComponent* c) { c->getVisible()->set(false); },
     {"visibleChanged"}},
    {"visible veto", &cComponentListener::setVisibleVetoListenerEnabled,
     [](cComponent* c) { c->getVisible()->set(false); }, {"visibleVetoableChange"}},
    {"effective visible", &cComponentListener::setEffectiveVisibleListenerEnabled,
     [](cComponent* c) { c->getVisible()->set(false); }, {"effectiveVisibleChanged"}},
    {"constraint", &cComponentListener::setConstraintListenerEnabled,
     [](cComponent* c) { c->setConstraint(new cString("north")); }, {"constraintChanged"}},
    {"context menu displayed", &cComponentListener::setContextMenuDisplayedListenerEnabled,
     [](cComponent* c) { c->getContextMenuDisplayed()->set(true); }, {"contextMenuDisplayedChanged"}},
    {"context menu displayed veto", &cComponentListener::setContextMenuDisplayedVetoListenerEnabled,
     [](cComponent* c) { c->getContextMenuDisplayed()->set(true); }, {"contextMenuDisplayedVetoableChange"}},
    {"rotation", &cComponentListener::setRotationListenerEnabled,
     [](cComponent* c) { c->setRotation(zebUI::cNinetyDegreeRotation::NINETY_DEGREES.get()); }, {"rotationChanged"}},
    {"location", &cComponentListener::setLocationListenerEnabled,
     [](cComponent* c) { c->getBounds()->setBounds(5, 6, 0, 0); }, {"locationChanged"}},
    {"location modifiable", &cComponentListener::setLocationModifiableListenerEnabled,
     [](cComponent* c) { c->getBounds()->setBounds(5, 6, 0, 0); }, {"locationModifiableChange"}},
    {"size", &cComponentListener::setSizeListenerEnabled, [](cComponent* c) { c->getBounds()->setBounds(0, 0, 7, 8); },
     {"sizeChanged"}},
    {"size modifiable", &cComponentListener::setSizeModifiableListenerEnabled,
     [](cComponent* c) { c->getBounds()->setBounds(0, 0, 7, 8); }, {"sizeModifiableChange"}},
    {"bounds adjusting", &cComponentListener::setBoundsAdjustingListenerEnabled,
     [](cComponent* c) { c->getBounds()->setBounds(1, 2, 3, 4); }, {"boundsAdjustingChanged", "boundsAdjustingChanged"}},
    {"maximum size", &cComponentListener::setMaximumSizeListenerEnabled,
     [](cComponent* c) { setSize(c->getBounds()->getMaximumSize(), 50, 60); }, {"maximumSizeChanged"}},
    {"maximum size modifiable", &cComponentListener::setMaximumSizeModifiableListenerEnabled,
     [](cComponent* c) { setSize(c->getBounds()->getMaximumSize(), 50, 60); }, {"maximumSizeModifiableChange"}},
    {"minimum size", &cComponentListener::setMinimumSizeListenerEnabled,
     [](cComponent* c) { setSize(c->getBounds()->getMinimumSize(), 5, 6); }, {"minimumSizeChanged"}},
    {"minimum size modifiable", &cComponentListener::setMinimumSizeModifiableListenerEnabled,
     [](cComponent* c) { setSize(c->getBounds()->getMinimumSize(), 5, 6); }, {"minimumSizeModifiableChange"}},
    {"preferred size", &cComponentListener::setPreferredSizeListenerEnabled,
     [](cComponent* c) { setSize(c->getBounds()->getPreferredSize(), 20, 30); }, {"preferredSizeChanged"}},
    {"preferred size modifiable", &cComponentListener::setPreferredSizeModifiableListenerEnabled,
     [](cComponent* c) { setSize(c->getBounds()->getPreferredSize(), 20, 30); }, {"preferredSizeModifiableChange"}},
    {"replaced displayable", &cComponentListener::setDisplayableListenerEnabled,
     [](cComponent* c) { c->setDisplayable(new cBoolean(true)); }, {"displayableChanged"}},
    {"replaced enabled", &cComponentListener::setEnabledListenerEnabled,
     [](cComponent* c) { c->setEnabled(new cBoolean(false)); }, {"enabledChanged"}},
    {"replaced tool tip text", &cComponentListener::setToolTipTextListenerEnabled,
     [](cComponent* c) { c->setToolTipText(new cString("other")); }, {"toolTipTextChanged"}},
    {"replaced context menu displayed", &cComponentListener::setContextMenuDisplayedListenerEnabled,
     [](cComponent* c) { c->setContextMenuDisplayed(new cBoolean(true)); }, {"contextMenuDisplayedChanged"}},
    {"replaced bounds report nothing themselves", &cComponentListener::setLocationListenerEnabled,
     [](cComponent* c) { c->setBounds(new zebMath::cBoundedRectangle<int>()); }, {}},
    {"another property than the bit's", &cComponentListener::setEnabledListenerEnabled,
     [](cComponent* c) { c->getVisible()->set(false); }, {}},
};

} // namespace

// Runs the table with exactly one bit on per row, which also shows that the other properties
// touched by the same change stay out of the log.
TEST_F(ComponentListenerTest, EachBitRoutesItsProperty)
{
    for (const sBitCase& c : BIT_CASES) {
        SCOPED_TRACE(c.name);
        // A new pair for every row: bits left on or values changed by an earlier row would
        // otherwise end up in the next row's log.
        tPointer<cListenedLeaf> leaf(new cListenedLeaf());
        tPointer<cComponentLog> a(new cComponentLog());
        // Attached before the bit is switched on, so the setter itself has to subscribe to the
        // component it already has.
        a->setComponent(leaf.get());
        (a.get()->*c.enable)(true);
        c.change(leaf.get());
        EXPECT_EQ(a->names, c.expected);
    }
}

TEST_F(ComponentListenerTest, ANewListenerReportsNothingUntilABitIsOnAndBitsActAtOnce)
{
    // Three different properties change while all bits are off; being attached is not enough to be
    // told anything.
    adaptor->setComponent(component.get());
    component->getVisible()->set(false);
    component->getBounds()->setBounds(1, 2, 3, 4);
    component->setConstraint(new cString("x"));
    EXPECT_TRUE(adaptor->names.empty());

    adaptor->setVisibleListenerEnabled(true);
    // Switching on a bit that is already on must not subscribe a second time. If it did, the next
    // change would log visibleChanged twice.
    adaptor->setVisibleListenerEnabled(true);
    // A real change, because visible was set to false above while the bit was still off.
    component->getVisible()->set(true);
    EXPECT_EQ(adaptor->names, (Log{"visibleChanged"}));

    adaptor->setVisibleListenerEnabled(false);
    // Again a real change, from true to false, so the unchanged log comes from the bit being off
    // and not from an equal value.
    component->getVisible()->set(false);
    EXPECT_EQ(adaptor->names, (Log{"visibleChanged"}));
}

// The replacement is reported as one visibleChanged, and the subscriptions move from the old
// boolean to the new one.
TEST_F(ComponentListenerTest, AReplacedVisibleBooleanIsToldOnceAndTheOldOneIsLeft)
{
    adaptor->setComponent(component.get());
    adaptor->setVisibleListenerEnabled(true);
    adaptor->setVisibleVetoListenerEnabled(true);
    // Keeps the old boolean alive after the component lets go of it, so that its listeners can
    // still be examined.
    tPointer<cBoolean> old(component->getVisible());
    // The value goes from true to false by replacement. The veto bit is on as well, yet the log
    // shows no veto question: a replacement is reported, not asked about.
    component->setVisible(new cBoolean(false));
    EXPECT_EQ(adaptor->names, (Log{"visibleChanged"}));
    EXPECT_FALSE(old->hasPropertyChangeListeners());
    EXPECT_FALSE(old->hasVetoableChangeListeners());

    adaptor->names.clear();
    // The old boolean still holds true, so this is a genuine change that the listener must not
    // hear.
    old->set(false);
    EXPECT_TRUE(adaptor->names.empty());
    // The new boolean has both subscriptions: the veto question comes first, and the change is
    // reported once it is accepted.
    component->getVisible()->set(true);
    EXPECT_EQ(adaptor->names, (Log{"visibleVetoableChange", "visibleChanged"}));
}

// Unlike a replaced boolean, replaced bounds report nothing at the moment of the swap; what counts
// is that later changes are heard from the new rectangle and no longer from the old.
TEST_F(ComponentListenerTest, ReplacedBoundsAreFollowedForLaterChanges)
{
    adaptor->setComponent(component.get());
    adaptor->setLocationListenerEnabled(true);
    tPointer<zebMath::cBoundedRectangle<int>> old(component->getBounds());
    component->setBounds(new zebMath::cBoundedRectangle<int>());
    EXPECT_TRUE(adaptor->names.empty());
    // Moves the old rectangle, which the pointer above keeps alive, to show that its subscription
    // is gone.
    old->setBounds(9, 9, 0, 0);
    EXPECT_TRUE(adaptor->names.empty());
    component->getBounds()->setBounds(3, 4, 0, 0);
    EXPECT_EQ(adaptor->names, (Log{"locationChanged"}));
}

TEST_F(ComponentListenerTest, TheFontIsFollowedThroughTheFontAdaptorAndItsReplacementIsToldOnce)
{
    component->setFont(new cFont("Serif", 12));
    // The bits are set before the component here, so setComponent has to apply them when it
    // attaches, to the font as well as to the bounds.
    adaptor->setBoldListenerEnabled(true);
    // The qualified name is needed: a plain setSizeListenerEnabled picks the component listener's
    // own setter, which is for the bounds' size. The two bits are separate, and both are switched
    // on.
    adaptor->cFontListener::setSizeListenerEnabled(true);
    adaptor->setSizeListenerEnabled(true);
    adaptor->setComponent(component.get());
    EXPECT_EQ(adaptor->getFont(), component->getFont());
    // Taking over the font during attachment is not a font change and must not be logged as one.
    EXPECT_TRUE(adaptor->names.empty());

    tPointer<cFont> old(component->getFont());
    // The size goes from 12 to 10 with this swap, but the log holds fontChanged alone; the
    // differences between the two fonts are not reported one by one.
    component->setFont(new cFont("Sans", 10));
    EXPECT_EQ(adaptor->names, (Log{"fontChanged"}));
    EXPECT_EQ(adaptor->getFont(), component->getFont());

    // One sizeChanged serves the font's size and the bounds' size.
    adaptor->names.clear();
    // The old font changes first. The single boldChanged expected below belongs to the new font,
    // so a subscription left on the old one would show up as a second entry.
    old->getBold()->set(true);
    component->getFont()->getBold()->set(true);
    component->getFont()->getSize()->set(14);
    component->getBounds()->setBounds(0, 0, 10, 10);
    EXPECT_EQ(adaptor->names, (Log{"boldChanged", "font sizeChanged", "sizeChanged"}));

    adaptor->names.clear();
    // Detaching from the component must also let go of its font, or the bold change below would
    // still be logged.
    adaptor->setComponent(nullptr);
    EXPECT_EQ(adaptor->getFont(), nullptr);
    component->getFont()->getBold()->set(false);
    EXPECT_TRUE(adaptor->names.empty());
}

// Two separate logs are in use: the recorders write to log, the listener under test to its own
// names.
TEST_F(ComponentListenerTest, AVetoRefusesTheChangeAndListenersAskedBeforeAreTold)
{
    changeRecord::cRecorder before(&log);
    // Added before the listener's veto bit is switched on, so the recorder is asked first and has
    // already agreed when the listener refuses.
    component->getDisplayable()->addVetoableChangeListener(&before);
    adaptor->setComponent(component.get());
    adaptor->setDisplayableVetoListenerEnabled(true);
    adaptor->setDisplayableListenerEnabled(true);
    adaptor->vetoes = true;
    // The refusal comes back as false from set, and the value stays false. The change bit is on
    // too, but displayableChanged does not appear.
    EXPECT_FALSE(component->getDisplayable()->set(true));
    EXPECT_FALSE(component->getDisplayable()->get());
    EXPECT_EQ(adaptor->names, (Log{"displayableVetoableChange"}));
    // An assertion, because the next line reads the second entry. The two entries are the question
    // and the cancellation that follows the refusal; the refusing listener itself gets no
    // cancellation.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].kind, "cancelled");
    // The recorder is a local object and the component outlives it, so it has to be taken off
    // before the test returns.
    component->getDisplayable()->removeVetoableChangeListener(&before);

    // Accepted here, refused by a later listener: told as cancelled.
    adaptor->vetoes = false;
    adaptor->names.clear();
    changeRecord::cRecorder after(&log);
    after.mVeto = true;
    adaptor->setEnabledVetoListenerEnabled(true);
    // Added after the enabled veto bit, which makes this recorder the later one to be asked. The
    // order of these two lines decides who gets the cancellation.
    component->getEnabled()->addVetoableChangeListener(&after);
    EXPECT_FALSE(component->getEnabled()->set(false));
    EXPECT_EQ(adaptor->names, (Log{"enabledVetoableChange", "enabledCancelled"}));
    component->getEnabled()->removeVetoableChangeListener(&after);
}

// The listener is the survivor here: it must notice the component's end, forget it, and leave the
// property objects that live on.
TEST_F(ComponentListenerTest, ADestroyedComponentIsReleasedAndLeftAndALaterDetachIsHarmless)
{
    adaptor->setEnabledListenerEnabled(true);
    adaptor->setLocationListenerEnabled(true);
    // These pointers keep the boolean and the rectangle alive beyond their component, so that
    // leftover subscriptions can be looked for.
    tPointer<cBoolean> enabled(component->getEnabled());
    tPointer<zebMath::cBoundedRectangle<int>> bounds(component->getBounds());
    adaptor->setComponent(component.get());
    // The pool is emptied first so that it holds no reference; the assignment below then drops the
    // last one and destroys the component.
    manager->recyclePool();
    component = nullptr;
    EXPECT_EQ(adaptor->names, (Log{"componentReleased"}));
    EXPECT_EQ(adaptor->getComponent(), nullptr);
    EXPECT_FALSE(enabled->hasChangeListeners());
    // A second detach with nothing attached: it must neither fail nor log componentReleased again.
    adaptor->setComponent(nullptr);
    // The location bit is still on, so silence here shows that the surviving rectangle was really
    // left.
    bounds->setBounds(3, 3, 0, 0);
    EXPECT_EQ(adaptor->names, (Log{"componentReleased"}));
}

// The reverse case: the listener goes first, and the component must not keep subscriptions that
// lead to a destroyed object.
TEST_F(ComponentListenerTest, ADestroyedListenerLeavesTheComponentWithoutItsSubscriptions)
{
    tPointer<cListenedLeaf> plain(new cListenedLeaf());
    // Taken before attaching, because the component may have property listeners of its own. The
    // check at the end compares with this value instead of expecting none.
    const bool componentListened = plain->hasPropertyChangeListeners();
    adaptor->setComponent(plain.get());
    adaptor->setDisplayableListenerEnabled(true);
    adaptor->setDisplayableVetoListenerEnabled(true);
    adaptor->setToolTipTextModifiableListenerEnabled(true);
    adaptor->setSizeListenerEnabled(true);
    manager->recyclePool();
    adaptor = nullptr;
    EXPECT_EQ(plain->hasPropertyChangeListeners(), componentListened);
    EXPECT_FALSE(plain->getDisplayable()->hasChangeListeners());
    EXPECT_FALSE(plain->getToolTipText()->hasChangeListeners());
    // With a veto subscription left behind this would call into the destroyed listener; instead
    // the change goes through.
    EXPECT_TRUE(plain->getDisplayable()->set(true));
}

}  // namespace componentListenerTestFile
