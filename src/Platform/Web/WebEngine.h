#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Web/WebValue.h"

namespace zebPlatform {

class KitView;

// A frame of a web view's page: the main frame or one embedded in it.
struct WebFrame
{
    std::uint64_t id = 0;
    bool main = true;
    // The address of the document shown (after a commit) or being loaded (before).
    std::string url;
};

// What to load: a GET of the address, or a POST of the form fields (UTF-8, in order).
struct WebRequest
{
    std::string url;
    std::vector<std::pair<std::string, std::string>> form;
    bool isPost() const { return !form.empty(); }
};

// The body of a form POST: "application/x-www-form-urlencoded", the fields' UTF-8 bytes
// percent-encoded (a blank as "+"), joined by "&", nothing after the last value.
std::string formURLEncode(const std::vector<std::pair<std::string, std::string>>& fields);

// Whether a navigation to the address only moves to another place of the document loaded from
// documentURL: the address is that document's with a fragment ("#place" alone names a place of
// the document shown); an address without one loads the document again.
bool movesWithinDocument(const std::string& url, const std::string& documentURL);

struct WebError
{
    std::string description;
    // The server's certificate was refused.
    bool badCertificate = false;
};

enum class WebNavigationType
{
    LINK_CLICKED,
    FORM_SUBMITTED,
    BACK_FORWARD,
    RELOAD,
    OTHER,
};

// Whether a navigation an engine asks about only moves to another place of the document shown
// (movesWithinDocument): a link's or the page's own. A form's submission, a reload and a step
// through the history (asked about only when it goes to another document) load a new document.
bool navigatesWithinDocument(WebNavigationType type, const std::string& url, const std::string& documentURL);

// Who started a navigation, or made a page's call of a program object, as far as the engine can
// tell.
enum class WebNavigationOrigin
{
    UNKNOWN, // the engine cannot tell
    PROGRAM, // a load the program asked of the view (loadRequest, loadHTMLString, reload)
    USER,    // a gesture of the user's in the page: a click, a key (for a call: made while the page
             // handles one)
    PAGE,    // the page itself: its scripts and timers, a meta refresh, a form it sends, its history calls
};

struct WebNavigationAction
{
    WebNavigationType type = WebNavigationType::OTHER;
    WebNavigationOrigin origin = WebNavigationOrigin::UNKNOWN;
    std::string url;
    std::uint64_t frame = 0;
    // The anchor element around the clicked node (an engine's handle for setAnchorHref), or -1.
    int anchorElement = -1;
    // A link within the page shown (only its fragment differs): the page waits for the decision
    // and runs none of its scripts until it has one, so its anchors are read only afterwards.
    bool withinPage = false;
    // The navigation would replace the document the main frame shows: not a frame's first
    // document, a move within the page, a redirect or the engine's own step of a load already
    // decided. An engine that cannot tell which frame navigates counts it as the main frame's.
    bool leavesPage = false;
};

// The answer to a navigation: the first decision given is kept; none given means use.
class WebPolicyDecision
{
public:
    void use() { decide(Answer::USE); }
    void ignore() { decide(Answer::IGNORE); }
    bool isDecided() const { return mAnswer != Answer::NONE; }
    bool isIgnored() const { return mAnswer == Answer::IGNORE; }

private:
    enum class Answer
    {
        NONE,
        USE,
        IGNORE,
    };
    void decide(Answer answer)
    {
        if (mAnswer == Answer::NONE)
            mAnswer = answer;
    }
    Answer mAnswer = Answer::NONE;
};

// The element under the pointer when a context menu was asked for.
struct WebElementInfo
{
    std::string nodeName; // as the document names it ("INPUT", "A", ...)
    std::string linkURL;
    std::string imageURL;
};

// The stock context-menu items an engine offers, by the tags the pane knows.
namespace WebMenuItemTag {
constexpr int OPEN_LINK_IN_NEW_WINDOW = 1;
constexpr int DOWNLOAD_LINK_TO_DISK = 2;
constexpr int COPY_LINK_TO_CLIPBOARD = 3;
constexpr int OPEN_IMAGE_IN_NEW_WINDOW = 4;
constexpr int DOWNLOAD_IMAGE_TO_DISK = 5;
constexpr int COPY_IMAGE_TO_CLIPBOARD = 6;
constexpr int COPY = 8;
constexpr int OTHER = 1000;
} // namespace WebMenuItemTag

struct WebMenuItem
{
    int tag = WebMenuItemTag::OTHER;
    std::string title;
    // Replaces the engine's own action when set.
    std::function<void()> action;
};

// A program object offered to page scripts under a name: any method called on it arrives here,
// with who made the call (USER, PAGE, or UNKNOWN where the engine cannot tell).
class WebScriptObject
{
public:
    virtual ~WebScriptObject() = default;
    virtual WebValue invokeUndefinedMethod(const std::string& method, const std::vector<WebValue>& arguments,
                                           WebNavigationOrigin caller) = 0;
};

class WebView;

// What a web view tells about the loading of its frames (main thread).
class WebFrameLoadDelegate
{
public:
    virtual ~WebFrameLoadDelegate() = default;
    virtual void didStartProvisionalLoad(WebView& view, const WebFrame& frame) {}
    virtual void didCommitLoad(WebView& view, const WebFrame& frame) {}
    virtual void didFinishLoad(WebView& view, const WebFrame& frame) {}
    // The frame's document is about to be replaced by a load its policy decision let go on.
    virtual void willCloseFrame(WebView& view, const WebFrame& frame) {}
    // The url of the frame is the address that failed.
    virtual void didFailProvisionalLoad(WebView& view, const WebError& error, const WebFrame& frame) {}
    virtual void didFailLoad(WebView& view, const WebError& error, const WebFrame& frame) {}
    // The engine's process that showed the view's pages ended (it crashed or was killed): the
    // view shows nothing until it loads again.
    virtual void webProcessEnded(WebView& view) {}
    // A window object of the frame was made anew, before the page's own scripts run: the
    // place to offer script objects (WebView::setWindowObject).
    virtual void didClearWindowObject(WebView& view, const WebFrame& frame) {}
};

// Decides navigations (main thread): every one of a view's frames, link clicks, the loads the
// program asks for, reloads, and the page's own (scripts, forms), before anything of them
// loads; an ignored one loads nothing.
class WebPolicyDelegate
{
public:
    virtual ~WebPolicyDelegate() = default;
    virtual void decidePolicyForNavigation(WebView& view, const WebNavigationAction& action,
                                           WebPolicyDecision& decision)
    {
    }
    // A link or script asked for a new window; an ignored one makes none.
    virtual void decidePolicyForNewWindow(WebView& view, const WebNavigationAction& action,
                                          WebPolicyDecision& decision)
    {
    }
};

// A download under way (main thread).
class WebDownloadDelegate
{
public:
    virtual ~WebDownloadDelegate() = default;
    // The destination path, or "" to cancel; an existing file is never overwritten.
    virtual std::string decideDestination(const std::string& suggestedFilename) = 0;
    virtual void downloadFinished(const std::string& path) = 0;
    virtual void downloadFailed() = 0;
};

// The page's user interface: context menu and script panels (main thread).
class WebUIDelegate
{
public:
    virtual ~WebUIDelegate() = default;
    virtual std::vector<WebMenuItem> contextMenuItems(WebView& view, const WebElementInfo& element,
                                                      std::vector<WebMenuItem> defaults)
    {
        return defaults;
    }
    virtual void runAlertPanel(WebView& view, const std::string& message) {}
    virtual bool runConfirmPanel(WebView& view, const std::string& message) { return false; }
};

// The main frame's document as loaded.
struct WebMainResource
{
    bool hasDocument = false;
    std::string data;         // the bytes as served
    std::string characterSet; // as the document names it ("UTF-8", "windows-1252", ...)
};

// The answer of a page function: none when it could not be called (no page, no function).
struct WebScriptResult
{
    bool called = false;
    WebValue value;
};

enum class WebEditingCommand
{
    CUT,
    COPY,
    PASTE,
    SELECT_ALL,
};

// One web view of an engine, shown over its host kit view. Main thread. The delegates are not
// owned and must outlive the view (or be taken away first).
class WebView
{
public:
    virtual ~WebView() = default;

    void setFrameLoadDelegate(WebFrameLoadDelegate* delegate) { mFrameLoadDelegate = delegate; }
    void setPolicyDelegate(WebPolicyDelegate* delegate) { mPolicyDelegate = delegate; }
    void setUIDelegate(WebUIDelegate* delegate) { mUIDelegate = delegate; }
    WebFrameLoadDelegate* frameLoadDelegate() const { return mFrameLoadDelegate; }
    WebPolicyDelegate* policyDelegate() const { return mPolicyDelegate; }
    WebUIDelegate* uiDelegate() const { return mUIDelegate; }

    // Loads into a frame (0: the main frame).
    virtual void loadRequest(const WebRequest& request, std::uint64_t frame = 0) = 0;
    // The text as the main frame's page; the base address resolves its relative links
    // ("" for none).
    virtual void loadHTMLString(const std::string& html, const std::string& baseURL) = 0;
    virtual void reload() = 0;
    virtual void stopLoading(std::uint64_t frame = 0) = 0;
    virtual void setApplicationNameForUserAgent(const std::string& name) = 0;
    virtual void setAllowsScrolling(bool allows) = 0;
    virtual void performEditingCommand(WebEditingCommand command) = 0;

    virtual WebMainResource mainResource() = 0;
    // The href of each anchor element of the main frame's document ("none" for one without),
    // descendants before their ancestors, siblings in document order.
    virtual std::vector<std::optional<std::string>> anchors() = 0;
    // Sets the "href" attribute of an anchor element (a handle of a navigation action).
    virtual void setAnchorHref(int anchorElement, const std::string& href) = 0;

    // Offers an object under a name in the frame's window (inside didClearWindowObject).
    virtual void setWindowObject(const WebFrame& frame, const std::string& name, WebScriptObject* object) = 0;
    // Calls a function of the main frame's window with text arguments and waits for its answer.
    virtual WebScriptResult callFunction(const std::string& name, const std::vector<std::string>& arguments) = 0;

    // Downloads the address; the delegate must outlive the download.
    virtual void download(const std::string& url, WebDownloadDelegate* delegate) = 0;
    // The host view's placement changed (KitView::placement: shown or hidden, moved or resized,
    // into or out of a window): a view shown on screen follows it at once.
    virtual void hostChanged() {}
    // The host became its window's first responder, or stopped being it: a view shown on
    // screen takes the keyboard focus, or gives it back to the window's content.
    virtual void hostFocusChanged(bool focused) {}

private:
    WebFrameLoadDelegate* mFrameLoadDelegate = nullptr;
    WebPolicyDelegate* mPolicyDelegate = nullptr;
    WebUIDelegate* mUIDelegate = nullptr;
};

// Makes the web views: the headless model engine unless another was installed (the
// presenter's). Main thread.
class WebEngine
{
public:
    virtual ~WebEngine() = default;
    // A view shown over the host view while the host is in a window.
    virtual std::unique_ptr<WebView> createWebView(const std::shared_ptr<KitView>& host) = 0;
    // Whether its views show the pages they are given; false where each can only say why not.
    virtual bool showsPages() const { return true; }

    static WebEngine& current();
    // Installs an engine; null brings the model engine back.
    static void setCurrent(std::shared_ptr<WebEngine> engine);

    // Whether the views made from now on may keep website data (caches, storage, the engine's
    // salts) on disk; on by default. A program that writes nothing until its user has agreed,
    // where the agreement is itself a page, turns it off meanwhile.
    static void setWebsiteDataKept(bool kept);
    static bool isWebsiteDataKept();
};

} // namespace zebPlatform
