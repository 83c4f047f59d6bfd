/*
 * Builds GTK's file and colour dialogs from a kit panel's settings and turns each response into
 * the kit's terms. A file dialog's state travels with its "response" handler: runFilePanel fills
 * it and lists it in mFileDialogs, and the answer takes it off the list, destroys the dialog and
 * only then calls the caller back. The colour dialog is single, tracked in mColorDialog, and its
 * answer goes to the panel itself. Panels are held weakly, so a dialog may outlive its panel.
 */
#include "Platform/Gtk/GtkChoosers.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitColorPanel.h"
#include "Platform/Kit/KitSavePanel.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

namespace {

// Compares byte by byte, so "PNG" equals "png". The sizes are compared first because std::equal
// reads as many bytes of b as a has. The bytes go to tolower as unsigned, since a negative char is
// outside its range.
bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// What one GtkFileFilter admits: names with one of its extensions (any name without
// extensions) that the panel lists.
struct FilterRule
{
    // Weak, so that a filter GTK still holds does not keep the panel alive.
    std::weak_ptr<KitWindow> panel;
    std::vector<std::string> extensions;
};

// GTK calls this for each file it may list. The extension must pass first, then the panel has its
// say through shouldShowFilename.
gboolean admits(const GtkFileFilterInfo* info, gpointer data)
{
    const auto* rule = static_cast<const FilterRule*>(data);
    // A file without a local name cannot be judged by extension and stays hidden.
    if (info->filename == nullptr)
        return FALSE;
    const std::string name = info->filename;
    if (!rule->extensions.empty()) {
        const std::string extension = KitSavePanel::pathExtension(name);
        if (std::none_of(rule->extensions.begin(), rule->extensions.end(),
                         [&](const std::string& e) { return sameIgnoringCase(e, extension); }))
            return FALSE;
    }
    // Once the panel is gone, the extension alone decides.
    auto panel = std::dynamic_pointer_cast<KitSavePanel>(rule->panel.lock());
    return panel == nullptr || panel->shouldShowFilename(name);
}

// The text shown for a filter without a name: {"png", "jpg"} gives "*.png; *.jpg", and no
// extensions give an empty text.
std::string patternsOf(const std::vector<std::string>& extensions)
{
    std::string text;
    for (const std::string& e : extensions)
        text += (text.empty() ? "*." : "; *.") + e;
    return text;
}

GtkFileFilter* newFilter(const std::string& name, const std::shared_ptr<KitWindow>& panel,
                         std::vector<std::string> extensions)
{
    GtkFileFilter* filter = gtk_file_filter_new();
    // The name is set before the extensions are moved into the rule, as patternsOf still reads
    // them here.
    gtk_file_filter_set_name(filter, name.empty() ? patternsOf(extensions).c_str() : name.c_str());
    // The filter owns its rule: GTK runs the deleter below when it lets go of the filter.
    auto* rule = new FilterRule{panel, std::move(extensions)};
    gtk_file_filter_add_custom(filter, GTK_FILE_FILTER_FILENAME, admits, rule,
                               [](gpointer data) { delete static_cast<FilterRule*>(data); });
    return filter;
}

// The chooser gives the keyboard focus to a field it shows only at its next frame (the location
// field that Ctrl+L or a typed "/" brings up); a key typed before then would go to the field
// unrealized, which GTK refuses with a critical, and be lost. The field is realized first.
gboolean realizeFocusForKey(GtkWidget* dialog, GdkEventKey*, gpointer)
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog));
    if (focus != nullptr && !gtk_widget_get_realized(focus))
        gtk_widget_realize(focus);
    // FALSE lets the key go on to the dialog's usual handling.
    return FALSE;
}

} // namespace

// One file dialog that runs: whom it answers, and its filters in the panel's order after the
// ones it leads with.
struct GtkChoosers::FileDialog
{
    GtkWidget* dialog = nullptr;
    std::function<void(const KitPanelAnswer& answer)> done;
    // Borrowed: the chooser holds the filters, so these pointers are good while the dialog stands.
    std::vector<GtkFileFilter*> filters;
    // How many filters in front are not the panel's own, 0 or 1; subtracted from an index before
    // it is reported.
    std::size_t leading = 0;
    // The list of running dialogs this state takes itself off when answered.
    std::vector<FileDialog*>* open = nullptr;

    // Runs for every response, including Cancel and the close button. Whatever is needed from the
    // chooser is read before the dialog is destroyed.
    static void answer(GtkDialog* dialog, gint response, gpointer data)
    {
        auto* state = static_cast<FileDialog*>(data);
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        KitPanelAnswer answer;
        if (GtkFileFilter* chosen = gtk_file_chooser_get_filter(chooser)) {
            auto it = std::find(state->filters.begin(), state->filters.end(), chosen);
            // With one leading filter, the list is [all, A, B]: choosing B is index 2 and reports
            // 1. Choosing the leading one leaves fileFilter at its default, as does having no
            // filter.
            const auto index = std::size_t(it - state->filters.begin());
            if (it != state->filters.end() && index >= state->leading)
                answer.fileFilter = int(index - state->leading);
        }
        // Any other response leaves the answer's response, paths and directory at their defaults.
        if (response == GTK_RESPONSE_ACCEPT) {
            answer.response = KitPanelResponse::OK;
            GSList* names = gtk_file_chooser_get_filenames(chooser);
            // GTK hands over both the names and the list, so each name is freed here and the list
            // after the loop.
            for (GSList* n = names; n != nullptr; n = n->next) {
                answer.paths.emplace_back(static_cast<const char*>(n->data));
                g_free(n->data);
            }
            g_slist_free(names);
            if (gchar* folder = gtk_file_chooser_get_current_folder(chooser)) {
                answer.directory = folder;
                g_free(folder);
            }
        }
        // Taken out first, because the state is deleted along with the dialog's signal handler.
        // The callback runs last, when the dialog is off the list and gone, so it may start
        // another panel.
        std::function<void(const KitPanelAnswer&)> done = std::move(state->done);
        state->done = nullptr;
        state->open->erase(std::remove(state->open->begin(), state->open->end(), state), state->open->end());
        gtk_widget_destroy(GTK_WIDGET(dialog));
        if (done)
            done(answer);
    }
};

GtkChoosers::GtkChoosers(GtkPresenter& presenter)
    : mPresenter(presenter)
{
}

GtkChoosers::~GtkChoosers()
{
    if (mColorDialog != nullptr)
        gtk_widget_destroy(mColorDialog);
    // Dialogs still open go; whoever waits for them hears Cancel from the loop.
    for (FileDialog* state : std::vector<FileDialog*>(mFileDialogs)) {
        // Posted instead of called, so that no caller runs while this object is being destroyed.
        // The lambda holds its own copy of the callback and touches nothing of this object.
        if (std::function<void(const KitPanelAnswer&)> done = std::move(state->done))
            RunLoop::main().post([done] { done(KitPanelAnswer{}); });
        state->done = nullptr;
        gtk_widget_destroy(state->dialog);
    }
}

// Returns as soon as the dialog is shown; `done` hears the result later. The panel must be owned
// by a shared_ptr, since shared_from_this is used for the filters.
void GtkChoosers::runFilePanel(KitSavePanel& panel, KitWindow* window,
                               std::function<void(const KitPanelAnswer& answer)> done)
{
    auto* open = dynamic_cast<KitOpenPanel*>(&panel);
    // Only a panel that takes directories and no files becomes a folder dialog; one that takes
    // both is shown as an ordinary open dialog.
    const bool folders = open != nullptr && open->canChooseDirectories() && !open->canChooseFiles();
    const GtkFileChooserAction action = open == nullptr ? GTK_FILE_CHOOSER_ACTION_SAVE
                                        : folders       ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                        : GTK_FILE_CHOOSER_ACTION_OPEN;
    const char* title = open == nullptr ? "Save" : folders ? "Select Folder" : "Open";
    const char* accept = open == nullptr ? "_Save" : folders ? "_Select" : "_Open";
    // A panel of the whole application stands over the key window.
    GtkWindow* parent = window != nullptr ? mPresenter.gtkWindowOf(*window) : mPresenter.dialogParent();
    GtkWidget* dialog = gtk_file_chooser_dialog_new(title, parent, action, "_Cancel", GTK_RESPONSE_CANCEL, accept,
                                                    GTK_RESPONSE_ACCEPT, nullptr);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    // The answer carries plain file paths, so only files that have one are offered.
    gtk_file_chooser_set_local_only(chooser, TRUE);
    gtk_file_chooser_set_select_multiple(chooser, open != nullptr && open->allowsMultipleSelection());
    gtk_file_chooser_set_create_folders(chooser, panel.canCreateDirectories());
    // GTK itself asks before an existing file is replaced, and sends the accept response only once
    // the user agrees.
    if (open == nullptr)
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    if (!panel.directory().empty())
        gtk_file_chooser_set_current_folder(chooser, panel.directory().c_str());
    // GTK takes a suggested name only in a dialog that saves.
    if (open == nullptr && !panel.nameFieldStringValue().empty())
        gtk_file_chooser_set_current_name(chooser, panel.nameFieldStringValue().c_str());

    auto* state = new FileDialog;
    state->dialog = dialog;
    state->done = std::move(done);
    state->open = &mFileDialogs;
    if (!folders) {
        std::shared_ptr<KitWindow> held = panel.shared_from_this();
        const std::vector<KitSavePanel::FileFilter>& offered = panel.fileFilters();
        // An open dialog lists every allowed type at once first, as one filter.
        if (open != nullptr && (offered.size() > 1 || (offered.empty() && !panel.allowedFileTypes().empty()))) {
            // Two offered filters thus make three entries, while a single one stands alone.
            // Without offered filters, the allowed types form the only entry. The empty name makes
            // the filter show its patterns.
            state->filters.push_back(newFilter("", held, panel.allowedFileTypes()));
            state->leading = 1;
        }
        for (const KitSavePanel::FileFilter& filter : offered)
            state->filters.push_back(newFilter(filter.name, held, filter.extensions));
        for (GtkFileFilter* filter : state->filters)
            gtk_file_chooser_add_filter(chooser, filter);
        // The panel's index is shifted past the leading filter: 1 becomes entry 2 when there is
        // one. A negative or too large index leaves the choice to GTK.
        if (panel.selectedFileFilter() >= 0 &&
            std::size_t(panel.selectedFileFilter()) + state->leading < state->filters.size())
            gtk_file_chooser_set_filter(chooser, state->filters[std::size_t(panel.selectedFileFilter()) + state->leading]);
    }
    mFileDialogs.push_back(state);
    // The handler owns the state from here on: the notify deletes it when the connection goes, at
    // the latest with the dialog.
    g_signal_connect_data(dialog, "response", G_CALLBACK(FileDialog::answer), state,
                          [](gpointer data, GClosure*) { delete static_cast<FileDialog*>(data); }, GConnectFlags(0));
    g_signal_connect(dialog, "key-press-event", G_CALLBACK(realizeFocusForKey), nullptr);
    g_signal_connect(dialog, "key-release-event", G_CALLBACK(realizeFocusForKey), nullptr);
    gtk_widget_show_all(dialog);
    gtk_window_present(GTK_WINDOW(dialog));
}

namespace {

struct ColorDialog
{
    // Weak, as the dialog may still be open when the panel goes.
    std::weak_ptr<KitWindow> panel;
    // Points at GtkChoosers' mColorDialog, so that the answer can clear it.
    GtkWidget** shown;
};

void answerColorDialog(GtkDialog* dialog, gint response, gpointer data)
{
    auto* state = static_cast<ColorDialog*>(data);
    auto panel = std::dynamic_pointer_cast<KitColorPanel>(state->panel.lock());
    // Read while the dialog still exists; it is used only when the response is OK.
    GdkRGBA rgba{};
    gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &rgba);
    *state->shown = nullptr;
    gtk_widget_destroy(GTK_WIDGET(dialog));
    if (!panel)
        return;
    if (response == GTK_RESPONSE_OK)
        panel->chooseColor({rgba.red, rgba.green, rgba.blue, rgba.alpha});
    // The dialog is gone, so the panel is closed.
    panel->close();
}

} // namespace

void GtkChoosers::showColorPanel(KitColorPanel& panel)
{
    if (mColorDialog != nullptr) {
        // Made anew with the panel's present settings; the old one answers nothing.
        g_signal_handlers_disconnect_matched(mColorDialog, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                             reinterpret_cast<gpointer>(answerColorDialog), nullptr);
        gtk_widget_destroy(mColorDialog);
        mColorDialog = nullptr;
    }
    KitWindow* key = KitApplication::shared().keyWindow();
    // The colour panel may itself be the key window, and a dialog cannot stand over the panel it
    // represents.
    GtkWindow* parent = key != nullptr && key != &panel ? mPresenter.gtkWindowOf(*key) : nullptr;
    GtkWidget* dialog = gtk_color_chooser_dialog_new(panel.title().empty() ? nullptr : panel.title().c_str(), parent);
    GtkColorChooser* chooser = GTK_COLOR_CHOOSER(dialog);
    gtk_color_chooser_set_use_alpha(chooser, panel.showsAlpha());
    if (panel.mode() == KitColorPanelMode::COLOR_LIST && !panel.colorLists().empty()) {
        // All lists are joined into one palette in rows of up to nine: 20 colours make rows of 9,
        // 9 and 2. Keys without a colour are skipped.
        std::vector<GdkRGBA> colors;
        for (const std::shared_ptr<KitColorList>& list : panel.colorLists())
            for (const std::string& key : list->allKeys())
                if (const std::optional<KitColor> c = list->colorWithKey(key))
                    colors.push_back(GdkRGBA{c->red, c->green, c->blue, c->alpha});
        // The first palette takes the place of the desktop's own.
        if (!colors.empty())
            gtk_color_chooser_add_palette(chooser, GTK_ORIENTATION_HORIZONTAL, std::min<int>(9, int(colors.size())),
                                          int(colors.size()), colors.data());
    }
    const KitColor& c = panel.color();
    const GdkRGBA rgba{c.red, c.green, c.blue, c.alpha};
    gtk_color_chooser_set_rgba(chooser, &rgba);
    auto* state = new ColorDialog{panel.weak_from_this(), &mColorDialog};
    g_signal_connect_data(dialog, "response", G_CALLBACK(answerColorDialog), state,
                          [](gpointer data, GClosure*) { delete static_cast<ColorDialog*>(data); }, GConnectFlags(0));
    mColorDialog = dialog;
    gtk_widget_show_all(dialog);
    gtk_window_present(GTK_WINDOW(dialog));
}

} // namespace zebPlatform
