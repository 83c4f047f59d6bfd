/*
 * Checks how a mouse controller filters a component's mouse and motion events and hands them to
 * its handlers. The fixture attaches a probe to both producers of one view; a test then sets
 * filters, fires events and compares the probe's log with the expected calls. The event type
 * filter decides which producer is listened to at all, and the button and key filters split what
 * is heard into handled and rejected. The remaining tests cover listener order, mouse capture, the
 * reset trigger and the announcing of changes.
 */
#include <gtest/gtest.h>

#include "Core/support/ChangeRecorder.h"
#include "UI/Tools/cMouseController.h"
#include "UI/support/ToolTestSupport.h"

using namespace toolTest;
using namespace zebUI;

namespace {

// Logs "<handler> <type> <x>,<y>" for every event it is handed or refuses.
class cProbeController : public cMouseController
{
public:
    explicit cProbeController(bool ignoreEnabled = false)
        : cMouseController(ignoreEnabled)
    {
    }
    void handleMouseEvent(cMouseEvent* e) override { add("mouse", e); }
    void handleMouseMotionEvent(cMouseEvent* e) override { add("motion", e); }
    void mouseEventRejected(cMouseEvent* e) override { add("rejected", e); }
    void mouseMotionEventRejected(cMouseEvent* e) override { add("motion rejected", e); }
    // Logs the question before answering it, so the log shows that a veto was asked for even when
    // no reset follows.
    bool vetoReset(const zebMath::cPoint2<int>*) override
    {
        log.push_back("veto?");
        return vetoes;
    }
    void reset(const zebMath::cPoint2<int>*) override { log.push_back("reset"); }

    std::vector<std::string> log;
    bool vetoes = false;

private:
    // Reads the location at the moment of the call, so the log holds the coordinates the handler
    // was shown, whichever of the event's two locations they came from.
    void add(const char* what, const cMouseEvent* e)
    {
        log.push_back(std::string(what) + " " + e->getType()->getName()->toStdString() + " " +
                      std::to_string(e->getLocation()->x) + "," + std::to_string(e->getLocation()->y));
    }
};

// Consumes every event it hears, so that only listeners before it hear them.
class cConsumer : public cMouseEventListener, public cMouseMotionEventListener
{
public:
    const zebCore::cClass* getClass() const override { return cMouseEventListener::getClass(); }
    void mouseEventOccurred(cMouseEvent* e) override { e->consume(); }
    void mouseMotionEventOccurred(cMouseEvent* e) override { e->consume(); }
};

class MouseControllerTest : public ::testing::Test
{
protected:
    // Every test starts with the controller listening to both producers of the view, not placed
    // first.
    void SetUp() override
    {
        controller->setMouseEventProducer(view.get(), false);
        controller->setMouseMotionEventProducer(view.get(), false);
    }
    // Sends the event through the producer its type belongs to, as the component does not choose
    // by itself. The location before the rotation is the same pair swapped: x 10 and y 20 become
    // 20,10, so the log tells which of the two was used. Control and command are not pressed in
    // any event made here.
    void fire(const cMouseEventType* type, int x = 1, int y = 2, bool alt = false, bool shift = false,
              const cMouseButtonType* button = cMouseButtonType::LEFT.get())
    {
        cMouseEvent* e = mouseEvent(view.get(), type, x, y, y, x, button, alt, false, shift, false);
        if (cMouseEventType::isMotionEventType(type))
            view->fireMouseMotionEvent(e);
        else
            view->fireMouseEvent(e);
    }
    // Writes one place each for alt, command, control and shift, with "-" for a key that is up;
    // alt and shift together give "a--s".
    std::string modifiers() const
    {
        return std::string(controller->getAltDown()->get() ? "a" : "-") +
               (controller->getCommandDown()->get() ? "c" : "-") + (controller->getControlDown()->get() ? "t" : "-") +
               (controller->getShiftDown()->get() ? "s" : "-");
    }

    tPointer<cComponent> view{new cComponent(false)};
    tPointer<cProbeController> controller{new cProbeController()};
};

} // namespace

TEST_F(MouseControllerTest, TheEventTypeFilterChoosesTheProducerThatDeliversIt)
{
    struct sCase
    {
        const cMouseEventType* filter;
        bool mouse;
        bool motion;
    };
    // The first four types arrive through the motion producer and the last four through the mouse
    // producer, so the step from exited to clicked makes the controller change sides.
    const sCase cases[] = {
        {cMouseEventType::DRAGGED.get(), false, true},  {cMouseEventType::MOVED.get(), false, true},
        {cMouseEventType::ENTERED.get(), false, true},  {cMouseEventType::EXITED.get(), false, true},
        {cMouseEventType::CLICKED.get(), true, false},  {cMouseEventType::PRESSED.get(), true, false},
        {cMouseEventType::SCROLL.get(), true, false},   {cMouseEventType::PRESSED_AND_HELD.get(), true, false},
    };
    for (const sCase& c : cases) {
        // Setting the filter moves the registration at once. The controller is the view's only
        // listener, so asking the view whether it has any shows where the controller is
        // registered.
        controller->setMouseEventType(c.filter);
        EXPECT_EQ(view->hasMouseEventListeners(), c.mouse) << c.filter->getName()->toStdString();
        EXPECT_EQ(view->hasMouseMotionEventListeners(), c.motion) << c.filter->getName()->toStdString();
    }
    // Null is refused: the last filter stays.
    controller->setMouseEventType(nullptr);
    EXPECT_EQ(controller->getMouseEventType(), cMouseEventType::PRESSED_AND_HELD.get());
}

TEST_F(MouseControllerTest, EventsOfTheOtherProducerReachNeitherHandlerNorRejection)
{
    controller->setMouseEventType(cMouseEventType::DRAGGED.get());
    // A press comes from the mouse producer, which the controller has left under this filter, so
    // it is not even rejected.
    fire(cMouseEventType::PRESSED.get());
    EXPECT_TRUE(controller->log.empty());
    fire(cMouseEventType::MOVED.get()); // the motion producer's, refused by the filter
    fire(cMouseEventType::DRAGGED.get());
    EXPECT_EQ(controller->log, (std::vector<std::string>{"motion rejected moved 1,2", "motion dragged 1,2"}));

    controller->log.clear();
    controller->setMouseEventType(cMouseEventType::CLICKED.get());
    // Neither motion event leaves a trace, as the controller now listens to the mouse producer
    // only. The press that follows comes from that producer and is therefore rejected, and the
    // click is handled.
    fire(cMouseEventType::MOVED.get());
    fire(cMouseEventType::DRAGGED.get());
    fire(cMouseEventType::PRESSED.get());
    fire(cMouseEventType::CLICKED.get());
    EXPECT_EQ(controller->log, (std::vector<std::string>{"rejected pressed 1,2", "mouse clicked 1,2"}));
}

TEST_F(MouseControllerTest, TheKeyConstraintWantsExactlyItsModifiers)
{
    // Only shift is wanted. Shift alone passes, alt with shift has one key too many and no key has
    // one too few, so the log shows one handled press and two rejected ones.
    tPointer<cKeyCombination> shift(new cKeyCombination(false, false, true, false));
    EXPECT_TRUE(controller->setKeyConstraint(shift.get()));
    fire(cMouseEventType::PRESSED.get(), 1, 2, false, true);
    fire(cMouseEventType::PRESSED.get(), 1, 2, true, true);
    fire(cMouseEventType::PRESSED.get(), 1, 2, false, false);
    EXPECT_EQ(controller->log,
              (std::vector<std::string>{"mouse pressed 1,2", "rejected pressed 1,2", "rejected pressed 1,2"}));
}

TEST_F(MouseControllerTest, ModifiersFollowEveryEventHeardWhileEnabled)
{
    // The events use the left button unless told otherwise, so the next press fails this filter.
    controller->setMouseButtonType(cMouseButtonType::RIGHT.get());
    fire(cMouseEventType::PRESSED.get(), 1, 2, true, true); // refused by the button, still read
    EXPECT_EQ(controller->log, (std::vector<std::string>{"rejected pressed 1,2"}));
    EXPECT_EQ(modifiers(), "a--s");
    controller->getEnabled()->set(false);
    // This press has the right button and no modifiers. Had the disabled controller read it, the
    // state would have become "----"; instead it keeps the last one it heard.
    fire(cMouseEventType::PRESSED.get(), 1, 2, false, false, cMouseButtonType::RIGHT.get());
    EXPECT_EQ(modifiers(), "a--s");
    EXPECT_EQ(controller->log.size(), 1u);
    controller->getEnabled()->set(true);
    fire(cMouseEventType::PRESSED.get(), 1, 2, false, false, cMouseButtonType::RIGHT.get());
    EXPECT_EQ(modifiers(), "----");
    EXPECT_EQ(controller->log.back(), "mouse pressed 1,2");
}

TEST_F(MouseControllerTest, ADisabledControllerBuiltToIgnoreItStillHears)
{
    tPointer<cProbeController> always(new cProbeController(true));
    // Attached without touching the fixture's controller, which is disabled as well, so the same
    // press shows the difference between the two.
    always->setMouseEventProducer(view.get(), false);
    always->getEnabled()->set(false);
    controller->getEnabled()->set(false);
    fire(cMouseEventType::PRESSED.get());
    EXPECT_TRUE(controller->log.empty());
    EXPECT_EQ(always->log, (std::vector<std::string>{"mouse pressed 1,2"}));
}

TEST_F(MouseControllerTest, TheHandlersSeeTheLocationBeforeTheRotationWhenAsked)
{
    fire(cMouseEventType::PRESSED.get(), 10, 20);
    // Null is refused and leaves the setting alone; the first press above shows that the default
    // is the rotated location.
    EXPECT_FALSE(controller->setUseRotatedCoordinates(nullptr));
    EXPECT_TRUE(controller->setUseRotatedCoordinates(new zebCore::cBoolean(false)));
    fire(cMouseEventType::PRESSED.get(), 10, 20);
    // The setting applies to motion events too, so 10,20 is logged as 20,10 for the drag as well.
    fire(cMouseEventType::DRAGGED.get(), 10, 20);
    EXPECT_EQ(controller->log,
              (std::vector<std::string>{"mouse pressed 10,20", "mouse pressed 20,10", "motion dragged 20,10"}));
}

TEST_F(MouseControllerTest, FirstPutsTheListenerBeforeTheOthers)
{
    cConsumer consumer;
    tPointer<cComponent> other(new cComponent(false));
    // The consumer is registered before the controller, so it hears each event first and uses it
    // up.
    other->addMouseEventListener(&consumer);
    other->addMouseMotionEventListener(&consumer);
    // Moving to another producer also ends the registration with the old one, which the check on
    // the view confirms.
    controller->setMouseEventProducer(other.get(), false);
    controller->setMouseMotionEventProducer(other.get(), false);
    EXPECT_FALSE(view->hasMouseEventListeners());
    other->fireMouseEvent(mouseEvent(other.get(), cMouseEventType::PRESSED.get()));
    EXPECT_TRUE(controller->log.empty());
    // The producer is the same as before and only the second argument changes, yet the call must
    // take effect: the controller is moved ahead of the consumer.
    controller->setMouseEventProducer(other.get(), true);
    controller->setMouseMotionEventProducer(other.get(), true);
    other->fireMouseEvent(mouseEvent(other.get(), cMouseEventType::PRESSED.get()));
    other->fireMouseMotionEvent(mouseEvent(other.get(), cMouseEventType::MOVED.get()));
    EXPECT_EQ(controller->log, (std::vector<std::string>{"mouse pressed 0,0", "motion moved 0,0"}));
    controller->setMouseEventProducer(nullptr, false);
    controller->setMouseMotionEventProducer(nullptr, false);
    EXPECT_EQ(controller->getMouseEventProducer(), nullptr);
    // With the controller detached and the consumer removed, no listener may be left. This would
    // also reveal a second registration left over from the move to the front. The consumer is a
    // local object and must not stay registered beyond this test.
    other->removeMouseEventListener(&consumer);
    other->removeMouseMotionEventListener(&consumer);
    EXPECT_FALSE(other->hasMouseEventListeners());
    EXPECT_FALSE(other->hasMouseMotionEventListeners());
}

TEST_F(MouseControllerTest, CaptureClaimsEverySlotItCanAndAnswersWhetherAllHeld)
{
    cConsumer other;
    // Takes the motion slot beforehand, so the controller can get only one of the two it asks for.
    EXPECT_TRUE(view->grabMouseMotionEvents(&other));
    // The answer is false if any slot could not be had, but a partial capture is not undone. The
    // caller has to release it, as happens below.
    EXPECT_FALSE(controller->captureMouse());
    // The mouse producer's slot was taken all the same.
    EXPECT_NE(view->getMouseEventGrabber(), nullptr);
    EXPECT_NE(view->getMouseEventGrabber(), &other);
    EXPECT_FALSE(controller->hasMouseCapture());
    // Both slots are empty afterwards, the motion slot grabbed beforehand included, so the next
    // capture can succeed.
    controller->releaseMouseCapture();
    EXPECT_EQ(view->getMouseEventGrabber(), nullptr);
    EXPECT_EQ(view->getMouseMotionEventGrabber(), nullptr);
    EXPECT_TRUE(controller->captureMouse());
    // Capturing again while already holding both slots succeeds and changes nothing.
    EXPECT_TRUE(controller->captureMouse());
    EXPECT_TRUE(controller->hasMouseCapture());
    // Without producers there is nothing to claim, and no capture.
    tPointer<cProbeController> detached(new cProbeController());
    // Capturing answers true because no claim failed, while having the capture needs at least one
    // slot held. The two answers are therefore not interchangeable.
    EXPECT_TRUE(detached->captureMouse());
    EXPECT_FALSE(detached->hasMouseCapture());
}

TEST_F(MouseControllerTest, TheResetTriggerTurningTrueResetsUnlessVetoed)
{
    tPointer<zebCore::cBoolean> trigger(new zebCore::cBoolean(false));
    EXPECT_TRUE(controller->setResetTrigger(trigger.get()));
    // The veto is asked for before the value changes and the reset follows after it, hence the
    // order in the log.
    trigger->set(true);
    trigger->set(false); // turning false asks and does nothing
    EXPECT_EQ(controller->log, (std::vector<std::string>{"veto?", "reset"}));
    controller->log.clear();
    controller->vetoes = true;
    // A veto stops the trigger itself: the call answers false and the value stays false, so a
    // later attempt to set it to true is again a change.
    EXPECT_FALSE(trigger->set(true));
    EXPECT_FALSE(trigger->get());
    EXPECT_EQ(controller->log, (std::vector<std::string>{"veto?"}));

    // Without a mouse producer nothing is asked; a replaced trigger is no longer heard.
    controller->vetoes = false;
    controller->log.clear();
    controller->setMouseEventProducer(nullptr, false);
    trigger->set(true);
    // Back to false, so that setting it to true further down is a real change and would be heard
    // if the controller still listened.
    trigger->set(false);
    // The producer is restored first, so the silence that follows can only come from the trigger
    // having been replaced.
    controller->setMouseEventProducer(view.get(), false);
    controller->setResetTrigger(nullptr);
    trigger->set(true);
    EXPECT_TRUE(controller->log.empty());
    // The controller listens to the trigger in two ways, for the veto and for the reset, and both
    // registrations have to be gone.
    EXPECT_FALSE(trigger->hasPropertyChangeListeners());
    EXPECT_FALSE(trigger->hasVetoableChangeListeners());
}

TEST_F(MouseControllerTest, FiltersAreAnnouncedAndTheButtonIsReflective)
{
    std::vector<changeRecord::sRecord> changes;
    changeRecord::cRecorder recorder(&changes);
    controller->addPropertyChangeListener(&recorder);
    controller->setMouseButtonType(cMouseButtonType::LEFT.get());
    // The same button again is no change and adds no record, so the list below names the button
    // only once.
    controller->setMouseButtonType(cMouseButtonType::LEFT.get());
    controller->setMouseEventType(cMouseEventType::MOVED.get());
    controller->setKeyConstraint(new cKeyCombination(true, false, false, false));
    controller->setUseRotatedCoordinates(new zebCore::cBoolean(true));
    // Setting a producer or a reset trigger is not announced; the expected list ends with the
    // rotated coordinates.
    controller->setMouseEventProducer(view.get(), false);
    controller->setResetTrigger(new zebCore::cBoolean(false));
    std::vector<const zebCore::cProperty*> announced;
    for (const auto& change : changes)
        announced.push_back(change.property);
    EXPECT_EQ(announced, (std::vector<const zebCore::cProperty*>{
                             cMouseController::MOUSE_BUTTON_TYPE_PROPERTY, cMouseController::MOUSE_EVENT_TYPE_PROPERTY,
                             cMouseController::KEY_CONSTRAINT_PROPERTY,
                             cMouseController::USE_ROTATED_COORDINATES_PROPERTY}));

    EXPECT_EQ(controller->getConstPropertyValue(cMouseController::MOUSE_BUTTON_TYPE_PROPERTY),
              cMouseButtonType::LEFT.get());
    EXPECT_TRUE(controller->setConstPropertyValue(cMouseController::MOUSE_BUTTON_TYPE_PROPERTY,
                                                  cMouseButtonType::CENTER.get()));
    EXPECT_EQ(controller->getMouseButtonType(), cMouseButtonType::CENTER.get());
    // Something that is no button type clears the filter.
    controller->setConstPropertyValue(cMouseController::MOUSE_BUTTON_TYPE_PROPERTY, cMouseEventType::MOVED.get());
    EXPECT_EQ(controller->getMouseButtonType(), nullptr);
    // A key constraint is held at this point, yet the answer is null: it cannot be reached through
    // this generic getter, unlike the button type.
    EXPECT_EQ(controller->getConstPropertyValue(cMouseController::KEY_CONSTRAINT_PROPERTY), nullptr);
    // The controller belongs to the fixture and outlives this local recorder, so the recorder has
    // to be taken off before the test ends.
    controller->removePropertyChangeListener(&recorder);
}
