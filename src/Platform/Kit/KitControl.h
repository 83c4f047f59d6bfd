#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitView.h"

namespace zebPlatform {

class KitControl;

// What a control sends its action to (AppKit's target): an object whose action methods take
// the sending control.
class KitTarget
{
public:
    virtual ~KitTarget();
    virtual void actionPerformed(KitControl& sender) {}
};
// An action method of a target (AppKit's selector).
using KitAction = void (KitTarget::*)(KitControl& sender);

// The states of a two- or three-state cell.
namespace KitCellState {
constexpr int MIXED = -1;
constexpr int OFF = 0;
constexpr int ON = 1;
} // namespace KitCellState

// What a cell draws on: its control's plain face, or a selected row of a focused table (text
// and marks then take the selection's colours).
namespace KitBackgroundStyle {
constexpr int NORMAL = 0;
constexpr int EMPHASIZED = 1;
} // namespace KitBackgroundStyle

// The part of a control that holds its value and state, measures, draws and follows the
// pointer pressed in it. A control has one cell; plain cells draw nothing and track nothing.
// A table draws each of its columns with one cell, given each row's value in turn.
class KitCell
{
public:
    KitCell();
    virtual ~KitCell();
    KitCell(const KitCell&) = delete;
    KitCell& operator=(const KitCell&) = delete;

    // The control that shows the cell (set by the control), or null.
    KitControl* controlView() const { return mControlView; }
    void setControlView(KitControl* view) { mControlView = view; }

    // Value.
    int state() const { return mState; }
    virtual void setState(int state);
    // The state a click leaves (the same state for cells that do not toggle).
    virtual int nextState() const { return mState; }
    const std::string& stringValue() const { return mStringValue; }
    virtual void setStringValue(const std::string& value);
    double doubleValue() const { return mDoubleValue; }
    virtual void setDoubleValue(double value);
    int intValue() const;
    // The value as a table hands it over: a text becomes the string value, a number (or a
    // bool) the number and the state; other values are only kept.
    const std::any& objectValue() const { return mObjectValue; }
    virtual void setObjectValue(const std::any& value);

    // Appearance.
    bool isEnabled() const { return mEnabled; }
    virtual void setEnabled(bool enabled);
    // Pressed (AppKit's highlighted); under the pointer.
    bool isHighlighted() const { return mHighlighted; }
    void setHighlighted(bool highlighted);
    bool isHovered() const { return mHovered; }
    void setHovered(bool hovered);
    const KitFont& font() const { return mFont; }
    virtual void setFont(const KitFont& font);
    bool isContinuous() const { return mContinuous; }
    void setContinuous(bool on) { mContinuous = on; }
    int backgroundStyle() const { return mBackgroundStyle; }
    void setBackgroundStyle(int style) { mBackgroundStyle = style; }
    // Whether the cell shows its control's focus (cells of a table's rows do not).
    bool showsFirstResponder() const { return mShowsFirstResponder; }
    void setShowsFirstResponder(bool shows) { mShowsFirstResponder = shows; }
    // Whether a control of this cell takes the keyboard focus when enabled.
    virtual bool acceptsFirstResponder() const { return false; }

    // The size the cell needs (the metric service's answer for its kind).
    virtual KitSize cellSize() const;
    // Draws the whole cell (bezel and interior) into the frame.
    virtual void drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view);
    virtual void drawInteriorWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view);

    // The pointer pressed in the control, one event at a time (AppKit's tracking loop): points
    // in the control's bounds. The defaults follow nothing.
    virtual void trackMouseDown(KitPoint point, KitControl& view) {}
    virtual void trackMouseDragged(KitPoint point, KitControl& view) {}
    virtual void trackMouseUp(KitPoint point, KitControl& view) {}
    // A key typed while the control has the focus; true when the cell used it.
    virtual bool trackKeyDown(const KitEvent& event, KitControl& view) { return false; }
    // The mouse wheel turned over the control (deltas with AppKit's signs: up and left are
    // positive); true when the cell used it, otherwise it goes on to the views around.
    virtual bool trackScrollWheel(const KitEvent& event, KitControl& view) { return false; }
    // A click without the pointer (the space key, performClick).
    virtual void performClick(KitControl& view);

protected:
    // Asks the control to draw again.
    void changed();

private:
    KitControl* mControlView = nullptr;
    int mState = KitCellState::OFF;
    std::string mStringValue;
    double mDoubleValue = 0;
    bool mEnabled = true;
    bool mHighlighted = false;
    bool mHovered = false;
    bool mContinuous = false;
    int mBackgroundStyle = KitBackgroundStyle::NORMAL;
    bool mShowsFirstResponder = true;
    std::any mObjectValue;
    KitFont mFont;
};

// A view with a cell, an enabled state, a font and a target and action (the kit's control).
// It follows the pointer over it (for the hover look), hands presses and keys to its cell,
// and shows a focus ring while it is its key window's first responder. Main thread only.
class KitControl : public KitView
{
public:
    explicit KitControl(const KitRect& frame = {}, std::shared_ptr<KitCell> cell = nullptr);
    ~KitControl() override;

    KitCell* cell() const { return mCell.get(); }
    virtual void setCell(std::shared_ptr<KitCell> cell);
    // The cell changed what it shows: draw again.
    void updateCell(KitCell* cell);

    bool isEnabled() const { return mEnabled; }
    virtual void setEnabled(bool enabled);
    const KitFont& font() const { return mFont; }
    virtual void setFont(const KitFont& font);

    // The cell's value.
    std::string stringValue() const;
    void setStringValue(const std::string& value);
    int intValue() const;
    void setIntValue(int value);
    double doubleValue() const;
    void setDoubleValue(double value);
    bool isContinuous() const;
    void setContinuous(bool on);

    // Target and action. The control holds its target.
    const std::shared_ptr<KitTarget>& target() const { return mTarget; }
    void setTarget(std::shared_ptr<KitTarget> target) { mTarget = std::move(target); }
    KitAction action() const { return mAction; }
    void setAction(KitAction action) { mAction = action; }
    // Sends an action to a target; false when either is missing.
    bool sendAction(KitAction action, KitTarget* target);
    // Sends the control's own action to its target.
    bool sendAction() { return sendAction(mAction, mTarget.get()); }
    // A click without the pointer: the cell's click, action included.
    void performClick();

    // Takes the size the cell needs (the origin stays).
    virtual void sizeToFit();
    // True while the control is its key window's first responder.
    bool showsFocus() const;

    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;
    bool acceptsFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void mouseDown(const KitEvent& event) override;
    void mouseDragged(const KitEvent& event) override;
    void mouseUp(const KitEvent& event) override;
    void mouseEntered(const KitEvent& event) override;
    void mouseExited(const KitEvent& event) override;
    void keyDown(const KitEvent& event) override;
    void scrollWheel(const KitEvent& event) override;

    // The user data of the tracking area every control keeps for its hover look.
    static const void* hoverArea();
    // Runs the call on the main loop once no control follows a pressed pointer any more
    // (AppKit's perform after a delay of 0, which waits for the tracking loop to end).
    static void performAfterTracking(std::function<void()> call);
    // True while a control follows a pressed pointer.
    static bool isAnyTracking();

protected:
    // The point of an event in the control's bounds.
    KitPoint locationOf(const KitEvent& event) const;

private:
    void endTracking();

    std::shared_ptr<KitCell> mCell;
    bool mEnabled = true;
    KitFont mFont;
    std::shared_ptr<KitTarget> mTarget;
    KitAction mAction = nullptr;
    bool mTracking = false;
};

} // namespace zebPlatform
