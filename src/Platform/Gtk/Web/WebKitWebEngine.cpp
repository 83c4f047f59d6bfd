#include "Platform/Gtk/Web/WebKitWebEngine.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "Platform/Gtk/GtkKeys.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Gtk/JSCValueConversion.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/ScreenPresenter.h"
#include "Platform/RunLoop.h"
#include "Platform/Web/WebBridgeProtocol.h"
#include "Platform/Web/WebBridgeServer.h"

#ifndef ZEB_WEB_EXTENSION_BUILD_DIR
#define ZEB_WEB_EXTENSION_BUILD_DIR ""
#endif
#ifndef ZEB_WEB_EXTENSION_INSTALL_DIR
#define ZEB_WEB_EXTENSION_INSTALL_DIR "lib/pelorin/web-extensions"
#endif

namespace zebPlatform {

namespace {

using namespace std::chrono_literals;

// Records, in every frame, the anchor around the node a click landed on: the element whose
// address a listener may rewrite.
const char* CLICK_TRACKER = "window.addEventListener('click', function (e) {"
                            "  var t = e.target;"
                            "  window.__zebClickedAnchor = t && t.closest ? t.closest('a') : null;"
                            "}, true);";

// The href of every anchor element of the document, descendants before their ancestors.
const char* ANCHOR_WALK = "(function () {"
                          "  var out = [];"
                          "  function walk(n) {"
                          "    for (var i = 0; i < n.childNodes.length; i++) {"
                          "      var c = n.childNodes[i];"
                          "      walk(c);"
                          "      if (c.nodeName && c.nodeName.toLowerCase() === 'a')"
                          "        out.push(c.hasAttribute('href') ? c.getAttribute('href') : null);"
                          "    }"
                          "  }"
                          "  if (document.documentElement) walk(document.documentElement);"
                          "  return out;"
                          "})()";

const char* NO_SCROLLING = "html, body { overflow: hidden !important; }";

// How long the program waits for a page to answer.
constexpr auto PAGE_WAIT = 10s;

// The titles of the items whose actions the pane replaces.
std::string menuTitle(int tag)
{
    switch (tag) {
    case WebMenuItemTag::OPEN_LINK_IN_NEW_WINDOW: return "Open Link in Browser";
    case WebMenuItemTag::DOWNLOAD_LINK_TO_DISK: return "Download Linked File";
    case WebMenuItemTag::OPEN_IMAGE_IN_NEW_WINDOW: return "Open Image in Browser";
    case WebMenuItemTag::DOWNLOAD_IMAGE_TO_DISK: return "Download Image";
    default: return "Action";
    }
}

std::string escapeHTML(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string textOf(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

} // namespace

struct WebKitWebEngine::Context
{
    // Null once the engine is gone.
    WebKitWebEngine* engine = nullptr;
    // The context that keeps website data on disk and the one that keeps nothing.
    WebKitWebContext* kept = nullptr;
    WebKitWebContext* unkept = nullptr;
    std::map<guint64, WebKitEngineView*> views;
    // While true a page waits for the program's answer: it can run nothing else.
    bool answering = false;
    // How deep the program is in handling the pages' messages (WebKit's signals, the bridge's
    // messages), and how long it has spent in them in all. WebKit holds a page's later messages
    // back until its signal returns, and a page waits for the bridge's answers, so a page may not
    // answer meanwhile: what waits there for one waits in vain (a finish is told afterwards), and
    // that time is not the page's.
    int handling = 0;
    std::chrono::steady_clock::duration handled{};

    // Tells the finishes held back, from the main loop, once no page's message is handled.
    void tellHeldFinishes();
};

namespace {

// Marks the program handling a page's message while it lives.
class Handling
{
public:
    explicit Handling(std::shared_ptr<WebKitWebEngine::Context> context)
        : mContext(std::move(context))
        , mHandledBefore(mContext->handled)
    {
        ++mContext->handling;
    }
    ~Handling()
    {
        // Messages handled within this one are within its time.
        mContext->handled = mHandledBefore + (std::chrono::steady_clock::now() - mStart);
        if (--mContext->handling == 0)
            mContext->tellHeldFinishes();
    }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

private:
    // Held: a view may go, and the engine with it, while its message is handled.
    std::shared_ptr<WebKitWebEngine::Context> mContext;
    std::chrono::steady_clock::duration mHandledBefore;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

// Waits (in a modal run of the main loop) for an asynchronous WebKit answer.
struct Waiting
{
    bool done = false;
    JSCValue* value = nullptr;
    GBytes* bytes = nullptr;
    ~Waiting()
    {
        if (value != nullptr)
            g_object_unref(value);
        if (bytes != nullptr)
            g_bytes_unref(bytes);
    }
    // PAGE_WAIT of the page's own time: a panel of a page's answered meanwhile, or another
    // message of the pages handled, holds the page up for as long as the user takes.
    static void wait(const WebKitWebEngine::Context& context, const std::shared_ptr<Waiting>& waiting)
    {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        const Clock::duration handledBefore = context.handled;
        for (;;) {
            const Clock::duration left = PAGE_WAIT - (Clock::now() - start - (context.handled - handledBefore));
            if (left <= Clock::duration::zero())
                return;
            const Clock::duration seen = context.handled;
            const bool ended = RunLoop::main().runUntil(
                [&] { return waiting->done || context.handled != seen; }, left, RunLoopMode::MODAL);
            // Out of time or stopped, or answered.
            if (!ended || waiting->done)
                return;
        }
    }
};

} // namespace

// One WebKitGTK view over its host kit view.
class WebKitEngineView : public WebView
{
public:
    WebKitEngineView(WebKitWebEngine& engine, std::shared_ptr<KitView> host);
    ~WebKitEngineView() override;

    void loadRequest(const WebRequest& request, std::uint64_t frame = 0) override;
    void loadHTMLString(const std::string& html, const std::string& baseURL) override;
    void reload() override
    {
        mProgramAsked = true;
        webkit_web_view_reload(mView);
    }
    void stopLoading(std::uint64_t) override
    {
        mStopped = true;
        webkit_web_view_stop_loading(mView);
    }
    void setApplicationNameForUserAgent(const std::string& name) override
    {
        // WebKit appends "/" and a version of its own to a name without one, which would make
        // a name that ends in a product and its version ("... Pelorin/12") an invalid header.
        const std::size_t slash = name.rfind('/');
        const bool versioned = slash != std::string::npos && slash > 0 && slash + 1 < name.size();
        webkit_settings_set_user_agent_with_application_details(
            webkit_web_view_get_settings(mView), versioned ? name.substr(0, slash).c_str() : name.c_str(),
            versioned ? name.substr(slash + 1).c_str() : nullptr);
    }
    void setAllowsScrolling(bool allows) override;
    void performEditingCommand(WebEditingCommand command) override;
    WebMainResource mainResource() override;
    std::vector<std::optional<std::string>> anchors() override;
    void setAnchorHref(int anchorElement, const std::string& href) override;
    void setWindowObject(const WebFrame& frame, const std::string& name, WebScriptObject* object) override;
    WebScriptResult callFunction(const std::string& name, const std::vector<std::string>& arguments) override;
    void download(const std::string& url, WebDownloadDelegate* delegate) override;
    void hostChanged() override { place(); }
    void hostFocusChanged(bool focused) override;

    // Shows the view over its host where the host shows, hides it where the host is hidden and
    // takes it out of the window the host left.
    void place();
    KitWindow* hostWindow() const
    {
        std::shared_ptr<KitView> host = mHost.lock();
        return host ? host->window() : nullptr;
    }
    // The bridge's messages about this view's page.
    std::vector<std::string> cleared(const WebBridge::Cleared& message);
    WebValue call(const WebBridge::Call& message);
    // The main frame's finish, held back while a page's message is handled, told from the main
    // loop once none is (Context::handling); any later news of the view tells it first.
    void tellHeldFinishLater();
    void tellHeldFinish();

    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data);
    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent event, gchar* uri, GError* error, gpointer data);
    static gboolean onTLSFailed(WebKitWebView*, gchar* uri, GTlsCertificate*, GTlsCertificateFlags, gpointer data);
    static void onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data);
    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer data);
    static GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }
    static gboolean onContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult* hit,
                                  gpointer data);
    static gboolean onScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer data);
    // Key-downs the kit takes first (the menus' key equivalents, the menu-bar key), and the
    // keyboard focus the user gives the page.
    static gboolean onKey(GtkWidget*, GdkEventKey* event, gpointer data);
    static gboolean onFocusIn(GtkWidget*, GdkEventFocus*, gpointer data);

private:
    // Gives the keyboard focus back to the window's content when the view has it.
    void giveFocusBack();
    // The engine's bridge could not be made: the page says why instead of what was asked for.
    void showNoBridge(const std::string& url);
    std::shared_ptr<Waiting> evaluate(const std::string& script);
    WebFrame mainFrame() const
    {
        WebFrame frame;
        frame.id = 0;
        frame.main = true;
        frame.url = textOf(webkit_web_view_get_uri(mView));
        return frame;
    }

    std::shared_ptr<WebKitWebEngine::Context> mContext;
    std::weak_ptr<KitView> mHost;
    WebKitWebView* mView = nullptr;
    WebKitUserContentManager* mContent = nullptr;
    guint64 mPage = 0;
    bool mHasDocument = false;
    // The address of the document shown, as committed.
    std::string mDocumentURL;
    // While a link within the page is decided: the page waits and runs nothing meanwhile.
    bool mDecidingWithinPage = false;
    // The main frame finished loading (as it was then) and its delegate is yet to hear it: its
    // reads of the page would wait in vain inside WebKit's signal.
    std::optional<WebFrame> mHeldFinish;
    bool mHeldFinishPosted = false;
    bool mStopped = false;
    // Why no page can be shown (the engine's bridge could not be made); "" while pages can.
    std::string mNoBridge;
    // A form POST is a page of its own that submits itself: 1 while it loads, 2 once it sent.
    int mCarrier = 0;
    // The program asked for a load that is not decided yet: WebKit tells its navigation from a
    // script's only by this.
    bool mProgramAsked = false;
    bool mScrolling = true;
    std::map<std::uint64_t, std::map<std::string, WebScriptObject*>> mObjects;
    // The actions of the context menu shown last.
    std::vector<std::function<void()>> mMenuActions;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    // While the kit gives the view the focus (its focus-in is no news to the kit).
    bool mTakingFocus = false;
};

namespace {

// Where a web view lies in the overlay over the content, in its pixels from the top left.
const char* PLACE_KEY = "zeb-web-view-place";

// The overlay gives each web view exactly the rectangle of its host.
gboolean onChildPosition(GtkOverlay*, GtkWidget* widget, GdkRectangle* allocation, gpointer)
{
    const auto* place = static_cast<const GdkRectangle*>(g_object_get_data(G_OBJECT(widget), PLACE_KEY));
    if (place == nullptr)
        return FALSE;
    *allocation = *place;
    return TRUE;
}

} // namespace

// --- the engine --------------------------------------------------------------------------------

std::string WebKitWebEngine::extensionFolder()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed = exe.parent_path() / ".." / ZEB_WEB_EXTENSION_INSTALL_DIR;
        if (std::filesystem::exists(installed / "libpelorin-web-extension.so", error))
            return installed.lexically_normal().string();
    }
    return ZEB_WEB_EXTENSION_BUILD_DIR;
}

std::shared_ptr<WebKitWebEngine> WebKitWebEngine::create(GtkPresenter& presenter)
{
    std::shared_ptr<WebKitWebEngine> engine(new WebKitWebEngine(presenter));
    WebKitWebEngine* self = engine.get();
    std::vector<RefusedSocketFolder> refused;
    engine->mBridge = WebBridgeServer::create(
        RunLoop::main(), [self](const std::string& message) { return self->answer(message); }, &refused);
    // Without its bridge no page could reach the program: each view says so instead of showing
    // a blank page, and so does the error output, once. Length is blamed only where it was the
    // reason each time.
    if (!engine->mBridge) {
        const bool tooLong = std::all_of(refused.begin(), refused.end(),
                                         [](const RefusedSocketFolder& place) { return place.reason.empty(); });
        engine->mNoBridge =
            tooLong ? "web pages cannot be shown: no folder of this user's own gives the socket of the web pane a "
                      "path short enough for an address (set XDG_RUNTIME_DIR, or a shorter TMPDIR)"
                    : "web pages cannot be shown: no folder of this user's own can hold the socket of the web pane (" +
                          describeRefusedSocketFolders(refused) + ")";
        std::fprintf(stderr, "%s: %s\n", g_get_prgname() != nullptr ? g_get_prgname() : "zeb",
                     engine->mNoBridge.c_str());
    }
    // Both made now, before the program makes any GL context of its own: a web context made
    // only once the 3D view was up left that view blank.
    engine->mContext->kept = engine->makeWebContext(true);
    engine->mContext->unkept = engine->makeWebContext(false);
    return engine;
}

WebKitWebContext* WebKitWebEngine::makeWebContext(bool kept)
{
    // The engine's data folders are made only once a view of the context loads a page.
    WebKitWebContext* web = kept ? webkit_web_context_new() : webkit_web_context_new_ephemeral();
    webkit_web_context_set_web_extensions_directory(web, extensionFolder().c_str());
    if (mBridge)
        webkit_web_context_set_web_extensions_initialization_user_data(
            web, g_variant_new_string(mBridge->socketPath().c_str()));
    webkit_web_context_register_uri_scheme(
        web, "x-zlp",
        [](WebKitURISchemeRequest* request, gpointer data) {
            auto* engine = static_cast<WebKitWebEngine*>(data);
            std::string bytes, mimeType;
            const std::string url = textOf(webkit_uri_scheme_request_get_uri(request));
            if (!engine->mSchemeProvider || !engine->mSchemeProvider(url, bytes, mimeType)) {
                GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "%s", "No such lesson file");
                webkit_uri_scheme_request_finish_error(request, error);
                g_error_free(error);
                return;
            }
            GBytes* body = g_bytes_new(bytes.data(), bytes.size());
            GInputStream* stream = g_memory_input_stream_new_from_bytes(body);
            webkit_uri_scheme_request_finish(request, stream, gint64(bytes.size()),
                                             mimeType.empty() ? "text/html" : mimeType.c_str());
            g_object_unref(stream);
            g_bytes_unref(body);
        },
        this, nullptr);
    return web;
}

WebKitWebEngine::WebKitWebEngine(GtkPresenter& presenter)
    : mPresenter(presenter)
    , mContext(std::make_shared<Context>())
{
    mContext->engine = this;
}

WebKitWebEngine::~WebKitWebEngine()
{
    mContext->engine = nullptr;
    mBridge.reset();
    for (WebKitWebContext** web : {&mContext->kept, &mContext->unkept}) {
        if (*web != nullptr)
            g_object_unref(*web);
        *web = nullptr;
    }
}

std::unique_ptr<WebView> WebKitWebEngine::createWebView(const std::shared_ptr<KitView>& host)
{
    return std::make_unique<WebKitEngineView>(*this, host);
}

std::string WebKitWebEngine::answer(const std::string& message)
{
    // The page waits for the answer.
    const Handling handling(mContext);
    const std::optional<WebBridge::Kind> kind = WebBridge::kindOf(message);
    if (kind == WebBridge::Kind::CLEARED) {
        WebBridge::Cleared cleared;
        if (!WebBridge::decode(message, cleared))
            return {};
        auto it = mContext->views.find(cleared.page);
        return WebBridge::encodeNames(it != mContext->views.end() ? it->second->cleared(cleared)
                                                                  : std::vector<std::string>());
    }
    if (kind == WebBridge::Kind::CALL) {
        WebBridge::Call call;
        if (!WebBridge::decode(message, call))
            return {};
        auto it = mContext->views.find(call.page);
        if (it == mContext->views.end())
            return WebBridge::encodeAnswer({});
        const bool outer = mContext->answering;
        mContext->answering = true;
        const WebValue value = it->second->call(call);
        mContext->answering = outer;
        return WebBridge::encodeAnswer(value);
    }
    // Anything else from a web process ends its connection.
    return {};
}

// --- one view ----------------------------------------------------------------------------------

WebKitEngineView::WebKitEngineView(WebKitWebEngine& engine, std::shared_ptr<KitView> host)
    : mContext(engine.mContext)
    , mHost(host)
{
    mContent = webkit_user_content_manager_new();
    WebKitUserScript* tracker = webkit_user_script_new(CLICK_TRACKER, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(mContent, tracker);
    webkit_user_script_unref(tracker);
    mNoBridge = engine.mNoBridge;
    mView = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context",
                                         WebEngine::isWebsiteDataKept() ? mContext->kept : mContext->unkept,
                                         "user-content-manager", mContent, nullptr));
    g_object_ref_sink(mView);
    WebKitSettings* settings = webkit_web_view_get_settings(mView);
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    mPage = webkit_web_view_get_page_id(mView);
    mContext->views[mPage] = this;
    g_signal_connect(mView, "load-changed", G_CALLBACK(onLoadChanged), this);
    g_signal_connect(mView, "load-failed", G_CALLBACK(onLoadFailed), this);
    g_signal_connect(mView, "load-failed-with-tls-errors", G_CALLBACK(onTLSFailed), this);
    g_signal_connect(mView, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), this);
    g_signal_connect(mView, "decide-policy", G_CALLBACK(onDecidePolicy), this);
    g_signal_connect(mView, "create", G_CALLBACK(onCreate), this);
    g_signal_connect(mView, "context-menu", G_CALLBACK(onContextMenu), this);
    g_signal_connect(mView, "script-dialog", G_CALLBACK(onScriptDialog), this);
    g_signal_connect(mView, "key-press-event", G_CALLBACK(onKey), this);
    g_signal_connect(mView, "focus-in-event", G_CALLBACK(onFocusIn), this);
    // Shown and hidden only as its host is, whatever shows the window's other widgets.
    gtk_widget_set_no_show_all(GTK_WIDGET(mView), TRUE);
    place();
}

WebKitEngineView::~WebKitEngineView()
{
    mAlive.reset();
    mContext->views.erase(mPage);
    g_signal_handlers_disconnect_by_data(mView, this);
    giveFocusBack();
    if (GtkWidget* parent = gtk_widget_get_parent(GTK_WIDGET(mView)))
        gtk_container_remove(GTK_CONTAINER(parent), GTK_WIDGET(mView));
    gtk_widget_destroy(GTK_WIDGET(mView));
    g_object_unref(mView);
    g_object_unref(mContent);
}

void WebKitEngineView::place()
{
    std::shared_ptr<KitView> host = mHost.lock();
    const KitViewPlacement placement = host ? host->placement() : KitViewPlacement();
    KitWindow* window = host ? host->window() : nullptr;
    GtkWidget* widget = GTK_WIDGET(mView);
    WebKitWebEngine* engine = mContext->engine;
    GtkWidget* area = window != nullptr && engine != nullptr ? engine->mPresenter.contentArea(*window) : nullptr;
    if (area == nullptr) {
        // Out of the window the host left: the window may go, the view stays.
        giveFocusBack();
        if (GtkWidget* parent = gtk_widget_get_parent(widget))
            gtk_container_remove(GTK_CONTAINER(parent), widget);
        return;
    }
    if (!placement.shown) {
        giveFocusBack();
        gtk_widget_hide(widget);
        return;
    }
    // The content area goes into an overlay, over which the web views lie.
    GtkWidget* overlay = gtk_widget_get_parent(area);
    if (overlay == nullptr || !GTK_IS_OVERLAY(overlay)) {
        // The content keeps the keyboard focus it has while it moves into the overlay.
        const bool focused = gtk_widget_is_focus(area);
        GtkWidget* box = overlay;
        overlay = gtk_overlay_new();
        g_signal_connect(overlay, "get-child-position", G_CALLBACK(onChildPosition), nullptr);
        g_object_ref(area);
        if (box != nullptr)
            gtk_container_remove(GTK_CONTAINER(box), area);
        gtk_container_add(GTK_CONTAINER(overlay), area);
        if (box != nullptr && GTK_IS_BOX(box))
            gtk_box_pack_end(GTK_BOX(box), overlay, TRUE, TRUE, 0);
        g_object_unref(area);
        gtk_widget_show(overlay);
        if (focused)
            gtk_widget_grab_focus(area);
    }
    if (gtk_widget_get_parent(widget) != overlay) {
        giveFocusBack();
        if (GtkWidget* old = gtk_widget_get_parent(widget))
            gtk_container_remove(GTK_CONTAINER(old), widget);
        gtk_overlay_add_overlay(GTK_OVERLAY(overlay), widget);
    }
    const KitRect& frame = placement.rect;
    const double height = placement.contentHeight;
    auto* place = g_new(GdkRectangle, 1);
    *place = {int(std::lround(frame.minX())), int(std::lround(height - frame.maxY())),
              std::max(1, int(std::lround(frame.size.width))), std::max(1, int(std::lround(frame.size.height)))};
    g_object_set_data_full(G_OBJECT(widget), PLACE_KEY, place, g_free);
    gtk_widget_show(widget);
    gtk_widget_queue_resize(widget);
}

void WebKitEngineView::giveFocusBack()
{
    GtkWidget* widget = GTK_WIDGET(mView);
    if (!gtk_widget_is_focus(widget))
        return;
    // The window's content is the overlay's own child.
    GtkWidget* overlay = gtk_widget_get_parent(widget);
    GtkWidget* content = overlay != nullptr && GTK_IS_BIN(overlay) ? gtk_bin_get_child(GTK_BIN(overlay)) : nullptr;
    if (content != nullptr)
        gtk_widget_grab_focus(content);
}

void WebKitEngineView::hostFocusChanged(bool focused)
{
    GtkWidget* widget = GTK_WIDGET(mView);
    if (!focused) {
        giveFocusBack();
        return;
    }
    if (gtk_widget_is_focus(widget) || !gtk_widget_get_visible(widget) || gtk_widget_get_parent(widget) == nullptr)
        return;
    mTakingFocus = true;
    gtk_widget_grab_focus(widget);
    mTakingFocus = false;
}

gboolean WebKitEngineView::onKey(GtkWidget*, GdkEventKey* event, gpointer data)
{
    auto* self = static_cast<WebKitEngineView*>(data);
    KitWindow* window = self->hostWindow();
    if (window == nullptr)
        return FALSE;
    const std::weak_ptr<bool> alive = self->mAlive;
    const bool taken = KitInput::sendKeyEquivalent(GtkKeys::eventOf(*window, *event));
    // A key the kit took may have closed the page meanwhile: nothing more of the view's.
    return taken || alive.expired() ? TRUE : FALSE;
}

gboolean WebKitEngineView::onFocusIn(GtkWidget*, GdkEventFocus*, gpointer data)
{
    auto* self = static_cast<WebKitEngineView*>(data);
    std::shared_ptr<KitView> host = self->mHost.lock();
    if (host && !self->mTakingFocus && host->window() != nullptr && host->window()->firstResponder() != host.get())
        KitInput::viewFocused(*host);
    return FALSE;
}

void WebKitEngineView::loadRequest(const WebRequest& request, std::uint64_t)
{
    mStopped = false;
    mProgramAsked = true;
    if (!mNoBridge.empty()) {
        showNoBridge(request.url);
        return;
    }
    if (!request.isPost()) {
        mCarrier = 0;
        webkit_web_view_load_uri(mView, request.url.c_str());
        return;
    }
    // No request body can be given: a page of hidden fields posts itself, the browser
    // encoding them as a form does.
    std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
                       "<form method=\"post\" accept-charset=\"UTF-8\" enctype=\"application/x-www-form-urlencoded\" "
                       "action=\"" + escapeHTML(request.url) + "\">";
    for (const auto& [name, value] : request.form)
        html += "<input type=\"hidden\" name=\"" + escapeHTML(name) + "\" value=\"" + escapeHTML(value) + "\">";
    html += "</form><script>document.forms[0].submit();</script></body></html>";
    mCarrier = 1;
    webkit_web_view_load_html(mView, html.c_str(), nullptr);
}

void WebKitEngineView::loadHTMLString(const std::string& html, const std::string& baseURL)
{
    mStopped = false;
    mCarrier = 0;
    mProgramAsked = true;
    if (!mNoBridge.empty()) {
        showNoBridge(baseURL);
        return;
    }
    webkit_web_view_load_html(mView, html.c_str(), baseURL.empty() ? nullptr : baseURL.c_str());
}

void WebKitEngineView::showNoBridge(const std::string& url)
{
    // The error output's line, as a sentence; its paths, words longer than a narrow pane's
    // line, are broken where they meet the pane's edge.
    std::string text = mNoBridge;
    text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    const std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
                             "<body style=\"font-family: sans-serif; margin: 2em; overflow-wrap: anywhere\"><p id=\"no-bridge\">" +
                             escapeHTML(text) + ".</p></body></html>";
    webkit_web_view_load_alternate_html(mView, page.c_str(), url.empty() ? "about:blank" : url.c_str(), nullptr);
}

void WebKitEngineView::setAllowsScrolling(bool allows)
{
    if (allows == mScrolling)
        return;
    mScrolling = allows;
    webkit_user_content_manager_remove_all_style_sheets(mContent);
    if (!allows) {
        WebKitUserStyleSheet* sheet = webkit_user_style_sheet_new(NO_SCROLLING, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                                  WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
        webkit_user_content_manager_add_style_sheet(mContent, sheet);
        webkit_user_style_sheet_unref(sheet);
    }
}

void WebKitEngineView::performEditingCommand(WebEditingCommand command)
{
    const char* name = WEBKIT_EDITING_COMMAND_COPY;
    switch (command) {
    case WebEditingCommand::CUT: name = WEBKIT_EDITING_COMMAND_CUT; break;
    case WebEditingCommand::COPY: name = WEBKIT_EDITING_COMMAND_COPY; break;
    case WebEditingCommand::PASTE: name = WEBKIT_EDITING_COMMAND_PASTE; break;
    case WebEditingCommand::SELECT_ALL: name = WEBKIT_EDITING_COMMAND_SELECT_ALL; break;
    }
    webkit_web_view_execute_editing_command(mView, name);
}

std::shared_ptr<Waiting> WebKitEngineView::evaluate(const std::string& script)
{
    auto waiting = std::make_shared<Waiting>();
    webkit_web_view_evaluate_javascript(
        mView, script.c_str(), -1, nullptr, nullptr, nullptr,
        [](GObject* object, GAsyncResult* result, gpointer data) {
            auto* held = static_cast<std::shared_ptr<Waiting>*>(data);
            (*held)->value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(object), result, nullptr);
            (*held)->done = true;
            delete held;
        },
        new std::shared_ptr<Waiting>(waiting));
    Waiting::wait(*mContext, waiting);
    return waiting;
}

WebMainResource WebKitEngineView::mainResource()
{
    WebMainResource resource;
    WebKitWebResource* main = webkit_web_view_get_main_resource(mView);
    if (!mHasDocument || main == nullptr || mContext->answering || mDecidingWithinPage)
        return resource;
    auto waiting = std::make_shared<Waiting>();
    webkit_web_resource_get_data(
        main, nullptr,
        [](GObject* object, GAsyncResult* result, gpointer data) {
            auto* held = static_cast<std::shared_ptr<Waiting>*>(data);
            gsize length = 0;
            guchar* bytes = webkit_web_resource_get_data_finish(WEBKIT_WEB_RESOURCE(object), result, &length, nullptr);
            if (bytes != nullptr)
                (*held)->bytes = g_bytes_new_take(bytes, length);
            (*held)->done = true;
            delete held;
        },
        new std::shared_ptr<Waiting>(waiting));
    Waiting::wait(*mContext, waiting);
    resource.hasDocument = true;
    if (waiting->bytes != nullptr) {
        gsize length = 0;
        const auto* data = static_cast<const char*>(g_bytes_get_data(waiting->bytes, &length));
        resource.data.assign(data, length);
    }
    std::shared_ptr<Waiting> charset = evaluate("document.characterSet");
    if (charset->value != nullptr && jsc_value_is_string(charset->value))
        resource.characterSet = JSCValues::toWebValue(charset->value).text;
    return resource;
}

std::vector<std::optional<std::string>> WebKitEngineView::anchors()
{
    std::vector<std::optional<std::string>> out;
    if (!mHasDocument || mContext->answering || mDecidingWithinPage)
        return out;
    std::shared_ptr<Waiting> result = evaluate(ANCHOR_WALK);
    if (result->value == nullptr || !jsc_value_is_array(result->value))
        return out;
    JSCValue* length = jsc_value_object_get_property(result->value, "length");
    const int count = length != nullptr ? jsc_value_to_int32(length) : 0;
    if (length != nullptr)
        g_object_unref(length);
    for (int i = 0; i < count && i < 100000; ++i) {
        JSCValue* item = jsc_value_object_get_property_at_index(result->value, guint(i));
        if (item != nullptr && jsc_value_is_string(item))
            out.emplace_back(JSCValues::toWebValue(item).text);
        else
            out.emplace_back(std::nullopt);
        if (item != nullptr)
            g_object_unref(item);
    }
    return out;
}

void WebKitEngineView::setAnchorHref(int anchorElement, const std::string& href)
{
    if (anchorElement < 0)
        return;
    GVariantDict arguments;
    g_variant_dict_init(&arguments, nullptr);
    g_variant_dict_insert(&arguments, "h", "s", href.c_str());
    webkit_web_view_call_async_javascript_function(
        mView, "var a = window.__zebClickedAnchor; if (a) a.setAttribute('href', h);", -1,
        g_variant_dict_end(&arguments), nullptr, nullptr, nullptr, nullptr, nullptr);
}

void WebKitEngineView::setWindowObject(const WebFrame& frame, const std::string& name, WebScriptObject* object)
{
    mObjects[frame.id][name] = object;
}

WebScriptResult WebKitEngineView::callFunction(const std::string& name, const std::vector<std::string>& arguments)
{
    // The page waits for the program: a call into it would wait for ever.
    if (!mHasDocument || mContext->answering || mDecidingWithinPage)
        return {};
    // Each argument a parameter of its own (a0, a1, ...): the function is called with them.
    GVariantDict values;
    g_variant_dict_init(&values, nullptr);
    g_variant_dict_insert(&values, "n", "s", name.c_str());
    std::string parameters;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string key = "a" + std::to_string(i);
        g_variant_dict_insert(&values, key.c_str(), "s", arguments[i].c_str());
        parameters += ", " + key;
    }
    const std::string body =
        "var f = window[n]; return typeof f === 'function' ? f.call(window" + parameters + ") : undefined;";
    auto waiting = std::make_shared<Waiting>();
    webkit_web_view_call_async_javascript_function(
        mView, body.c_str(), -1, g_variant_dict_end(&values), nullptr, nullptr, nullptr,
        [](GObject* object, GAsyncResult* result, gpointer data) {
            auto* held = static_cast<std::shared_ptr<Waiting>*>(data);
            (*held)->value =
                webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(object), result, nullptr);
            (*held)->done = true;
            delete held;
        },
        new std::shared_ptr<Waiting>(waiting));
    Waiting::wait(*mContext, waiting);
    if (!waiting->done || waiting->value == nullptr)
        return {};
    return {true, JSCValues::toWebValue(waiting->value)};
}

void WebKitEngineView::download(const std::string& url, WebDownloadDelegate* delegate)
{
    WebKitDownload* download = webkit_web_view_download_uri(mView, url.c_str());
    if (download == nullptr) {
        delegate->downloadFailed();
        return;
    }
    struct State
    {
        WebDownloadDelegate* delegate;
        std::string path;
        bool failed = false;
    };
    auto* state = new State{delegate, {}};
    g_signal_connect_data(
        download, "decide-destination",
        G_CALLBACK(+[](WebKitDownload* d, gchar* suggested, gpointer data) -> gboolean {
            auto* s = static_cast<State*>(data);
            s->path = s->delegate->decideDestination(textOf(suggested));
            if (s->path.empty()) {
                webkit_download_cancel(d);
                return TRUE;
            }
            webkit_download_set_allow_overwrite(d, FALSE);
            gchar* uri = g_filename_to_uri(s->path.c_str(), nullptr, nullptr);
            webkit_download_set_destination(d, uri);
            g_free(uri);
            return TRUE;
        }),
        state, nullptr, GConnectFlags(0));
    g_signal_connect_data(download, "failed", G_CALLBACK(+[](WebKitDownload*, GError*, gpointer data) {
                              static_cast<State*>(data)->failed = true;
                          }),
                          state, nullptr, GConnectFlags(0));
    g_signal_connect_data(
        download, "finished", G_CALLBACK(+[](WebKitDownload*, gpointer data) {
            auto* s = static_cast<State*>(data);
            if (s->failed || s->path.empty())
                s->delegate->downloadFailed();
            else
                s->delegate->downloadFinished(s->path);
        }),
        state, [](gpointer data, GClosure*) { delete static_cast<State*>(data); }, GConnectFlags(0));
    g_object_unref(download);
}

void WebKitWebEngine::Context::tellHeldFinishes()
{
    for (const auto& [page, view] : views)
        view->tellHeldFinishLater();
}

void WebKitEngineView::tellHeldFinishLater()
{
    if (!mHeldFinish || mHeldFinishPosted)
        return;
    mHeldFinishPosted = true;
    const std::weak_ptr<bool> alive = mAlive;
    RunLoop::main().post([this, alive] {
        if (alive.expired())
            return;
        mHeldFinishPosted = false;
        // Posted calls run inside nested runs too: a message handled there is over only later.
        if (mContext->handling == 0)
            tellHeldFinish();
    });
}

void WebKitEngineView::tellHeldFinish()
{
    if (!mHeldFinish)
        return;
    const WebFrame frame = *mHeldFinish;
    mHeldFinish.reset();
    if (WebFrameLoadDelegate* delegate = frameLoadDelegate())
        delegate->didFinishLoad(*this, frame);
}

std::vector<std::string> WebKitEngineView::cleared(const WebBridge::Cleared& message)
{
    WebFrame frame;
    frame.id = message.main ? 0 : message.frame;
    frame.main = message.main;
    frame.url = message.url;
    mObjects[frame.id].clear();
    if (WebFrameLoadDelegate* delegate = frameLoadDelegate())
        delegate->didClearWindowObject(*this, frame);
    std::vector<std::string> names;
    for (const auto& [name, object] : mObjects[frame.id])
        names.push_back(name);
    return names;
}

WebValue WebKitEngineView::call(const WebBridge::Call& message)
{
    // Only the objects given to that very frame (0: the main frame).
    auto frame = mObjects.find(message.frame);
    if (frame == mObjects.end())
        return {};
    auto object = frame->second.find(message.object);
    if (object == frame->second.end() || object->second == nullptr)
        return {};
    return object->second->invokeUndefinedMethod(message.method, message.arguments, message.caller);
}

void WebKitEngineView::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data)
{
    auto* self = static_cast<WebKitEngineView*>(data);
    const Handling handling(self->mContext);
    std::weak_ptr<bool> alive = self->mAlive;
    self->tellHeldFinish();
    if (alive.expired())
        return;
    WebFrameLoadDelegate* delegate = self->frameLoadDelegate();
    switch (event) {
    case WEBKIT_LOAD_STARTED: {
        // The page that was shown closes first (not the self-posting form page); whether it may
        // was asked when the load was decided, before it started.
        if (self->mHasDocument && self->mCarrier != 2 && delegate != nullptr) {
            self->mStopped = false;
            delegate->willCloseFrame(*self, self->mainFrame());
            if (alive.expired() || self->mStopped)
                return;
        }
        if (self->mCarrier == 2)
            self->mCarrier = 0;
        if (delegate != nullptr)
            delegate->didStartProvisionalLoad(*self, self->mainFrame());
        break;
    }
    case WEBKIT_LOAD_COMMITTED:
        self->mHasDocument = true;
        self->mProgramAsked = false;
        self->mDocumentURL = textOf(webkit_web_view_get_uri(self->mView));
        if (self->mCarrier == 0 && delegate != nullptr)
            delegate->didCommitLoad(*self, self->mainFrame());
        break;
    case WEBKIT_LOAD_FINISHED:
        if (self->mStopped)
            break;
        if (self->mCarrier == 1) {
            self->mCarrier = 2;
            break;
        }
        // Told once out of this signal: a panel the page shows at once, which WebKit holds back
        // until then, comes first, and the page answers the delegate's reads afterwards.
        if (delegate != nullptr && self->mHasDocument) {
            self->mHeldFinish = self->mainFrame();
            self->tellHeldFinishLater();
        }
        break;
    default: break;
    }
}

gboolean WebKitEngineView::onLoadFailed(WebKitWebView*, WebKitLoadEvent event, gchar* uri, GError* error,
                                        gpointer data)
{
    auto* self = static_cast<WebKitEngineView*>(data);
    const Handling handling(self->mContext);
    const std::weak_ptr<bool> alive = self->mAlive;
    self->tellHeldFinish();
    if (alive.expired())
        return TRUE;
    // Stopped loads and ignored navigations are no failures.
    if (error != nullptr && (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
                             g_error_matches(error, WEBKIT_POLICY_ERROR,
                                             WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)))
        return TRUE;
    WebFrameLoadDelegate* delegate = self->frameLoadDelegate();
    if (delegate == nullptr)
        return TRUE;
    WebFrame frame = self->mainFrame();
    frame.url = textOf(uri);
    const WebError failure{error != nullptr ? textOf(error->message) : std::string(), false};
    if (event == WEBKIT_LOAD_COMMITTED)
        delegate->didFailLoad(*self, failure, frame);
    else
        delegate->didFailProvisionalLoad(*self, failure, frame);
    // Nothing is shown for a failure: the page stays as it was.
    return TRUE;
}

gboolean WebKitEngineView::onTLSFailed(WebKitWebView*, gchar* uri, GTlsCertificate*, GTlsCertificateFlags,
                                       gpointer data)
{
    auto* self = static_cast<WebKitEngineView*>(data);
    const Handling handling(self->mContext);
    const std::weak_ptr<bool> alive = self->mAlive;
    self->tellHeldFinish();
    if (alive.expired())
        return TRUE;
    if (WebFrameLoadDelegate* delegate = self->frameLoadDelegate()) {
        WebFrame frame = self->mainFrame();
        frame.url = textOf(uri);
        delegate->didFailProvisionalLoad(*self, {"bad server certificate", true}, frame);
    }
    return TRUE;
}

void WebKitEngineView::onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data)
{
    auto* self = static_cast<WebKitEngineView*>(data);
    const Handling handling(self->mContext);
    // The page went with its process: nothing of it can be asked for any more. A finish held
    // back is told first, without its page.
    self->mHasDocument = false;
    const std::weak_ptr<bool> alive = self->mAlive;
    self->tellHeldFinish();
    if (alive.expired())
        return;
    if (WebFrameLoadDelegate* delegate = self->frameLoadDelegate())
        delegate->webProcessEnded(*self);
}

gboolean WebKitEngineView::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                          WebKitPolicyDecisionType type, gpointer data)
{
    auto* self = static_cast<WebKitEngineView*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
        return FALSE;
    const Handling handling(self->mContext);
    WebKitNavigationAction* navigation =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    WebNavigationAction action;
    switch (webkit_navigation_action_get_navigation_type(navigation)) {
    case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED: action.type = WebNavigationType::LINK_CLICKED; break;
    case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED:
    case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED: action.type = WebNavigationType::FORM_SUBMITTED; break;
    case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD: action.type = WebNavigationType::BACK_FORWARD; break;
    case WEBKIT_NAVIGATION_TYPE_RELOAD: action.type = WebNavigationType::RELOAD; break;
    default: action.type = WebNavigationType::OTHER;
    }
    action.url = textOf(webkit_uri_request_get_uri(webkit_navigation_action_get_request(navigation)));
    // The clicked anchor is the one the page's click tracker kept.
    action.anchorElement = action.type == WebNavigationType::LINK_CLICKED ? 0 : -1;
    // WebKit decides a move within the document while the page waits for the answer: a link's or
    // the page's own to a place in the document shown (the view's own address is already the one
    // asked for, so the document's is the one it committed). Back and Forward between two of its
    // places it takes without asking; a form sent, and a step it does ask about, load a new
    // document.
    action.withinPage = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && self->mHasDocument &&
                        navigatesWithinDocument(action.type, action.url, self->mDocumentURL);
    // A finish held back is told before any move on from the page; a move within it is decided
    // first, while the page waits.
    const std::weak_ptr<bool> alive = self->mAlive;
    if (!action.withinPage) {
        self->tellHeldFinish();
        if (alive.expired()) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
    }
    // WebKit does not say which frame a navigation is for: each counts as the main frame's,
    // except a redirect and the self-posting form page's own submission (steps of a load
    // decided already).
    const bool continuing = webkit_navigation_action_is_redirect(navigation) ||
                            (self->mCarrier != 0 && action.type == WebNavigationType::FORM_SUBMITTED);
    action.leavesPage = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && self->mHasDocument &&
                        !action.withinPage && !continuing;
    // The load the program asked for is the next one decided (a plain load or a reload); any
    // other without the user's gesture is the page's own.
    if (webkit_navigation_action_is_user_gesture(navigation))
        action.origin = WebNavigationOrigin::USER;
    else if (self->mProgramAsked && !continuing && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
             (action.type == WebNavigationType::OTHER || action.type == WebNavigationType::RELOAD))
        action.origin = WebNavigationOrigin::PROGRAM;
    else
        action.origin = WebNavigationOrigin::PAGE;
    if (!continuing && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
        self->mProgramAsked = false;
    WebPolicyDecision answer;
    if (WebPolicyDelegate* delegate = self->policyDelegate()) {
        self->mDecidingWithinPage = action.withinPage;
        if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
            delegate->decidePolicyForNewWindow(*self, action, answer);
        else
            delegate->decidePolicyForNavigation(*self, action, answer);
        // A question asked meanwhile may have outlived the view: its page loads nothing more.
        if (alive.expired()) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        self->mDecidingWithinPage = false;
    }
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION || answer.isIgnored())
        webkit_policy_decision_ignore(decision);
    else
        webkit_policy_decision_use(decision);
    return TRUE;
}

gboolean WebKitEngineView::onContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*,
                                         WebKitHitTestResult* hit, gpointer data)
{
    auto* self = static_cast<WebKitEngineView*>(data);
    const Handling handling(self->mContext);
    WebUIDelegate* delegate = self->uiDelegate();
    if (delegate == nullptr)
        return FALSE;
    WebElementInfo element;
    element.nodeName = webkit_hit_test_result_context_is_editable(hit) ? "INPUT" : "";
    element.linkURL = textOf(webkit_hit_test_result_get_link_uri(hit));
    element.imageURL = textOf(webkit_hit_test_result_get_image_uri(hit));
    std::vector<WebKitContextMenuItem*> originals;
    std::vector<WebMenuItem> defaults;
    for (GList* item = webkit_context_menu_get_items(menu); item != nullptr; item = item->next) {
        auto* original = WEBKIT_CONTEXT_MENU_ITEM(item->data);
        int tag = WebMenuItemTag::OTHER + int(originals.size());
        switch (webkit_context_menu_item_get_stock_action(original)) {
        case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW: tag = WebMenuItemTag::OPEN_LINK_IN_NEW_WINDOW; break;
        case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK: tag = WebMenuItemTag::DOWNLOAD_LINK_TO_DISK; break;
        case WEBKIT_CONTEXT_MENU_ACTION_COPY_LINK_TO_CLIPBOARD: tag = WebMenuItemTag::COPY_LINK_TO_CLIPBOARD; break;
        case WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW: tag = WebMenuItemTag::OPEN_IMAGE_IN_NEW_WINDOW; break;
        case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK: tag = WebMenuItemTag::DOWNLOAD_IMAGE_TO_DISK; break;
        case WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_TO_CLIPBOARD: tag = WebMenuItemTag::COPY_IMAGE_TO_CLIPBOARD; break;
        case WEBKIT_CONTEXT_MENU_ACTION_COPY: tag = WebMenuItemTag::COPY; break;
        default: break;
        }
        originals.push_back(WEBKIT_CONTEXT_MENU_ITEM(g_object_ref(original)));
        defaults.push_back({tag, "", {}});
    }
    const std::vector<WebMenuItem> chosen = delegate->contextMenuItems(*self, element, defaults);
    webkit_context_menu_remove_all(menu);
    self->mMenuActions.clear();
    for (const WebMenuItem& item : chosen) {
        // The item it came from: by tag (stock items) or by its place (the others).
        std::size_t index = originals.size();
        for (std::size_t i = 0; i < defaults.size(); ++i)
            if (defaults[i].tag == item.tag)
                index = i;
        if (index == originals.size())
            continue;
        if (!item.action) {
            webkit_context_menu_append(menu, originals[index]);
            continue;
        }
        self->mMenuActions.push_back(item.action);
        GSimpleAction* action = g_simple_action_new(("zeb-menu-" + std::to_string(index)).c_str(), nullptr);
        g_signal_connect_data(action, "activate", G_CALLBACK(+[](GSimpleAction*, GVariant*, gpointer data) {
                                  (*static_cast<std::function<void()>*>(data))();
                              }),
                              new std::function<void()>(item.action),
                              [](gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); },
                              GConnectFlags(0));
        webkit_context_menu_append(menu, webkit_context_menu_item_new_from_gaction(
                                             G_ACTION(action), menuTitle(item.tag).c_str(), nullptr));
        g_object_unref(action);
    }
    for (WebKitContextMenuItem* original : originals)
        g_object_unref(original);
    return webkit_context_menu_get_n_items(menu) == 0 ? TRUE : FALSE;
}

gboolean WebKitEngineView::onScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer data)
{
    auto* self = static_cast<WebKitEngineView*>(data);
    // The page waits for its panel; a finish it held back is told once the panel is answered.
    const Handling handling(self->mContext);
    WebUIDelegate* delegate = self->uiDelegate();
    if (delegate == nullptr)
        return FALSE;
    const std::string message = textOf(webkit_script_dialog_get_message(dialog));
    switch (webkit_script_dialog_get_dialog_type(dialog)) {
    case WEBKIT_SCRIPT_DIALOG_ALERT: delegate->runAlertPanel(*self, message); return TRUE;
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
        webkit_script_dialog_confirm_set_confirmed(dialog, delegate->runConfirmPanel(*self, message));
        return TRUE;
    default: return FALSE;
    }
}

namespace {

// A program that links the engine shows its HTML panes with it: the screen's presenter, once
// made by the start sequence, gets the engine over its windows, and loses it before it goes.
[[maybe_unused]] const bool gWebKitEngineRegistered = [] {
    ScreenPresenter::Maker presenterMaker = ScreenPresenter::setMaker(nullptr);
    ScreenPresenter::setMaker([presenterMaker](std::string& whyNot) -> std::shared_ptr<Presenter> {
        std::shared_ptr<Presenter> presenter = presenterMaker ? presenterMaker(whyNot) : nullptr;
        auto* gtk = dynamic_cast<GtkPresenter*>(presenter.get());
        std::shared_ptr<WebKitWebEngine> engine = gtk != nullptr ? WebKitWebEngine::create(*gtk) : nullptr;
        if (!engine)
            return presenter;
        WebEngine::setCurrent(engine);
        Presenter* shown = presenter.get();
        return std::shared_ptr<Presenter>(shown, [presenter, engine](Presenter*) mutable {
            if (&WebEngine::current() == engine.get())
                WebEngine::setCurrent(nullptr);
            engine.reset();
            presenter.reset();
        });
    });
    return true;
}();

} // namespace

} // namespace zebPlatform
