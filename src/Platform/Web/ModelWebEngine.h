#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Web/WebEngine.h"

namespace zebPlatform {

class ModelWebView;

// The headless web engine: a site of pages the test lays out, and views that load them when
// the test says so, telling their delegates what a browser engine would (provisional start,
// closing of the shown page, commit, cleared window objects, sub-frames, finish, failures).
// Nothing is drawn and no script runs: a page's functions are those the test defines.
class ModelWebEngine : public WebEngine
{
public:
    struct Page
    {
        // Every member has an initializer: tests name only the members they set.
        std::string html{};
        std::string characterSet = "UTF-8";
        // Addresses of the frames the page embeds, loaded after it commits.
        std::vector<std::string> frames{};
    };

    std::unique_ptr<WebView> createWebView(const std::shared_ptr<KitView>& host) override;
    // As the test says: a program told that no page can be shown.
    bool showsPages() const override { return mShowsPages; }
    void setShowsPages(bool shows) { mShowsPages = shows; }
    // Whether its views tell a navigation, or a call of a program object, of the user's from the
    // page's own (they do unless told otherwise; the program's loads they always tell).
    bool tellsWhoNavigates() const { return mTellsWhoNavigates; }
    void setTellsWhoNavigates(bool tells) { mTellsWhoNavigates = tells; }

    // The page served at an address; loads of other addresses fail. A fragment is no part of
    // the address served, and its scheme is read in any case (views load and tell it in lower
    // case, as a browser engine does).
    void setPage(const std::string& url, Page page);
    const Page* page(const std::string& url) const;

    // The views alive, oldest first.
    const std::vector<ModelWebView*>& views() const { return mViews; }
    ModelWebView* lastView() const { return mViews.empty() ? nullptr : mViews.back(); }
    // Finishes every pending load of every view (a bounded number of rounds).
    void settle();

private:
    friend class ModelWebView;
    std::map<std::string, Page> mPages;
    std::vector<ModelWebView*> mViews;
    bool mShowsPages = true;
    bool mTellsWhoNavigates = true;
};

// A view of the model engine: records what it was asked and lets the test drive the page.
class ModelWebView : public WebView
{
public:
    using tFunction = std::function<WebValue(const std::vector<std::string>& arguments)>;
    static constexpr std::uint64_t MAIN_FRAME = 1;

    ModelWebView(ModelWebEngine& engine, std::shared_ptr<KitView> host);
    ~ModelWebView() override;

    // WebView
    void loadRequest(const WebRequest& request, std::uint64_t frame = 0) override;
    void loadHTMLString(const std::string& html, const std::string& baseURL) override;
    void reload() override;
    void stopLoading(std::uint64_t frame = 0) override;
    void setApplicationNameForUserAgent(const std::string& name) override { mApplicationName = name; }
    void setAllowsScrolling(bool allows) override { mAllowsScrolling = allows; }
    void performEditingCommand(WebEditingCommand command) override { mEditing.push_back(command); }
    WebMainResource mainResource() override;
    // None while a link within the page is decided: the page runs nothing then.
    std::vector<std::optional<std::string>> anchors() override;
    void setAnchorHref(int anchorElement, const std::string& href) override;
    void setWindowObject(const WebFrame& frame, const std::string& name, WebScriptObject* object) override;
    WebScriptResult callFunction(const std::string& name, const std::vector<std::string>& arguments) override;
    void download(const std::string& url, WebDownloadDelegate* delegate) override;
    void hostChanged() override;
    void hostFocusChanged(bool focused) override { mFocused = focused; }

    // What the view was asked, one line each: "GET <url>", "POST <url> <body>" (with
    // "Content-Type" and "Content-Length" in `posts`), "HTML <base>", "RELOAD", "STOP",
    // "SCRIPT <url>" for a page script's navigation, "SCRIPT RELOAD" for its reload and
    // "HISTORY <url>" for a step through the page's history.
    const std::vector<std::string>& requests() const { return mRequests; }
    struct Post
    {
        std::string url;
        std::string contentType;
        std::size_t contentLength = 0;
        std::string body;
    };
    const std::vector<Post>& posts() const { return mPosts; }
    const std::string& applicationName() const { return mApplicationName; }
    bool allowsScrolling() const { return mAllowsScrolling; }
    const std::vector<WebEditingCommand>& editingCommands() const { return mEditing; }
    const std::shared_ptr<KitView>& host() const { return mHost; }
    // Where the view was told its host shows, at each change: "shown <x y width height> in
    // <height>" (in the window's content, and the content's height), "hidden" in a window,
    // "outside" any window.
    const std::vector<std::string>& placements() const { return mPlacements; }
    // Whether the view has the keyboard focus, as its host told it.
    bool hasFocus() const { return mFocused; }
    // The main frame's address, "" before the first page.
    const std::string& currentURL() const { return mURL; }
    bool hasDocument() const { return mHasDocument; }

    // Driving the page. A load of the main frame waits, as a browser engine's does, until the
    // test lets the engine go on; its navigation is decided then (a link's at its click), and
    // nothing of it loads while the decision is pending.
    // The loads the view is asked for are the program's, a clicked link the user's, and the
    // page's own moves (script, form, history, new window) the page's.
    bool hasPendingLoad() const { return mPending.has_value(); }
    // Decides and completes the pending load of the main frame; false when there was none or it
    // was ignored, stopped or failed.
    bool finishLoad();
    // Fails the pending load as the server would (before anything of it was shown).
    void failLoad(const WebError& error);
    // The engine's process showing the page ends: the page and any pending load are gone.
    void endWebProcess();
    // The user clicks the anchor at the index of anchors(); a link that is used starts loading.
    // A link to a place in the page ("#..." or the page's own address with a fragment) is
    // decided while the page waits: meanwhile it gives no anchors, source or script answers;
    // then it loads nothing.
    void clickLink(int anchor, std::uint64_t frame = MAIN_FRAME);
    // The engine's own Back or Forward (the page's history, not the program's) to the address,
    // the nearest entry of the history that has it: between two entries of the document shown
    // only the place changes, nothing asked; an entry of another document (the same address
    // loaded again included) loads, its navigation decided as it is let go on.
    void stepThroughHistory(const std::string& url);
    // A form of the page is submitted: a GET of the address (its fields already in its query)
    // or a POST of the fields. It loads a new document, even to a place of the page shown, its
    // navigation decided as it is let go on.
    void submitForm(const WebRequest& request);
    // A script of the page sends the main frame to the address (its window's location, or its
    // meta refresh).
    void navigateFromScript(const std::string& url);
    // A script of the page loads it again (its location's reload).
    void reloadFromScript();
    // A link or script of the page asks for a window of its own.
    void requestNewWindow(const std::string& url);
    // A function of the page's scripts (until the next page commits).
    void defineFunction(const std::string& name, tFunction function) { mFunctions[name] = std::move(function); }
    // A page script calls a method of a program object of a frame's window (undefined when
    // the window has no such object): of its own (PAGE), or in its handler of the user's click
    // (USER), as the engine tells it.
    WebValue callWindowObject(const std::string& object, const std::string& method,
                              const std::vector<WebValue>& arguments, std::uint64_t frame = MAIN_FRAME,
                              WebNavigationOrigin caller = WebNavigationOrigin::PAGE);
    // The names of the objects offered to a frame's window.
    std::vector<std::string> windowObjectNames(std::uint64_t frame = MAIN_FRAME) const;
    // The ids of the frames embedded in the main frame's page.
    std::vector<std::uint64_t> subframes() const;
    // The context menu the page would show over an element, as the UI delegate made it.
    std::vector<WebMenuItem> contextMenu(const WebElementInfo& element);
    void runAlert(const std::string& message);
    bool runConfirm(const std::string& message);
    // A download asks its delegate for a destination at once (suggesting the address's last
    // part); the one under way then ends as the test says.
    bool hasDownload() const { return mDownload.has_value(); }
    const std::string& downloadURL() const;
    const std::string& downloadPath() const;
    void finishDownload();
    void failDownload();

private:
    struct Pending
    {
        WebRequest request;
        std::optional<std::string> html; // a text load
        std::string htmlBase;
        WebNavigationType type = WebNavigationType::OTHER;
        WebNavigationOrigin origin = WebNavigationOrigin::PROGRAM;
        // Its navigation was decided already (a clicked link's).
        bool decided = false;
        // The entry of the history a step through it loads.
        std::optional<std::size_t> historyEntry = std::nullopt;
    };
    // An entry of the engine's history: an address and the document it was shown in.
    struct HistoryEntry
    {
        std::string url;
        std::uint64_t document = 0;
    };
    struct Frame
    {
        WebFrame frame;
        std::map<std::string, WebScriptObject*> objects;
    };
    struct Download
    {
        std::string url;
        WebDownloadDelegate* delegate;
        std::string path;
    };

    WebFrame mainFrame() const;
    void queue(Pending pending);
    // The origin as the engine tells it.
    WebNavigationOrigin told(WebNavigationOrigin origin) const;
    // Queues a reload of the document shown (none without one).
    void queueReload(WebNavigationOrigin origin);
    // Asks the policy delegate whether the pending load of the address may go on.
    bool decide(const Pending& pending, const std::string& url);
    void loadSubframe(Frame& frame, const std::string& url);
    // The address of a place of the document shown ("#place" alone names one).
    std::string placeAddress(const std::string& url) const;
    // The entry after the one shown, in place of any that followed it.
    void addHistoryEntry(const std::string& url, std::uint64_t document);

    ModelWebEngine& mEngine;
    std::shared_ptr<KitView> mHost;
    std::vector<std::string> mRequests;
    std::vector<Post> mPosts;
    std::string mApplicationName;
    bool mAllowsScrolling = true;
    std::vector<WebEditingCommand> mEditing;
    std::optional<Pending> mPending;
    bool mStopped = false;
    bool mHasDocument = false;
    bool mAnsweringPageCall = false;
    bool mDecidingWithinPage = false;
    std::string mURL;
    std::string mHTML;
    std::string mCharacterSet;
    std::vector<std::optional<std::string>> mAnchors;
    std::map<std::string, tFunction> mFunctions;
    std::map<std::uint64_t, Frame> mFrames;
    std::uint64_t mNextFrame = MAIN_FRAME + 1;
    std::optional<Download> mDownload;
    std::vector<HistoryEntry> mHistory;
    std::size_t mHistoryIndex = 0;
    std::uint64_t mDocuments = 0;
    std::vector<std::string> mPlacements;
    bool mFocused = false;
};

} // namespace zebPlatform
