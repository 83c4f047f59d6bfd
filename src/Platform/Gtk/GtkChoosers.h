#pragma once

#include <functional>
#include <memory>
#include <vector>

typedef struct _GtkWidget GtkWidget;

namespace zebPlatform {

class GtkPresenter;
class KitColorPanel;
class KitSavePanel;
class KitWindow;
struct KitPanelAnswer;

// The desktop's file and colour choosers for the kit's panels: a GtkFileChooserDialog with a
// GtkFileFilter per file filter of the panel (the chosen one is reported back), and a
// GtkColorChooserDialog with the panel's colour lists as its palette. Each is shown without a
// nested GTK loop: the kit waits in its own run, and the dialog's response answers it. Main
// thread only.
class GtkChoosers
{
public:
    explicit GtkChoosers(GtkPresenter& presenter);
    ~GtkChoosers();
    GtkChoosers(const GtkChoosers&) = delete;
    GtkChoosers& operator=(const GtkChoosers&) = delete;

    // An open, folder or save dialog by the panel's kind, over the window when one is given.
    void runFilePanel(KitSavePanel& panel, KitWindow* window, std::function<void(const KitPanelAnswer& answer)> done);
    // Shows the colour panel's dialog anew with the panel's settings.
    void showColorPanel(KitColorPanel& panel);

private:
    struct FileDialog;

    GtkPresenter& mPresenter;
    GtkWidget* mColorDialog = nullptr;
    // The file dialogs shown and not answered yet.
    std::vector<FileDialog*> mFileDialogs;
};

} // namespace zebPlatform
