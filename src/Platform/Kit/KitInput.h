#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Kit/KitEvent.h"

namespace zebPlatform {

class KitPasteboard;
class KitView;
class KitWindow;

// The one way input reaches the kit, for the presenter and for tests alike. Points are in the
// window's content (points, origin bottom left); each event takes its time from the main run
// loop's clock unless one is given.
namespace KitInput {

void mouseDown(KitWindow& window, KitPoint at, std::uint64_t modifiers = 0);
void mouseDragged(KitWindow& window, KitPoint at, std::uint64_t modifiers = 0);
void mouseUp(KitWindow& window, KitPoint at, std::uint64_t modifiers = 0);
void rightMouseDown(KitWindow& window, KitPoint at, std::uint64_t modifiers = 0);
void rightMouseDragged(KitWindow& window, KitPoint at, std::uint64_t modifiers = 0);
void rightMouseUp(KitWindow& window, KitPoint at, std::uint64_t modifiers = 0);
// The middle button (2) or a further one.
void otherMouseDown(KitWindow& window, KitPoint at, int buttonNumber, std::uint64_t modifiers = 0);
void otherMouseDragged(KitWindow& window, KitPoint at, int buttonNumber, std::uint64_t modifiers = 0);
void otherMouseUp(KitWindow& window, KitPoint at, int buttonNumber, std::uint64_t modifiers = 0);
// The pointer moved with no button down (the kit makes the entries and exits).
void mouseMoved(KitWindow& window, KitPoint at, std::uint64_t modifiers = 0);
// A press and a release at one point.
void click(KitWindow& window, KitPoint at, std::uint64_t modifiers = 0);
void scrollWheel(KitWindow& window, KitPoint at, double deltaX, double deltaY,
                 unsigned phase = KitEventPhase::NONE, unsigned momentumPhase = KitEventPhase::NONE,
                 bool invertedFromDevice = false, std::uint64_t modifiers = 0);
// A key went down and typed the text (UTF-8).
void keyDown(KitWindow& window, const std::string& characters, std::uint64_t modifiers = 0);
void keyDown(KitWindow& window, const std::u16string& characters, std::uint64_t modifiers = 0);
void keyUp(KitWindow& window, const std::u16string& characters, std::uint64_t modifiers = 0);
// The held modifier keys are now these.
void flagsChanged(KitWindow& window, std::uint64_t modifiers);

// A drag carrying the pasteboard's data moved to the point (entering the window or within
// it): the operation the view under it accepts (KitDragOperation).
unsigned dragMoved(KitWindow& window, KitPoint at, const std::shared_ptr<KitPasteboard>& pasteboard);
// The drag left the window, or was given up.
void dragExited(KitWindow& window, const std::shared_ptr<KitPasteboard>& pasteboard);
// The drag was dropped at the point: whether a view took the data.
bool drop(KitWindow& window, KitPoint at, const std::shared_ptr<KitPasteboard>& pasteboard);

// An input method's text for the view with the keyboard focus: committed text (UTF-8), and
// the text being composed with the caret at `cursor` (characters into it; an empty text ends
// the composition). Nothing happens when the focused view takes no text, nor in a window a
// modal session keeps from input (KitApplication::acceptsInputFor).
void insertText(KitWindow& window, const std::string& text);
void setMarkedText(KitWindow& window, const std::string& text, int cursor);
// Whether the view with the keyboard focus takes an input method's text.
bool acceptsTextInput(KitWindow& window);

// Sends a prepared event (its window set), with the time filled in when it is 0.
void send(KitEvent event);
// A key-down (prepared, its window set) that reached what the presenter shows over the window
// itself (a web page with the keyboard focus): the kit takes Command key-downs and the
// menu-bar key first (KitApplication::sendKeyEquivalent). True when it took the key, also when
// the key waits behind held input; false leaves the key to the presenter's view.
bool sendKeyEquivalent(KitEvent event);
// The user gave the keyboard focus to what the presenter shows over the view itself (a click
// into a web page): the view becomes its window's first responder, unless a modal session
// keeps the window from input.
void viewFocused(KitView& view);

// Key events and input-method text held back: while the event being handled now is handled
// whole (a key equivalent's validation and action, a press and what it does), then let in in
// the order they came; nothing outside an event. Every read of the system clipboard or
// selection asks for it, as the presenter may handle more input while it waits for the
// owner's answer: keys typed during a paste follow the pasted text.
void holdKeysUntilEventEnds();
// Whether input is held back now.
bool areKeysHeld();

// Pointer moves held back while one lives: a menu shown over the views (a context menu or a
// pop-up list) and its chosen item's action (KitMenu holds them so). The views keep what was
// under the pointer when the menu opened, which its items are about, even where the pointer
// comes back over the content as the menu goes. Once the last ends, the latest move held of
// each window comes in, so the views follow the pointer again. Moves in the windows of a
// modal session begun meanwhile (a dialog the action shows) come in at once; a press, release,
// drag or wheel turn in a window leaves its held move behind (the event brings its own place).
class PointerMovesHeld
{
public:
    PointerMovesHeld();
    ~PointerMovesHeld();
    PointerMovesHeld(const PointerMovesHeld&) = delete;
    PointerMovesHeld& operator=(const PointerMovesHeld&) = delete;
};

// What the user did to a window itself. Rectangles are the content's, in global points, y up.
// The user moved the window.
void windowMoved(KitWindow& window, const KitRect& contentRect);
// The user resized the window (kept within its size limits).
void windowResized(KitWindow& window, const KitRect& contentRect);
// The close button was pressed, or the window manager asked to close the window: the window's
// close protocol, which its delegate may refuse. A titled window without a close button
// cancels as Escape does instead. A window a modal session keeps from input beeps and stays,
// unless its delegate says that its close ends the modal sessions (the main window's, whose close
// ends the program): those end first, each as the close of its own dialog, and the close goes
// on. A window no longer on screen (ordered out, closed) has ended, and nothing happens.
void windowCloseAsked(KitWindow& window);
// The window gained or lost the keyboard focus; one a modal session keeps from input does not
// become key.
void windowFocusChanged(KitWindow& window, bool focused);
// The window was iconified or brought back.
void windowMiniaturizedChanged(KitWindow& window, bool miniaturized);
// The window manager zoomed (maximised) the window or gave it its frame back.
void windowZoomChanged(KitWindow& window, bool zoomed);
// The window's backing scale changed.
void windowBackingScaleChanged(KitWindow& window, double scale);

} // namespace KitInput

} // namespace zebPlatform
