#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Platform/Web/WebEngine.h"

typedef struct _WebKitWebContext WebKitWebContext;

namespace zebPlatform {

class GtkPresenter;
class KitWindow;
class WebBridgeServer;
class WebKitEngineView;

// The web engine on screen: WebKitGTK views placed over the kit views that host them, in the
// presenter's windows. One web context for the process serves lesson files under the "x-zlp"
// scheme (another, which keeps nothing on disk, serves the views made while website data may
// not be kept), and its web processes load the program's extension, which offers the program
// objects to the windows of trusted frames and passes their calls over a bridge socket that
// only this user's processes may use. The program answers page calls at once on the main
// thread; a call into a page waits (in a modal run) for its answer, and fails at once while
// the page itself waits for the program. WebKit holds a page's later messages back while one
// of its signals is handled: a load's finish is told once out of them (a panel the page shows
// at once comes first), and the time the program spends on the pages' panels and calls is no
// part of a wait for a page. Main thread.
class WebKitWebEngine : public WebEngine, public std::enable_shared_from_this<WebKitWebEngine>
{
public:
    // Serves an "x-zlp" address: its bytes and media type, or false (the load fails).
    using SchemeProvider = std::function<bool(const std::string& url, std::string& data, std::string& mimeType)>;

    // An engine over the presenter's windows. Install it with WebEngine::setCurrent. Where its
    // bridge cannot be made its views show why (whyNoBridge) instead of their pages, and the
    // error output says it once.
    static std::shared_ptr<WebKitWebEngine> create(GtkPresenter& presenter);
    // Why no page can be shown ("web pages cannot be shown: ..."), or "" when they can.
    const std::string& whyNoBridge() const { return mNoBridge; }
    ~WebKitWebEngine() override;

    std::unique_ptr<WebView> createWebView(const std::shared_ptr<KitView>& host) override;
    // False without its bridge.
    bool showsPages() const override { return mBridge != nullptr; }
    void setSchemeProvider(SchemeProvider provider) { mSchemeProvider = std::move(provider); }
    // Where the web processes look for the program's extension.
    static std::string extensionFolder();

    // The engine's parts that its views and callbacks reach. The views share it: a view that
    // outlives the engine (the program's windows close after the screen) finds it there, without
    // the engine, and goes quietly.
    struct Context;
    Context& context() { return *mContext; }

private:
    WebKitWebEngine(GtkPresenter& presenter);
    std::string answer(const std::string& message);
    // A web context serving the scheme and loading the extension, which keeps website data on
    // disk or keeps nothing.
    WebKitWebContext* makeWebContext(bool kept);

    GtkPresenter& mPresenter;
    std::shared_ptr<Context> mContext;
    std::unique_ptr<WebBridgeServer> mBridge;
    std::string mNoBridge;
    SchemeProvider mSchemeProvider;
    friend class WebKitEngineView;
};

} // namespace zebPlatform
