#pragma once

#include <map>
#include <memory>

typedef struct _GtkWidget GtkWidget;
typedef struct _GdkEventKey GdkEventKey;

namespace zebPlatform {

class KitWindow;

// What the GTK presenter adds for text, per window it shows: an input method (GtkIMContext)
// whose committed and composed text goes to the focused text field, and file names dropped
// from other programs ("text/uri-list"). Owned by the presenter. Main thread only.
class GtkTextInput
{
public:
    GtkTextInput();
    ~GtkTextInput();
    GtkTextInput(const GtkTextInput&) = delete;
    GtkTextInput& operator=(const GtkTextInput&) = delete;

    // The input method and the drop target of a window's drawing area, and their end.
    void attach(KitWindow& window, GtkWidget* area);
    void detach(KitWindow& window);
    // Hands a key event to the window's input method while a text field has the focus; true
    // when the input method took it (its text comes as a commit or as composing text).
    bool filterKey(KitWindow& window, GdkEventKey* event);

    struct Input;

private:
    std::map<const KitWindow*, std::unique_ptr<Input>> mInputs;
};

} // namespace zebPlatform
