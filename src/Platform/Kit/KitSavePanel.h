#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

class KitSavePanel;
class KitView;

// The answers of a panel's run.
namespace KitPanelResponse {
constexpr long CANCEL = 0;
constexpr long OK = 1;
} // namespace KitPanelResponse

// How the user left a panel: with OK or Cancel, the paths chosen (full paths; a save panel's
// one), the folder the panel showed at the end (empty: the folder of the first path) and the
// file filter chosen last (-1: none).
struct KitPanelAnswer
{
    long response = KitPanelResponse::CANCEL;
    std::vector<std::string> paths;
    std::string directory;
    int fileFilter = -1;
};

// Decides which names an open panel lists.
class KitSavePanelDelegate
{
public:
    virtual ~KitSavePanelDelegate();
    virtual bool panelShouldShowFilename(KitSavePanel& panel, const std::string& filename) { return true; }
};

// A panel that asks where to save a file. Its dialog is shown by the application's answer
// provider (the desktop's file chooser on screen, a script in tests) while the kit waits in a
// modal run: as a sheet of a window, or application-modal. The panel lives through one
// dialog; what it was answered stays readable afterwards. Main thread only.
class KitSavePanel : public KitWindow
{
public:
    // A file type the dialog offers for choice: a description and its extensions (without
    // the dot).
    struct FileFilter
    {
        std::string name;
        std::vector<std::string> extensions;
    };

    static std::shared_ptr<KitSavePanel> savePanel();
    // The text after the last "." of a path's last component; empty without one.
    static std::string pathExtension(const std::string& path);

    bool isShownByAnswerProvider() const override { return true; }
    virtual bool isOpenPanel() const { return false; }

    bool canCreateDirectories() const { return mCanCreateDirectories; }
    void setCanCreateDirectories(bool can) { mCanCreateDirectories = can; }
    bool canSelectHiddenExtension() const { return mCanSelectHiddenExtension; }
    void setCanSelectHiddenExtension(bool can) { mCanSelectHiddenExtension = can; }
    // The extensions a chosen name may have (none: any); without other types a saved name
    // that has none of them gets the first.
    const std::vector<std::string>& allowedFileTypes() const { return mAllowedFileTypes; }
    void setAllowedFileTypes(std::vector<std::string> types) { mAllowedFileTypes = std::move(types); }
    bool allowsOtherFileTypes() const { return mAllowsOtherFileTypes; }
    void setAllowsOtherFileTypes(bool allows) { mAllowsOtherFileTypes = allows; }
    // An extension a saved name is given when it lacks it (empty: none).
    const std::string& requiredFileType() const { return mRequiredFileType; }
    void setRequiredFileType(std::string type) { mRequiredFileType = std::move(type); }
    // A view shown below the dialog's own controls (the kit keeps it; the desktop's chooser
    // offers the file filters instead).
    const std::shared_ptr<KitView>& accessoryView() const { return mAccessoryView; }
    void setAccessoryView(std::shared_ptr<KitView> view) { mAccessoryView = std::move(view); }
    KitSavePanelDelegate* panelDelegate() const { return mPanelDelegate; }
    // Not owned.
    void setPanelDelegate(KitSavePanelDelegate* delegate) { mPanelDelegate = delegate; }
    // Whether the dialog lists a name: what the delegate says, yes without one.
    bool shouldShowFilename(const std::string& filename);

    // The file types the dialog offers, and the one the user picks in it while it runs: the
    // handler hears each pick (the index in the filters) before the answer is taken.
    const std::vector<FileFilter>& fileFilters() const { return mFileFilters; }
    void setFileFilters(std::vector<FileFilter> filters) { mFileFilters = std::move(filters); }
    using FileFilterHandler = std::function<void(int index)>;
    void setFileFilterHandler(FileFilterHandler handler) { mFileFilterHandler = std::move(handler); }
    // The filter chosen last, -1 when none was.
    int selectedFileFilter() const { return mSelectedFileFilter; }

    // Shows the dialog as a sheet of the window, proposing the folder and the name (empty:
    // none); `didEnd` hears the answer once the sheet has ended.
    using DidEnd = std::function<void(KitSavePanel& panel, long returnCode)>;
    void beginSheetForDirectory(const std::string& directory, const std::string& filename, KitWindow& window,
                                DidEnd didEnd);
    // Shows the dialog application-modally and waits for the answer.
    long runModalForDirectory(const std::string& directory, const std::string& filename);

    // The folder the dialog shows (proposed, then where the user ended), the name it proposes,
    // and the chosen file once answered with OK.
    const std::string& directory() const { return mDirectory; }
    const std::string& nameFieldStringValue() const { return mNameField; }
    const std::string& filename() const { return mFilename; }
    bool isSheetRun() const { return mSheetRun; }

protected:
    friend class KitWindow;
    KitSavePanel();
    // Asks the application's answer provider to show the dialog, over the window if any.
    virtual void askProvider(KitWindow* window, std::function<void(const KitPanelAnswer&)> done);
    // Takes an answer: the filter picked, then the chosen paths; answers the response.
    virtual long takeAnswer(const KitPanelAnswer& answer);
    // The filter the user picked goes to the handler.
    void takeFileFilter(const KitPanelAnswer& answer);
    // OK with a path.
    static bool isAccepted(const KitPanelAnswer& answer);
    long runModal();

    std::string mDirectory;
    std::string mNameField;
    std::string mFilename;

private:
    // The saved name with the extension the panel requires.
    std::string withRequiredExtension(const std::string& path) const;
    // The sheet ended: `didEnd` hears it, once.
    void sheetEnded(long returnCode);

    bool mCanCreateDirectories = false;
    bool mCanSelectHiddenExtension = false;
    std::vector<std::string> mAllowedFileTypes;
    bool mAllowsOtherFileTypes = true;
    std::string mRequiredFileType;
    std::shared_ptr<KitView> mAccessoryView;
    KitSavePanelDelegate* mPanelDelegate = nullptr;
    std::vector<FileFilter> mFileFilters;
    FileFilterHandler mFileFilterHandler;
    int mSelectedFileFilter = -1;
    DidEnd mDidEnd;
    bool mSheetRun = false;
    // Lets a late answer know whether the panel still exists.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// A panel that asks for existing files or folders, one or several.
class KitOpenPanel : public KitSavePanel
{
public:
    static std::shared_ptr<KitOpenPanel> openPanel();

    bool isOpenPanel() const override { return true; }
    bool allowsMultipleSelection() const { return mAllowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows) { mAllowsMultipleSelection = allows; }
    bool canChooseFiles() const { return mCanChooseFiles; }
    void setCanChooseFiles(bool can) { mCanChooseFiles = can; }
    bool canChooseDirectories() const { return mCanChooseDirectories; }
    void setCanChooseDirectories(bool can) { mCanChooseDirectories = can; }

    // Application-modal, listing files of the types (all types when there are none).
    long runModalForDirectory(const std::string& directory, const std::string& filename,
                              const std::vector<std::string>& types);
    // The chosen paths once answered with OK, the first of them also as filename().
    const std::vector<std::string>& filenames() const { return mFilenames; }

protected:
    friend class KitWindow;
    KitOpenPanel();
    void askProvider(KitWindow* window, std::function<void(const KitPanelAnswer&)> done) override;
    long takeAnswer(const KitPanelAnswer& answer) override;

private:
    bool mAllowsMultipleSelection = false;
    bool mCanChooseFiles = true;
    bool mCanChooseDirectories = false;
    std::vector<std::string> mFilenames;
};

} // namespace zebPlatform
