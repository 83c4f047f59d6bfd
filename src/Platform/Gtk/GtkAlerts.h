#pragma once

#include <functional>

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
typedef struct _GdkEventKey GdkEventKey;

namespace zebPlatform {

class KitAlert;

// Shows a kit alert as a GTK message dialog, over the parent when one is given, without a
// nested GTK loop: the kit waits in its own modal run until `done` is called with the
// response and the suppression check box's state. The dialog behaves as the kit's alerts are
// specified: Return presses the first button wherever the focus is, space the focused one;
// the first button is drawn as the dialog's default in the theme's style, the others plain;
// Escape and the close button answer the alert's dismissedResponse. The dialog is modal
// (only it takes input) unless it is a sheet while no other dialog or window holds GTK's input.
// A sheet's dialog is asked `withdrawn` whenever its parent leaves the screen: when it answers
// true (the kit ended the sheet) the dialog goes, answered as by its close button. A dialog
// destroyed unanswered answers so too. Under a window manager (`windowManaged`) the dialog has a
// title bar of its own, with its headline and a close button only: a window manager's frame may
// offer to minimise or maximise it. Main thread only.
void showGtkAlert(GtkWindow* parent, const KitAlert& alert, bool windowManaged,
                  std::function<void(long response, bool suppressed)> done, bool sheet = false,
                  std::function<bool()> withdrawn = {});
// The dialog showGtkAlert shows for the alert, if it still shows, goes answered as by its close
// button. Main thread only.
void withdrawGtkAlert(const KitAlert& alert);
// Whether a key press that reached the modal window was typed in another window of the program,
// whose input the window's hold sent to it (Ctrl+Q in the main window while a dialog stands, say);
// the window then comes to the front with the keyboard and the display beeps, so that what holds
// the key back is seen. The key is to be dropped then. Main thread only.
bool bringForwardForKeyHeldBack(GtkWidget* window, const GdkEventKey* event);

} // namespace zebPlatform
