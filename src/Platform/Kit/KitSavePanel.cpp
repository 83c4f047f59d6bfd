/*
 * Runs save and open panels by asking the application's answer provider and turning its answer
 * into a file name, a folder and a return code. A panel runs as a sheet on a window or as a modal
 * session; both go through askProvider and then takeAnswer, for which KitOpenPanel has its own
 * versions. Results are stored before the sheet or session ends, so whoever gets the code can read
 * them. Answers may come late, so the callbacks check that the panel still exists before they
 * touch it.
 */
#include "Platform/Kit/KitSavePanel.h"

#include <algorithm>
#include <cctype>

#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

namespace {

// The sizes are compared first because std::equal reads as many bytes from b as a has. The
// unsigned parameters matter: std::tolower is undefined for negative values other than EOF, which
// bytes above 127 can be as plain char.
bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The folder of a path: the text before its last "/" ("/" for a path right under the root,
// empty for a bare name).
std::string folderOf(const std::string& path)
{
    // Trailing slashes go first, so "/a/b/" gives "/a" as "/a/b" does. The size test keeps a lone
    // "/" from becoming empty.
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const std::size_t slash = trimmed.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? "/" : trimmed.substr(0, slash);
}

} // namespace

KitSavePanelDelegate::~KitSavePanelDelegate() = default;

// The text after the last dot, without the dot: "a.tar.gz" gives "gz". A dot in a folder's name
// does not count, so "/a.d/file" gives an empty extension.
std::string KitSavePanel::pathExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot + 1);
}

// Panels need shared ownership, because both ways of running one call shared_from_this.
std::shared_ptr<KitSavePanel> KitSavePanel::savePanel()
{
    return make<KitSavePanel>();
}

KitSavePanel::KitSavePanel()
    : KitWindow(KitRect(0, 0, 480, 320), KitWindowStyle::TITLED)
{
}

// Without a delegate every file is shown.
bool KitSavePanel::shouldShowFilename(const std::string& filename)
{
    return mPanelDelegate == nullptr || mPanelDelegate->panelShouldShowFilename(*this, filename);
}

void KitSavePanel::beginSheetForDirectory(const std::string& directory, const std::string& filename,
                                          KitWindow& window, DidEnd didEnd)
{
    kitAssertMainThread("KitSavePanel::beginSheetForDirectory");
    auto self = std::static_pointer_cast<KitSavePanel>(shared_from_this());
    mDirectory = directory;
    mNameField = filename;
    mSheetRun = true;
    // Stored before the sheet begins, so that it is in place however early the sheet ends.
    mDidEnd = std::move(didEnd);
    std::weak_ptr<KitSavePanel> weakSelf = self;
    window.beginSheet(self, [weakSelf](long code) {
        if (auto panel = weakSelf.lock())
            panel->sheetEnded(code);
    });
    if (window.attachedSheet() != this) {
        // The window shows another sheet: this one ends unanswered, from the loop, as an
        // answer would.
        RunLoop::main().post([weakSelf] {
            if (auto panel = weakSelf.lock())
                panel->sheetEnded(KitPanelResponse::CANCEL);
        });
        return;
    }
    // Everything is held weakly while the provider works: panel and window may both go before the
    // answer comes, and a panel that is gone ignores it.
    std::weak_ptr<bool> alive = mAlive;
    std::weak_ptr<KitWindow> parent = window.weak_from_this();
    askProvider(&window, [alive, weakSelf, parent](const KitPanelAnswer& answer) {
        auto panel = weakSelf.lock();
        if (alive.expired() || !panel)
            return;
        // Takes the results first, since ending the sheet can call the handler, which may read the
        // file name.
        const long code = panel->takeAnswer(answer);
        auto window = parent.lock();
        if (window && window->attachedSheet() == panel.get())
            window->endSheet(*panel, code);
        else
            panel->sheetEnded(code); // the window went meanwhile
    });
}

void KitSavePanel::sheetEnded(long returnCode)
{
    // The handler is moved out and the member cleared before the call. A second end then finds
    // nothing to call, and a handler that starts this panel again does not have its new handler
    // wiped.
    DidEnd didEnd = std::move(mDidEnd);
    mDidEnd = nullptr;
    if (didEnd)
        didEnd(*this, returnCode);
}

long KitSavePanel::runModalForDirectory(const std::string& directory, const std::string& filename)
{
    mDirectory = directory;
    mNameField = filename;
    mSheetRun = false;
    return runModal();
}

// Called directly, it uses the directory and name that the panel already holds.
long KitSavePanel::runModal()
{
    kitAssertMainThread("KitSavePanel::runModal");
    auto self = std::static_pointer_cast<KitSavePanel>(shared_from_this());
    KitApplication& application = KitApplication::shared();
    return application.runModalSession(
        [this, self](const KitApplication::ModalStop& stop) {
            std::weak_ptr<bool> alive = mAlive;
            // This callback holds a bare pointer to the panel, so the token is tested before
            // anything else: once it has expired, the session is stopped as cancelled without
            // touching the panel. Otherwise takeAnswer finishes before stop is called.
            askProvider(nullptr, [this, alive, stop](const KitPanelAnswer& answer) {
                stop(alive.expired() ? KitPanelResponse::CANCEL : takeAnswer(answer));
            });
        },
        this);
}

void KitSavePanel::askProvider(KitWindow* window, std::function<void(const KitPanelAnswer&)> done)
{
    KitApplication::shared().answerProvider().runSavePanel(*this, window, std::move(done));
}

// An index outside the filters changes nothing and leaves the handler uncalled. The selection is
// stored before the handler runs, so the handler can read it.
void KitSavePanel::takeFileFilter(const KitPanelAnswer& answer)
{
    if (answer.fileFilter < 0 || answer.fileFilter >= static_cast<int>(mFileFilters.size()))
        return;
    mSelectedFileFilter = answer.fileFilter;
    if (mFileFilterHandler)
        mFileFilterHandler(answer.fileFilter);
}

long KitSavePanel::takeAnswer(const KitPanelAnswer& answer)
{
    // Comes before the check for acceptance, so the filter picked is kept even when the panel is
    // cancelled. It also comes before the extension is added, so file types changed by the filter
    // handler count for this name.
    takeFileFilter(answer);
    if (!isAccepted(answer))
        return KitPanelResponse::CANCEL;
    mFilename = withRequiredExtension(answer.paths.front());
    // Without a directory in the answer, the folder comes from the final name: "/a/b.txt" gives
    // "/a". A cancelled panel leaves the earlier name and directory in place.
    mDirectory = answer.directory.empty() ? folderOf(mFilename) : answer.directory;
    return KitPanelResponse::OK;
}

// An OK without a usable first path counts as cancelled. Both takeAnswer methods rely on this
// before they call front().
bool KitSavePanel::isAccepted(const KitPanelAnswer& answer)
{
    return answer.response == KitPanelResponse::OK && !answer.paths.empty() && !answer.paths.front().empty();
}

// A required type outranks the allowed ones, even when other types are allowed. The extension is
// added, not replaced: with "png" required, "a.PNG" stays and "a.jpg" becomes "a.jpg.png". With
// "jpg" and "jpeg" allowed, "a.jpeg" stays and "a.gif" gets the first type, "a.gif.jpg".
std::string KitSavePanel::withRequiredExtension(const std::string& path) const
{
    const std::string extension = pathExtension(path);
    if (!mRequiredFileType.empty())
        return sameIgnoringCase(extension, mRequiredFileType) ? path : path + "." + mRequiredFileType;
    if (mAllowedFileTypes.empty() || mAllowsOtherFileTypes)
        return path;
    for (const std::string& type : mAllowedFileTypes)
        if (sameIgnoringCase(extension, type))
            return path;
    return path + "." + mAllowedFileTypes.front();
}

std::shared_ptr<KitOpenPanel> KitOpenPanel::openPanel()
{
    return make<KitOpenPanel>();
}

KitOpenPanel::KitOpenPanel() = default;

long KitOpenPanel::runModalForDirectory(const std::string& directory, const std::string& filename,
                                        const std::vector<std::string>& types)
{
    // The types stay set on the panel after this run.
    setAllowedFileTypes(types);
    return KitSavePanel::runModalForDirectory(directory, filename);
}

void KitOpenPanel::askProvider(KitWindow* window, std::function<void(const KitPanelAnswer&)> done)
{
    KitApplication::shared().answerProvider().runOpenPanel(*this, window, std::move(done));
}

// Paths are taken as they are, with no extension added, since they name files to open. The file
// name is the first of the paths kept.
long KitOpenPanel::takeAnswer(const KitPanelAnswer& answer)
{
    takeFileFilter(answer);
    if (!isAccepted(answer))
        return KitPanelResponse::CANCEL;
    mFilenames = answer.paths;
    // Only the first path counts without multiple selection.
    if (!mAllowsMultipleSelection)
        mFilenames.resize(1);
    mFilename = mFilenames.front();
    mDirectory = answer.directory.empty() ? folderOf(mFilename) : answer.directory;
    return KitPanelResponse::OK;
}

} // namespace zebPlatform
