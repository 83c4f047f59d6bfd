#pragma once

typedef struct _GtkWidget GtkWidget;
typedef struct _GdkEventKey GdkEventKey;

namespace zebPlatform {

class GtkPresenter;
class KitWindow;

// What the GTK presenter adds for text: an input method per window (GtkIMContext) whose
// committed and composed text goes to the focused text field, the X clipboard behind the
// kit's general pasteboard, file names dropped from other programs ("text/uri-list"), and the
// GTK menu that shows a pop-up button's list. Main thread only.
namespace GtkTextInput {

// The clipboard and the pop-up list runner, while the presenter lives.
void install(GtkPresenter& presenter);
void uninstall();
// The input method and the drop target of a window's drawing area, and their end.
void attach(KitWindow& window, GtkWidget* area);
void detach(KitWindow& window);
// Hands a key event to the window's input method while a text field has the focus; true when
// the input method took it (its text comes as a commit or as composing text).
bool filterKey(KitWindow& window, GdkEventKey* event);

} // namespace GtkTextInput

} // namespace zebPlatform
