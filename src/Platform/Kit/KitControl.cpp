/*
 * Joins controls to their cells: a control passes pointer, key and wheel events to its cell, and
 * the cell reports changes of value or look back so that the control redraws. A press marks its
 * control as tracking and raises a count shared by all controls; while that count is above zero,
 * performAfterTracking holds calls back, and endTracking hands them to the main run loop when it
 * falls to zero. Actions run in the middle of event handling and may drop the control, so the
 * handlers that go on afterwards hold a reference to it.
 */
#include "Platform/Kit/KitControl.h"

#include <cmath>
#include <vector>

#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

namespace {

// Controls following a pressed pointer, and the calls waiting for them to let go.
int gTracking = 0;
std::vector<std::function<void()>>& waitingCalls()
{
    static std::vector<std::function<void()>> calls;
    return calls;
}

// Only the address matters: it marks the hover tracking area, so that mouseEntered and mouseExited
// can tell its events from those of other areas. The value is not read.
const char HOVER_AREA = 0;

} // namespace

KitTarget::~KitTarget() = default;

// --- KitCell ---------------------------------------------------------------------------------

KitCell::KitCell()
    : mFont(KitMetrics::controlFont())
{
}

KitCell::~KitCell() = default;

void KitCell::setState(int state)
{
    // Any number folds into the three states: -3 becomes MIXED, 7 becomes ON. The comparison below
    // uses the folded value, so going from 1 to 7 causes no redraw.
    const int s = state < 0 ? KitCellState::MIXED : (state > 0 ? KitCellState::ON : KitCellState::OFF);
    if (s == mState)
        return;
    mState = s;
    changed();
}

void KitCell::setStringValue(const std::string& value)
{
    if (value == mStringValue)
        return;
    mStringValue = value;
    changed();
}

void KitCell::setDoubleValue(double value)
{
    if (value == mDoubleValue)
        return;
    mDoubleValue = value;
    changed();
}

int KitCell::intValue() const
{
    // Converting a double outside the range of int is undefined in C++, so such values are caught
    // first: infinities and NaN give 0, 3e9 gives the largest int. The rest lose their fraction
    // towards zero, so -2.9 gives -2.
    if (!std::isfinite(mDoubleValue))
        return 0;
    if (mDoubleValue >= 2147483647.0)
        return 2147483647;
    if (mDoubleValue <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(mDoubleValue);
}

void KitCell::setObjectValue(const std::any& value)
{
    mObjectValue = value;
    // any_cast matches the exact type, so a float or a const char* fits no branch: it is kept in
    // mObjectValue while the text, number and state stay as they were.
    if (const auto* text = std::any_cast<std::string>(&value)) {
        setStringValue(*text);
    } else if (const auto* flag = std::any_cast<bool>(&value)) {
        setState(*flag ? KitCellState::ON : KitCellState::OFF);
        setDoubleValue(*flag ? 1 : 0);
    } else if (const auto* number = std::any_cast<int>(&value)) {
        setState(*number);
        setDoubleValue(*number);
    } else if (const auto* real = std::any_cast<double>(&value)) {
        // The sign is tested on the double itself, because a cast to int would turn 0.4 into 0 and
        // so OFF instead of ON. NaN fails both tests and gives OFF.
        setState(*real < 0 ? KitCellState::MIXED : (*real > 0 ? KitCellState::ON : KitCellState::OFF));
        setDoubleValue(*real);
    }
}

void KitCell::setEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    if (!enabled) {
        // Cleared directly and not through the setters, so that disabling asks for one redraw and
        // not up to three.
        mHighlighted = false;
        mHovered = false;
    }
    changed();
}

void KitCell::setHighlighted(bool highlighted)
{
    if (highlighted == mHighlighted)
        return;
    mHighlighted = highlighted;
    changed();
}

void KitCell::setHovered(bool hovered)
{
    if (hovered == mHovered)
        return;
    mHovered = hovered;
    changed();
}

void KitCell::setFont(const KitFont& font)
{
    if (font == mFont)
        return;
    mFont = font;
    changed();
}

KitSize KitCell::cellSize() const
{
    return {};
}

void KitCell::drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view)
{
    drawInteriorWithFrame(graphics, frame, view);
}

void KitCell::drawInteriorWithFrame(KitGraphics&, const KitRect&, KitControl&) {}

void KitCell::performClick(KitControl& view)
{
    if (!mEnabled)
        return;
    // The new state is set before the action goes out, so the target reads the state the click
    // leaves.
    setState(nextState());
    view.sendAction();
}

void KitCell::changed()
{
    if (mControlView != nullptr)
        mControlView->updateCell(this);
}

// --- KitControl ------------------------------------------------------------------------------

KitControl::KitControl(const KitRect& frame, std::shared_ptr<KitCell> cell)
    : KitView(frame)
    , mFont(KitMetrics::controlFont())
{
    addTrackingArea({{},
                     KitTrackingOption::MOUSE_ENTERED_AND_EXITED | KitTrackingOption::ACTIVE_IN_ACTIVE_APP |
                         KitTrackingOption::IN_VISIBLE_RECT | KitTrackingOption::ENABLED_DURING_MOUSE_DRAG,
                     hoverArea()});
    // During construction this reaches KitControl's own setCell, not a subclass's override.
    if (cell)
        setCell(std::move(cell));
}

KitControl::~KitControl()
{
    // The cell is shared and may outlive the control; without this its next change would call
    // through a dangling pointer.
    if (mCell)
        mCell->setControlView(nullptr);
    // A control destroyed in mid-press gives up its place in the count, or the waiting calls would
    // stay held back.
    if (mTracking)
        endTracking();
}

void KitControl::setCell(std::shared_ptr<KitCell> cell)
{
    if (mCell)
        mCell->setControlView(nullptr);
    mCell = std::move(cell);
    if (mCell) {
        mCell->setControlView(this);
        // The control's enabled state and font replace whatever the new cell was set up with.
        mCell->setEnabled(mEnabled);
        mCell->setFont(mFont);
    }
    setNeedsDisplay(true);
}

void KitControl::updateCell(KitCell*)
{
    setNeedsDisplay(true);
}

void KitControl::setEnabled(bool enabled)
{
    mEnabled = enabled;
    if (mCell)
        mCell->setEnabled(enabled);
    // Disabling ends a press at once. The later mouseUp then finds mTracking false and returns, so
    // the cell does not hear that release.
    if (!enabled && mTracking)
        endTracking();
    setNeedsDisplay(true);
}

void KitControl::setFont(const KitFont& font)
{
    mFont = font;
    if (mCell)
        mCell->setFont(font);
    setNeedsDisplay(true);
}

std::string KitControl::stringValue() const
{
    return mCell ? mCell->stringValue() : std::string();
}

void KitControl::setStringValue(const std::string& value)
{
    if (mCell)
        mCell->setStringValue(value);
}

int KitControl::intValue() const
{
    return mCell ? mCell->intValue() : 0;
}

void KitControl::setIntValue(int value)
{
    setDoubleValue(value);
}

double KitControl::doubleValue() const
{
    return mCell ? mCell->doubleValue() : 0;
}

void KitControl::setDoubleValue(double value)
{
    if (mCell)
        mCell->setDoubleValue(value);
}

bool KitControl::isContinuous() const
{
    return mCell && mCell->isContinuous();
}

void KitControl::setContinuous(bool on)
{
    if (mCell)
        mCell->setContinuous(on);
}

bool KitControl::sendAction(KitAction action, KitTarget* target)
{
    if (action == nullptr || target == nullptr)
        return false;
    // The action may let go of this control (a peer dropping its view): keep it whole.
    std::shared_ptr<KitView> keep = shared_from_this();
    (target->*action)(*this);
    return true;
}

void KitControl::performClick()
{
    if (mCell && mEnabled)
        mCell->performClick(*this);
}

void KitControl::sizeToFit()
{
    if (!mCell)
        return;
    const KitSize size = mCell->cellSize();
    setFrame({frame().minX(), frame().minY(), size.width, size.height});
}

bool KitControl::showsFocus() const
{
    return window() != nullptr && window()->isKeyWindow() && window()->firstResponder() == this;
}

void KitControl::drawRect(KitGraphics& graphics, const KitRect&)
{
    if (mCell)
        mCell->drawWithFrame(graphics, bounds(), *this);
}

bool KitControl::acceptsFirstResponder() const
{
    return mEnabled && mCell && mCell->acceptsFirstResponder();
}

bool KitControl::becomeFirstResponder()
{
    const bool accepted = KitView::becomeFirstResponder();
    if (accepted)
        setNeedsDisplay(true);
    return accepted;
}

bool KitControl::resignFirstResponder()
{
    setNeedsDisplay(true);
    return KitView::resignFirstResponder();
}

KitPoint KitControl::locationOf(const KitEvent& event) const
{
    return convertPointFromView(event.locationInWindow, nullptr);
}

void KitControl::mouseDown(const KitEvent& event)
{
    if (!mEnabled || !mCell)
        return;
    // A second press without a release between them must not raise the count again.
    if (!mTracking) {
        mTracking = true;
        ++gTracking;
    }
    std::shared_ptr<KitView> keep = shared_from_this();
    // A different count after the press shows that a menu opened: 3 before and 4 after ends the
    // tracking here. mTracking is tested again because the cell's handling may already have ended
    // it, for instance by disabling the control.
    const unsigned menus = KitMenu::shownCount();
    mCell->trackMouseDown(locationOf(event), *this);
    // A menu the press opened (a pop-up button's list) took the pointer until it closed, and
    // with it the release: the press is over.
    if (KitMenu::shownCount() != menus && mTracking)
        endTracking();
}

void KitControl::mouseDragged(const KitEvent& event)
{
    if (mTracking && mCell)
        mCell->trackMouseDragged(locationOf(event), *this);
}

void KitControl::mouseUp(const KitEvent& event)
{
    if (!mTracking)
        return;
    std::shared_ptr<KitView> keep = shared_from_this();
    // The cell hears the release while the control still counts as tracking, so a call its action
    // gives to performAfterTracking waits until the release has been handled.
    if (mCell)
        mCell->trackMouseUp(locationOf(event), *this);
    endTracking();
}

void KitControl::endTracking()
{
    mTracking = false;
    // With two controls tracking, the first to finish takes the count from 2 to 1 and returns; the
    // second takes it to 0 and lets the waiting calls go.
    if (--gTracking > 0)
        return;
    gTracking = 0;
    auto calls = std::move(waitingCalls());
    waitingCalls().clear();
    for (auto& call : calls)
        RunLoop::main().post(std::move(call));
}

void KitControl::mouseEntered(const KitEvent& event)
{
    if (event.trackingData == hoverArea() && mCell && mEnabled)
        mCell->setHovered(true);
}

void KitControl::mouseExited(const KitEvent& event)
{
    // Unlike mouseEntered, this does not ask whether the control is enabled: leaving may clear the
    // hover look in either state.
    if (event.trackingData == hoverArea() && mCell)
        mCell->setHovered(false);
}

void KitControl::keyDown(const KitEvent& event)
{
    std::shared_ptr<KitView> keep = shared_from_this();
    if (mEnabled && mCell && mCell->trackKeyDown(event, *this))
        return;
    KitView::keyDown(event);
}

void KitControl::scrollWheel(const KitEvent& event)
{
    std::shared_ptr<KitView> keep = shared_from_this();
    if (mEnabled && mCell && mCell->trackScrollWheel(event, *this))
        return;
    KitView::scrollWheel(event);
}

const void* KitControl::hoverArea()
{
    return &HOVER_AREA;
}

void KitControl::performAfterTracking(std::function<void()> call)
{
    if (!call)
        return;
    // The call is posted even when nothing is tracking, so it is not run from inside the caller in
    // either case.
    if (gTracking > 0)
        waitingCalls().push_back(std::move(call));
    else
        RunLoop::main().post(std::move(call));
}

bool KitControl::isAnyTracking()
{
    return gTracking > 0;
}

} // namespace zebPlatform
