/*
 * Drives the web view behind an HTML pane. While there is no view, loadURL and loadHTML only
 * remember an address or a text; createNativeView then builds the view, attaches the delegates and
 * loads what was remembered. With a view, both tell the delegates and hand the load to the engine,
 * and mCurrentURI follows only when hyperlinkUpdate receives an ENTERED event. A non-empty
 * mHTMLText makes a new view show the text instead of the address, and lets isTrustedPage accept
 * about:blank in the main frame. The lists of folders and hosts are shared by all panes.
 */
#include "UI/HTML/cNativeHTMLPane.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "Platform/Bundle.h"
#include "Platform/RunLoop.h"
#include "Platform/Web/WebEngine.h"
#include "Platform/Web/WebTextDecoding.h"
#include "Platform/Workspace.h"
#include "UI/HTML/cMacHTMLPaneDelegates.h"
#include "UI/HTML/cMacWebView.h"

namespace zebUI {

namespace nativeHTMLPaneFile {
namespace {

// Guards both lists below, which any thread may extend while the main thread reads them.
std::mutex gTrustMutex;
std::vector<std::filesystem::path> gTrustedFolders;
std::set<std::string> gTrustedHosts;

// Resolves links and ".." steps for the part of the path that exists and tidies the rest by text
// alone, so that a page's path and a folder compare in the same form. If the file system reports
// an error, only the text is tidied.
std::filesystem::path normalised(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return (error ? path.lexically_normal() : canonical);
}

// Compares whole path elements, not characters: for folder /a/b, the file /a/b/c.html gives
// "c.html" and is inside, while /a/bc/x.html gives "../bc/x.html" and is not. An empty result
// means that no relative path exists.
bool isInside(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    const std::filesystem::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
}

// A number as a script writes it: the shortest text that reads back the same.
std::string numberText(double number)
{
    // NaN and the infinities are handled first because std::to_chars spells them differently from
    // a script.
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // The shortest form of a double needs at most 24 characters, so the conversion cannot run out
    // of room. It writes no terminating zero, hence the length from end.ptr: 0.1 gives "0.1" and
    // 3.0 gives "3".
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, end.ptr);
}

// The text of a page function's answer, as the program reads it; none for other answers.
bool answerText(const zebPlatform::WebValue& value, std::string& text)
{
    using Kind = zebPlatform::WebValue::Kind;
    // Kinds without a text leave the output untouched and return false, which callScriptFunction
    // turns into its error value.
    switch (value.kind) {
    case Kind::STRING: text = value.text; return true;
    case Kind::INTEGER: text = std::to_string(value.integer); return true;
    // Assigned as one character: from either of two literals g++ 12 warns of a copy that cannot be.
    case Kind::BOOLEAN: text.assign(1, value.boolean ? '1' : '0'); return true;
    case Kind::NUMBER: text = numberText(value.number); return true;
    default: return false;
    }
}

// The pane's loads are told to the panels' delegate of the view that makes them.
void tellLoadAsked(const std::shared_ptr<void>& delegates)
{
    // The cast holds because createNativeView, the one place that fills mDelegates, stores a
    // cMacHTMLPaneDelegates there. Before the first view the pointer is null and nobody is told.
    if (delegates)
        static_cast<cMacHTMLPaneDelegates*>(delegates.get())->ui.loadAsked();
}

} // namespace
} // namespace nativeHTMLPaneFile

// mCurrentURI starts as an empty address and each later assignment stores a new object, so getURI
// and createNativeView dereference it without a null check.
cNativeHTMLPane::cNativeHTMLPane(cHTMLPane* pane, zebCore::cBoolean* pageLoaded)
    : cNativeComponent(pane, false)
    , mCurrentURI(new zebIO::cURI())
    , mPageLoaded(pageLoaded)
    , mAnchors(new tAnchors(0))
{
    setUserAgentListenerEnabled(true);
    setPresentationModeActiveListenerEnabled(true);
    cURIHistoryNavigationHandler::setHTMLPane(pane);
    cHTMLPaneListener::setHTMLPane(pane);
}

cNativeHTMLPane::~cNativeHTMLPane()
{
    // The engine's view was given plain addresses inside mDelegates, which goes away with this
    // object, so they are taken back first in case the view lives longer.
    if (zebPlatform::WebView* view = getWebView()) {
        view->setFrameLoadDelegate(nullptr);
        view->setPolicyDelegate(nullptr);
        view->setUIDelegate(nullptr);
    }
    cHTMLPaneListener::setHTMLPane(nullptr);
    cURIHistoryNavigationHandler::setHTMLPane(nullptr);
}

cHTMLPane* cNativeHTMLPane::getModelPane() const
{
    return dynamic_cast<cHTMLPane*>(getComponent());
}

cMacWebView* cNativeHTMLPane::getMacWebView() const
{
    auto* box = dynamic_cast<cMacHTMLPaneBox*>(getNativeView().get());
    return box != nullptr ? box->getMacWebView() : nullptr;
}

// Null while the box, the web view or the engine's view is missing. The load methods use this to
// choose between remembering and loading, and the others to do nothing or return an empty result.
zebPlatform::WebView* cNativeHTMLPane::getWebView() const
{
    cMacWebView* view = getMacWebView();
    return view != nullptr ? view->getWebView() : nullptr;
}

std::shared_ptr<zebPlatform::KitView> cNativeHTMLPane::createNativeView()
{
    const zebPlatform::KitRect frame = modelBoundsToFrame();
    auto box = std::make_shared<cMacHTMLPaneBox>(frame);
    auto webView = std::make_shared<cMacWebView>(frame);
    zebPlatform::WebView* view = webView->createWebView();
    cHTMLPane* pane = getModelPane();
    if (view != nullptr && pane != nullptr) {
        // The engine receives only addresses of members of this object, so mDelegates has to take
        // shared ownership before the local pointer ends. User agent, scrolling and script objects
        // are set before the load below, so the first page already gets them.
        auto delegates = std::make_shared<cMacHTMLPaneDelegates>(this);
        view->setApplicationNameForUserAgent(pane->getUserAgent()->toStdString());
        view->setAllowsScrolling(!pane->getPresentationModeActive()->get());
        view->setFrameLoadDelegate(&delegates->load);
        // The script objects are read now only: later ones reach the next web view.
        cHTMLPane::tScriptObjects* objects = pane->getJavascriptObjects();
        for (int i = 0; objects != nullptr && i < objects->size(); ++i)
            delegates->load.webScriptingDelegates().push_back(
                std::make_unique<cMacHTMLPaneWebScriptingDelegate>(objects->get(i)));
        view->setPolicyDelegate(&delegates->policy);
        view->setUIDelegate(&delegates->ui);
        // Delegates of an earlier view are kept until that view is gone.
        mDelegates = delegates;
        // The text wins over the address. With a text, mCurrentURI holds the base that loadHTML
        // remembered, or an empty address if it had none.
        if (mHTMLText.isEmpty()) {
            const zebCore::cString url = mCurrentURI->toString();
            if (!url.isEmpty())
                load(view, url);
        } else {
            // The remembered text, its address reported once it is shown.
            mBaseURI = new zebIO::cURI(*mCurrentURI);
            view->loadHTMLString(mHTMLText.toStdString(), "");
        }
    }
    // Until this point getWebView cannot reach the new view through the box, so load is handed the
    // view directly. If the engine made none, the box stays empty.
    if (view != nullptr)
        box->setContentView(webView);
    return box;
}

void cNativeHTMLPane::destroyNativeView()
{
    // Detaching comes before the base method, while getWebView can still find the view; the
    // delegates are released only after the base method has run. The address and the text stay, so
    // the next createNativeView can show them again.
    if (zebPlatform::WebView* view = getWebView()) {
        view->setFrameLoadDelegate(nullptr);
        view->setPolicyDelegate(nullptr);
        view->setUIDelegate(nullptr);
    }
    cNativeComponent::destroyNativeView();
    mDelegates.reset();
}

void cNativeHTMLPane::load(zebPlatform::WebView* view, const zebCore::cString& url)
{
    // A plain GET: the form data goes out only with loads made while the view exists.
    if (zebPlatform::Workspace::isOpenableURL(url.toStdString()))
        view->loadRequest({url.toStdString(), {}});
}

// Without a view the address is copied and true is returned with no check of it; load checks it
// later and silently drops one that cannot be opened. With a view, mCurrentURI is not changed
// here, so getURI gives the previous address until the new page is entered.
bool cNativeHTMLPane::loadURL(zebIO::cURI* uri)
{
    if (uri == nullptr)
        return false;
    zebPlatform::WebView* view = getWebView();
    if (view == nullptr) {
        mCurrentURI = new zebIO::cURI(*uri);
        return true;
    }
    // Without the text, a view made later goes by the address again, and isTrustedPage no longer
    // accepts about:blank.
    mHTMLText.set(zebCore::cString());
    const std::string url = uri->toString().toStdString();
    if (!zebPlatform::Workspace::isOpenableURL(url))
        return false;
    zebPlatform::WebRequest request{url, {}};
    if (cHTMLPane* pane = getModelPane()) {
        const cHTMLPane::tFormData::tEntrySet* entries = pane->getFormData()->entrySet();
        for (auto it = entries->begin(), last = entries->end(); it != last; it.next()) {
            const cHTMLPane::tFormData::cEntry* entry = it.current();
            const zebCore::cString* key = entry->getKey();
            const zebCore::cString* value = entry->getValue();
            // A null key or value becomes an empty string, so the field is still sent: key "a"
            // with a null value goes out as "a" with "".
            request.form.emplace_back(key != nullptr ? key->toStdString() : std::string(),
                                      value != nullptr ? value->toStdString() : std::string());
        }
    }
    // Told after the check and before the request, so a refused address is never announced.
    nativeHTMLPaneFile::tellLoadAsked(mDelegates);
    view->loadRequest(request);
    return true;
}

void cNativeHTMLPane::loadHTML(const zebCore::cString& html, zebIO::cURI* base)
{
    // Kept even when a view exists, because isTrustedPage consults it and a view made later shows
    // it again.
    mHTMLText.set(html);
    zebPlatform::WebView* view = getWebView();
    if (view == nullptr) {
        mCurrentURI = base != nullptr ? new zebIO::cURI(base->toString()) : new zebIO::cURI();
        return;
    }
    // This refers to the caller's own object, whereas the branch without a view makes a new one. A
    // null base is allowed.
    mBaseURI = base;
    nativeHTMLPaneFile::tellLoadAsked(mDelegates);
    // The base is only reported as the page's address; links resolve as in a page of its own.
    view->loadHTMLString(html.toStdString(), "");
}

void cNativeHTMLPane::reload()
{
    zebPlatform::WebView* view = getWebView();
    if (view == nullptr)
        return;
    cURIHistoryNavigationHandler::reload();
    view->reload();
}

zebIO::cURI* cNativeHTMLPane::getURI() const
{
    return new zebIO::cURI(*mCurrentURI);
}

zebCore::cString cNativeHTMLPane::getPageSource() const
{
    zebPlatform::WebView* view = getWebView();
    if (view == nullptr)
        return {};
    const zebPlatform::WebMainResource resource = view->mainResource();
    if (!resource.hasDocument)
        return {};
    // The bytes are decoded at each call, so the result follows the engine's current document.
    return zebCore::cString(zebPlatform::decodeToUTF8(resource.data, resource.characterSet));
}

const zebIO::cTextEncodingType* cNativeHTMLPane::getTextEncoding() const
{
    zebPlatform::WebView* view = getWebView();
    if (view == nullptr)
        return nullptr;
    const zebPlatform::WebMainResource resource = view->mainResource();
    if (!resource.hasDocument)
        return nullptr;
    return zebIO::cTextEncodingType::forName(zebCore::cString(resource.characterSet));
}

int cNativeHTMLPane::getAnchorCount() const
{
    return mAnchors->size();
}

cHTMLAnchor* cNativeHTMLPane::getAnchor(const int& index) const
{
    // Indexes count from 0 and hold only until the next clearAnchors or updateAnchors; one out of
    // range gives null.
    if (index < 0 || index >= mAnchors->size())
        return nullptr;
    return mAnchors->get(index);
}

void cNativeHTMLPane::clearAnchors()
{
    mAnchors->clear();
}

void cNativeHTMLPane::updateAnchors()
{
    // Cleared before the view is looked up, so that without a view the list ends up empty and does
    // not keep links of an earlier page.
    clearAnchors();
    zebPlatform::WebView* view = getWebView();
    if (view == nullptr)
        return;
    // A link without an address still gets an entry, which keeps the indexes in step with the
    // engine's list: "a", none, "b" make a count of 3, with "b" at index 2.
    for (const std::optional<std::string>& href : view->anchors()) {
        auto* anchor = new cHTMLAnchor();
        if (href)
            anchor->setHref(new zebIO::cURI(zebCore::cString(*href)));
        mAnchors->add(anchor);
    }
}

void cNativeHTMLPane::updateAnchorsLater()
{
    // The captured pointer holds the peer until the task has run. The view is looked up only then,
    // so one destroyed in the meantime just leaves the list empty.
    zebTypes::tPointer<cNativeHTMLPane> self(this);
    zebPlatform::RunLoop::main().post([self] { self->updateAnchors(); });
}

cScriptReturnValue* cNativeHTMLPane::callScriptFunction(const zebCore::cString& name,
                                                        zebCore::cList<zebCore::cString*>* arguments)
{
    zebPlatform::WebView* view = getWebView();
    if (name.isEmpty() || view == nullptr)
        return cScriptReturnValue::error();
    std::vector<std::string> texts;
    // A null list means no arguments; a null element is passed as an empty text, so later
    // arguments keep their positions.
    for (int i = 0; arguments != nullptr && i < arguments->size(); ++i) {
        const zebCore::cString* text = arguments->get(i);
        texts.push_back(text != nullptr ? text->toStdString() : std::string());
    }
    const zebPlatform::WebScriptResult result = view->callFunction(name.toStdString(), texts);
    std::string text;
    // Fails both when the function was not called and when its answer has no text form. An answer
    // of true succeeds with the text "1".
    if (!result.called || !nativeHTMLPaneFile::answerText(result.value, text))
        return cScriptReturnValue::error();
    return new cScriptReturnValue(zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get(), new zebCore::cString(text));
}

// Passes the JSON as a single text, not as a script object: a field a with value 1 arrives as
// {"a": 1}, and the page's function has to parse it.
cScriptReturnValue* cNativeHTMLPane::callScriptFunction(const zebCore::cString& name, const json11::Json& argument)
{
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(new zebCore::cArrayList<zebCore::cString*>(0));
    arguments->add(new zebCore::cString(argument.dump()));
    return callScriptFunction(name, arguments.get());
}

void cNativeHTMLPane::hyperlinkUpdate(cHyperlinkEvent* event)
{
    // The history handler sees every event, even null; the lines after it act only on an entered
    // page with an address.
    cURIHistoryNavigationHandler::hyperlinkUpdate(event);
    if (event == nullptr || event->getType() != cHyperlinkEventType::ENTERED.get() || event->getURI() == nullptr)
        return;
    mCurrentURI = new zebIO::cURI(event->getURI()->toString());
    // The base belonged to the page just entered, and clearing it keeps it from being reported for
    // a later one.
    mBaseURI = nullptr;
}

// The event is ignored and the value read from the pane. A change without a view is not lost,
// because createNativeView reads the user agent and the presentation mode itself.
void cNativeHTMLPane::userAgentChanged(zebCore::cPropertyChangeEvent*)
{
    zebPlatform::WebView* view = getWebView();
    cHTMLPane* pane = getModelPane();
    if (view != nullptr && pane != nullptr)
        view->setApplicationNameForUserAgent(pane->getUserAgent()->toStdString());
}

void cNativeHTMLPane::presentationModeActiveChanged(zebCore::cPropertyChangeEvent*)
{
    zebPlatform::WebView* view = getWebView();
    cHTMLPane* pane = getModelPane();
    // Scrolling is allowed exactly while presentation mode is off.
    if (view != nullptr && pane != nullptr)
        view->setAllowsScrolling(!pane->getPresentationModeActive()->get());
}

// This and the next three methods send the same engine commands as cMacWebView::performEditAction,
// and do nothing without a view.
void cNativeHTMLPane::cut()
{
    if (zebPlatform::WebView* view = getWebView())
        view->performEditingCommand(zebPlatform::WebEditingCommand::CUT);
}

void cNativeHTMLPane::copy()
{
    if (zebPlatform::WebView* view = getWebView())
        view->performEditingCommand(zebPlatform::WebEditingCommand::COPY);
}

void cNativeHTMLPane::paste()
{
    if (zebPlatform::WebView* view = getWebView())
        view->performEditingCommand(zebPlatform::WebEditingCommand::PASTE);
}

void cNativeHTMLPane::selectAll()
{
    if (zebPlatform::WebView* view = getWebView())
        view->performEditingCommand(zebPlatform::WebEditingCommand::SELECT_ALL);
}

// Decides by scheme, and whatever no rule accepts is refused. The mainFrame flag matters only for
// about:blank, which in a subframe is refused even while the pane shows the program's text.
bool cNativeHTMLPane::isTrustedPage(const std::string& url, bool mainFrame) const
{
    using namespace nativeHTMLPaneFile;
    const zebIO::cURI uri{zebCore::cString(url)};
    const std::string scheme = uri.getScheme().toStdString();
    if (scheme == "x-zlp")
        return true;
    // HTML the program handed over itself.
    if (url == "about:blank")
        return mainFrame && !mHTMLText.isEmpty();
    // Needed from here on because both lists are read below. The mutex is not recursive, so the
    // helpers called under it must not lock it again.
    std::lock_guard<std::mutex> lock(gTrustMutex);
    // The lower-case host must match an entry exactly, so a subdomain needs an entry of its own.
    if (scheme == "https")
        return gTrustedHosts.count(uri.getHost().toLowerCase().toStdString()) > 0;
    // An authority in a file address can name another machine, so only addresses without one go on
    // to the path check.
    if (scheme != "file" || !uri.getAuthority().isEmpty())
        return false;
    // Resolved before comparing, so /lessons/../x.html counts as /x.html and is not inside
    // /lessons. Registered folders were resolved when added; the bundle's path is resolved here.
    const std::filesystem::path file = normalised(uri.getPath().toString().toStdString());
    if (std::shared_ptr<const zebPlatform::Bundle> bundle = zebPlatform::Bundle::getMainBundle())
        if (isInside(file, normalised(bundle->getPath())))
            return true;
    for (const std::filesystem::path& folder : gTrustedFolders)
        if (isInside(file, folder))
            return true;
    return false;
}

void cNativeHTMLPane::addTrustedFolder(const zebCore::cString& path)
{
    using namespace nativeHTMLPaneFile;
    if (path.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(gTrustMutex);
    // Links are resolved once, at registration, so a link redirected later does not move the
    // entry. Adding a folder twice only adds a second equal entry.
    gTrustedFolders.push_back(normalised(path.toStdString()));
}

void cNativeHTMLPane::addTrustedHost(const zebCore::cString& host)
{
    using namespace nativeHTMLPaneFile;
    if (host.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(gTrustMutex);
    // Stored in lower case to match the lookup in isTrustedPage; the set absorbs duplicates.
    gTrustedHosts.insert(host.toLowerCase().toStdString());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeHTMLPane, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cClipboard,
                 zebUI::cURIHistoryNavigationHandler, zebUI::cHTMLPaneListener)
