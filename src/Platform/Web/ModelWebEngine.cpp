/*
 * Plays a browser engine in memory: pages sit in a map by address, and a view turns requests into
 * delegate calls in a browser's order. A main-frame load is recorded and parked in the single
 * mPending slot, where a later one replaces it. finishLoad(), called directly or through settle(),
 * has it decided unless a click already did, commits it and then loads the sub-frames, which skip
 * the slot. Each committed document gets a number, by which a history step tells a move within the
 * page from a load. Delegates run synchronously and may call back into the view, which is why much
 * of the order here matters.
 */
#include "Platform/Web/ModelWebEngine.h"

#include <algorithm>

#include "Platform/Kit/KitView.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/Web/HTMLAnchorScanner.h"

namespace zebPlatform {

namespace {

// The address with its scheme in lower case, as a browser engine reads it: a scheme is the same
// in any case.
std::string withLowerCaseScheme(std::string url)
{
    // A colon after a slash, question mark or hash belongs to the path, query or fragment: in
    // "page?t=1:2" the '?' at 4 comes before the colon at 8, so the address has no scheme and
    // stays as it is.
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || url.find_first_of("/?#") < colon)
        return url;
    // Only ASCII letters before the colon change, as the rest of an address may depend on case:
    // "ABOUT:Blank" becomes "about:Blank".
    for (std::size_t i = 0; i < colon; ++i)
        if (url[i] >= 'A' && url[i] <= 'Z')
            url[i] = char(url[i] - 'A' + 'a');
    return url;
}

} // namespace

std::unique_ptr<WebView> ModelWebEngine::createWebView(const std::shared_ptr<KitView>& host)
{
    // The caller owns the view; the engine keeps only the raw pointer that the view's constructor
    // adds. The view holds a reference to the engine, so the engine must outlive it.
    return std::make_unique<ModelWebView>(*this, host);
}

void ModelWebEngine::setPage(const std::string& url, Page page)
{
    // The key keeps any fragment given here while page() looks up without one, so the address must
    // be passed without a fragment. Setting an address again replaces its page.
    mPages[withLowerCaseScheme(url)] = std::move(page);
}

const ModelWebEngine::Page* ModelWebEngine::page(const std::string& url) const
{
    // With no '#', find() gives npos and substr() takes the whole address. "ABOUT:Page#top" finds
    // the page set as "about:Page".
    auto it = mPages.find(withLowerCaseScheme(url.substr(0, url.find('#'))));
    return it != mPages.end() ? &it->second : nullptr;
}

void ModelWebEngine::settle()
{
    // The bound ends the loop when a delegate answers every load by asking for another, which
    // would otherwise go on forever.
    for (int round = 0; round < 100; ++round) {
        bool any = false;
        // A load may make or drop views: walk a copy.
        const std::vector<ModelWebView*> views = mViews;
        // An earlier view's load may have destroyed this one, so the pointer is looked up among
        // the living before it is used; the order of the two tests matters.
        for (ModelWebView* view : views)
            if (std::find(mViews.begin(), mViews.end(), view) != mViews.end() && view->hasPendingLoad()) {
                view->finishLoad();
                // Counts even when the load was ignored or failed: a delegate may have queued
                // another meanwhile, so one more round looks.
                any = true;
            }
        if (!any)
            return;
    }
}

ModelWebView::ModelWebView(ModelWebEngine& engine, std::shared_ptr<KitView> host)
    : mEngine(engine)
    , mHost(std::move(host))
{
    mEngine.mViews.push_back(this);
}

ModelWebView::~ModelWebView()
{
    auto& views = mEngine.mViews;
    // Takes the pointer out of the engine's list, so that settle() and lastView() never reach a
    // destroyed view.
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

WebFrame ModelWebView::mainFrame() const
{
    // Built from mURL at each call, so it names the old page until finishLoad() commits and the
    // new one after.
    WebFrame frame;
    frame.id = MAIN_FRAME;
    frame.main = true;
    frame.url = mURL;
    return frame;
}

void ModelWebView::queue(Pending pending)
{
    mPending = std::move(pending);
}

WebNavigationOrigin ModelWebView::told(WebNavigationOrigin origin) const
{
    // Only the user's and the page's origins are blurred to UNKNOWN; the program's own passes
    // through unchanged.
    const bool userOrPage = origin == WebNavigationOrigin::USER || origin == WebNavigationOrigin::PAGE;
    return userOrPage && !mEngine.tellsWhoNavigates() ? WebNavigationOrigin::UNKNOWN : origin;
}

// Frame 0 and MAIN_FRAME both mean the main frame, whose load waits in the queue. A sub-frame
// loads at once, before this returns, with no policy question. A request for an unknown frame is
// recorded but loads nothing.
void ModelWebView::loadRequest(const WebRequest& asked, std::uint64_t frame)
{
    WebRequest request = asked;
    request.url = withLowerCaseScheme(request.url);
    if (request.isPost()) {
        Post post;
        post.url = request.url;
        post.contentType = "application/x-www-form-urlencoded";
        post.body = formURLEncode(request.form);
        post.contentLength = post.body.size();
        mPosts.push_back(post);
        mRequests.push_back("POST " + request.url + " " + post.body);
    } else {
        mRequests.push_back("GET " + request.url);
    }
    if (frame != 0 && frame != MAIN_FRAME) {
        auto it = mFrames.find(frame);
        if (it != mFrames.end())
            loadSubframe(it->second, request.url);
        // Returns whether or not the frame was found, so a sub-frame's request never displaces the
        // main frame's pending load.
        return;
    }
    // Type, origin and decided keep their defaults (OTHER, PROGRAM, false); clickLink() and
    // submitForm() overwrite them after this call.
    queue({request, std::nullopt, ""});
}

void ModelWebView::loadHTMLString(const std::string& html, const std::string& baseURL)
{
    mRequests.push_back("HTML " + baseURL);
    // A set html, even an empty string, is what marks a text load for finishLoad().
    queue({{}, html, baseURL});
}

void ModelWebView::reload()
{
    mRequests.push_back("RELOAD");
    queueReload(WebNavigationOrigin::PROGRAM);
}

void ModelWebView::reloadFromScript()
{
    mRequests.push_back("SCRIPT RELOAD");
    queueReload(WebNavigationOrigin::PAGE);
}

void ModelWebView::queueReload(WebNavigationOrigin origin)
{
    if (!mHasDocument)
        return;
    // A page served at the shown address wins, with whatever content it has by now. Otherwise the
    // kept text is loaded again; "about:blank" goes back to an empty base, which finishLoad()
    // turns into "about:blank" once more.
    if (mEngine.page(mURL) != nullptr || mHTML.empty())
        queue({{mURL, {}}, std::nullopt, "", WebNavigationType::RELOAD, origin});
    else
        queue({{}, mHTML, mURL == "about:blank" ? "" : mURL, WebNavigationType::RELOAD, origin});
}

void ModelWebView::stopLoading(std::uint64_t)
{
    mRequests.push_back("STOP");
    // Read by finishLoad() right after willCloseFrame(), when the load has already left mPending
    // and clearing that alone would not stop it.
    mStopped = true;
    mPending.reset();
}

bool ModelWebView::decide(const Pending& pending, const std::string& url)
{
    // Without a policy delegate every load goes on.
    WebPolicyDelegate* delegate = policyDelegate();
    if (delegate == nullptr)
        return true;
    WebNavigationAction action;
    action.type = pending.type;
    action.origin = told(pending.origin);
    action.url = url;
    action.frame = MAIN_FRAME;
    // Any main-frame load that reaches this point replaces the document, so it leaves a page
    // whenever one is shown.
    action.leavesPage = mHasDocument;
    WebPolicyDecision decision;
    delegate->decidePolicyForNavigation(*this, action, decision);
    // A load asked for while this one was decided takes its place.
    return !decision.isIgnored() && !mPending;
}

bool ModelWebView::finishLoad()
{
    if (!mPending)
        return false;
    // Out of the queue while it is decided: nothing of it loads meanwhile.
    Pending pending = std::move(*mPending);
    // Moving the value out leaves the optional set, so it has to be emptied: decide() takes a set
    // mPending as a newer load and would drop this one.
    mPending.reset();
    const bool text = pending.html.has_value();
    const std::string url = text ? (pending.htmlBase.empty() ? std::string("about:blank") : pending.htmlBase)
                                 : pending.request.url;
    // A clicked link was decided at its click and is not asked about twice.
    if (!pending.decided && !decide(pending, url))
        return false;
    const ModelWebEngine::Page* page = text ? nullptr : mEngine.page(url);
    WebFrameLoadDelegate* delegate = frameLoadDelegate();
    // The page shown is closed first: its closing may stop the load.
    if (mHasDocument && delegate != nullptr) {
        // Cleared first so that only a stop made during the closing counts, not an older one. If
        // stopped, the old page stays shown with its address and history.
        mStopped = false;
        delegate->willCloseFrame(*this, mainFrame());
        if (mStopped)
            return false;
    }
    // A copy with the new address: mURL changes only at commit, so a load that fails below leaves
    // the shown page untouched.
    WebFrame loading = mainFrame();
    loading.url = url;
    if (delegate != nullptr)
        delegate->didStartProvisionalLoad(*this, loading);
    // Only a load by address can fail here; a text load brings its own content.
    if (!text && page == nullptr) {
        if (delegate != nullptr)
            delegate->didFailProvisionalLoad(*this, {"The page could not be found.", false}, loading);
        return false;
    }
    mURL = url;
    // A step through the history shows its entry in a new document, a reload its own entry;
    // any other load adds one.
    const std::uint64_t document = ++mDocuments;
    // The history may have been cut since the step was queued. With A, B, C at A and a step to
    // entry 2 pending, a link to a place in A leaves A, A#x; entry 2 is gone, so the load is added
    // as a new entry.
    if (pending.historyEntry && *pending.historyEntry < mHistory.size()) {
        mHistoryIndex = *pending.historyEntry;
        mHistory[mHistoryIndex] = {url, document};
    } else if (pending.type == WebNavigationType::RELOAD && !mHistory.empty()) {
        // Only the document number changes, so an entry reached by a move within the page keeps
        // its fragment. Other entries of the old document no longer match, and a step to them
        // loads anew.
        mHistory[mHistoryIndex].document = document;
    } else {
        addHistoryEntry(url, document);
    }
    mHTML = text ? *pending.html : page->html;
    mCharacterSet = text ? "UTF-8" : page->characterSet;
    mHasDocument = true;
    mAnchors = scanHTMLAnchors(mHTML);
    mFunctions.clear();
    mFrames.clear();
    // The main frame must be in the map before didClearWindowObject(), because setWindowObject()
    // ignores frames it does not find.
    mFrames[MAIN_FRAME].frame = mainFrame();
    if (delegate != nullptr) {
        delegate->didCommitLoad(*this, mainFrame());
        delegate->didClearWindowObject(*this, mainFrame());
    }
    if (page != nullptr)
        for (const std::string& frameURL : page->frames) {
            // Numbers go on from page to page and are not reused, so an id kept from an earlier
            // page finds no frame. The first sub-frame of a view gets 2.
            Frame& frame = mFrames[mNextFrame];
            frame.frame.id = mNextFrame++;
            frame.frame.main = false;
            loadSubframe(frame, frameURL);
        }
    // Told after every sub-frame has finished or failed, since loadSubframe() completes before it
    // returns.
    if (delegate != nullptr)
        delegate->didFinishLoad(*this, mainFrame());
    return true;
}

void ModelWebView::loadSubframe(Frame& frame, const std::string& url)
{
    WebFrameLoadDelegate* delegate = frameLoadDelegate();
    // The frame's own address changes only once the page is found; a failed load keeps the former
    // one, and the frame still counts among subframes().
    WebFrame loading = frame.frame;
    loading.url = url;
    if (delegate != nullptr)
        delegate->didStartProvisionalLoad(*this, loading);
    if (mEngine.page(url) == nullptr) {
        if (delegate != nullptr)
            delegate->didFailProvisionalLoad(*this, {"The page could not be found.", false}, loading);
        return;
    }
    frame.frame.url = url;
    // Objects belong to the former document; they go before didClearWindowObject(), in which the
    // delegate can offer them again.
    frame.objects.clear();
    if (delegate != nullptr) {
        delegate->didCommitLoad(*this, frame.frame);
        delegate->didClearWindowObject(*this, frame.frame);
        delegate->didFinishLoad(*this, frame.frame);
    }
}

void ModelWebView::failLoad(const WebError& error)
{
    if (!mPending)
        return;
    WebFrame loading = mainFrame();
    loading.url = mPending->html ? mPending->htmlBase : mPending->request.url;
    // The address is read before this and the delegate told after it, so a load the delegate asks
    // for in answer to the failure stays queued.
    mPending.reset();
    if (WebFrameLoadDelegate* delegate = frameLoadDelegate()) {
        delegate->didStartProvisionalLoad(*this, loading);
        delegate->didFailProvisionalLoad(*this, error, loading);
    }
}

void ModelWebView::endWebProcess()
{
    mPending.reset();
    // Enough for reload() to queue nothing, for the next load to skip willCloseFrame(), and for a
    // history step to load even within the same document. The address and history stay.
    mHasDocument = false;
    if (WebFrameLoadDelegate* delegate = frameLoadDelegate())
        delegate->webProcessEnded(*this);
}

WebMainResource ModelWebView::mainResource()
{
    WebMainResource resource;
    resource.hasDocument = mHasDocument;
    // While a link within the page is decided the document is still reported, but without its
    // source.
    if (mHasDocument && !mDecidingWithinPage) {
        resource.data = mHTML;
        resource.characterSet = mCharacterSet;
    }
    return resource;
}

std::vector<std::optional<std::string>> ModelWebView::anchors()
{
    if (mDecidingWithinPage)
        return {};
    return mAnchors;
}

void ModelWebView::setAnchorHref(int anchorElement, const std::string& href)
{
    // An index out of range is ignored. Only the anchor list changes, not mHTML, so a reload
    // brings the old address back. An anchor that had no address can be clicked from now on.
    if (anchorElement >= 0 && anchorElement < int(mAnchors.size()))
        mAnchors[std::size_t(anchorElement)] = href;
}

void ModelWebView::setWindowObject(const WebFrame& frame, const std::string& name, WebScriptObject* object)
{
    auto it = mFrames.find(frame.id);
    // Only the pointer is kept, so the object must live as long as its entry, which goes when the
    // frame commits another page. The same name replaces the former object.
    if (it != mFrames.end())
        it->second.objects[name] = object;
}

std::vector<std::string> ModelWebView::windowObjectNames(std::uint64_t frame) const
{
    std::vector<std::string> names;
    auto it = mFrames.find(frame);
    if (it != mFrames.end())
        for (const auto& [name, object] : it->second.objects)
            names.push_back(name);
    return names;
}

std::vector<std::uint64_t> ModelWebView::subframes() const
{
    std::vector<std::uint64_t> ids;
    for (const auto& [id, frame] : mFrames)
        if (id != MAIN_FRAME)
            ids.push_back(id);
    return ids;
}

WebValue ModelWebView::callWindowObject(const std::string& object, const std::string& method,
                                        const std::vector<WebValue>& arguments, std::uint64_t frame,
                                        WebNavigationOrigin caller)
{
    auto it = mFrames.find(frame);
    if (it == mFrames.end())
        return {};
    auto found = it->second.objects.find(object);
    if (found == it->second.objects.end() || found->second == nullptr)
        return {};
    // The page waits for the answer, as a real engine's page does.
    const bool outer = mAnsweringPageCall;
    mAnsweringPageCall = true;
    WebValue answer = found->second->invokeUndefinedMethod(method, arguments, told(caller));
    // Restores the former value rather than false: when a call is made within another, the outer
    // one is still unanswered and callFunction() must go on refusing.
    mAnsweringPageCall = outer;
    return answer;
}

WebScriptResult ModelWebView::callFunction(const std::string& name, const std::vector<std::string>& arguments)
{
    // A page waiting for the program's answer cannot run another call meanwhile.
    if (!mHasDocument || mAnsweringPageCall || mDecidingWithinPage)
        return {};
    auto it = mFunctions.find(name);
    if (it == mFunctions.end())
        return {};
    return {true, it->second(arguments)};
}

void ModelWebView::clickLink(int anchor, std::uint64_t frame)
{
    // An anchor without an address does nothing when clicked, and neither does an index out of
    // range.
    if (anchor < 0 || anchor >= int(mAnchors.size()) || !mAnchors[std::size_t(anchor)])
        return;
    WebNavigationAction action;
    action.type = WebNavigationType::LINK_CLICKED;
    action.origin = told(WebNavigationOrigin::USER);
    action.url = *mAnchors[std::size_t(anchor)];
    action.frame = frame;
    action.anchorElement = anchor;
    // A link to a place in the page is decided while the page waits, as in a browser engine.
    action.withinPage = navigatesWithinDocument(action.type, action.url, frame == MAIN_FRAME ? mURL : std::string());
    action.leavesPage = frame == MAIN_FRAME && mHasDocument && !action.withinPage;
    WebPolicyDecision decision;
    // Set just around the delegate's call: meanwhile anchors(), mainResource() and callFunction()
    // withhold the page.
    mDecidingWithinPage = action.withinPage;
    if (WebPolicyDelegate* delegate = policyDelegate())
        delegate->decidePolicyForNavigation(*this, action, decision);
    mDecidingWithinPage = false;
    // A move within the page loads nothing: the page shows the place, a new entry of its history.
    if (!decision.isIgnored() && action.withinPage && frame == MAIN_FRAME && !mHistory.empty())
        addHistoryEntry(placeAddress(action.url), mHistory[mHistoryIndex].document);
    if (decision.isIgnored() || action.withinPage)
        return;
    loadRequest({action.url, {}}, frame);
    // loadRequest() queues with default values, so the link's marks come after it. The frame is
    // checked because, after a click in a sub-frame, mPending could only be some other load of the
    // main frame.
    if (frame == MAIN_FRAME && mPending) {
        mPending->type = WebNavigationType::LINK_CLICKED;
        mPending->origin = WebNavigationOrigin::USER;
        mPending->decided = true;
    }
}

std::string ModelWebView::placeAddress(const std::string& url) const
{
    // rfind() from position 0 tests whether the address begins with '#'. With "p.html#one" loaded,
    // "#two" gives "p.html#two"; a full address is returned as it is.
    return url.rfind('#', 0) == 0 ? mURL.substr(0, mURL.find('#')) + url : url;
}

void ModelWebView::addHistoryEntry(const std::string& url, std::uint64_t document)
{
    // Drops the entries after the one shown: with A, B, C at A, adding D leaves A, D with index 1.
    if (!mHistory.empty())
        mHistory.resize(mHistoryIndex + 1);
    mHistory.push_back({url, document});
    mHistoryIndex = mHistory.size() - 1;
}

void ModelWebView::stepThroughHistory(const std::string& url)
{
    mRequests.push_back("HISTORY " + url);
    std::optional<std::size_t> target;
    // Searches outward from the shown entry, which itself never matches, and looks back before
    // forward at each distance: in X, A, X at A, the first X is taken. The comparisons also keep
    // the unsigned index from wrapping below zero.
    for (std::size_t distance = 1; distance < mHistory.size() && !target; ++distance)
        if (distance <= mHistoryIndex && mHistory[mHistoryIndex - distance].url == url)
            target = mHistoryIndex - distance;
        else if (mHistoryIndex + distance < mHistory.size() && mHistory[mHistoryIndex + distance].url == url)
            target = mHistoryIndex + distance;
    // A browser engine's history knows which document each entry was shown in: between two of
    // the document shown it moves without asking. Another document loads anew, whatever its
    // address.
    if (target && mHasDocument && mHistory[*target].document == mHistory[mHistoryIndex].document) {
        // Only the index moves; nothing is queued, and a load already pending stays.
        mHistoryIndex = *target;
        return;
    }
    Pending step{{url, {}}, std::nullopt, "", WebNavigationType::BACK_FORWARD, WebNavigationOrigin::PAGE};
    // Stays empty when no entry has the address; the load then adds one of its own.
    step.historyEntry = target;
    queue(std::move(step));
}

void ModelWebView::submitForm(const WebRequest& request)
{
    // A new document, whatever its address.
    loadRequest(request);
    // Set after loadRequest(), which queues with the program's origin. The load stays undecided,
    // so finishLoad() asks the policy delegate.
    if (mPending) {
        mPending->type = WebNavigationType::FORM_SUBMITTED;
        mPending->origin = WebNavigationOrigin::PAGE;
    }
}

void ModelWebView::navigateFromScript(const std::string& url)
{
    mRequests.push_back("SCRIPT " + url);
    queue({{url, {}}, std::nullopt, "", WebNavigationType::OTHER, WebNavigationOrigin::PAGE});
}

void ModelWebView::requestNewWindow(const std::string& url)
{
    WebNavigationAction action;
    action.type = WebNavigationType::LINK_CLICKED;
    action.origin = told(WebNavigationOrigin::PAGE);
    action.url = url;
    action.frame = MAIN_FRAME;
    WebPolicyDecision decision;
    // The delegate is asked, but its decision has no effect here, and nothing is added to the
    // requests.
    if (WebPolicyDelegate* delegate = policyDelegate())
        delegate->decidePolicyForNewWindow(*this, action, decision);
    // The model makes no window of its own.
}

std::vector<WebMenuItem> ModelWebView::contextMenu(const WebElementInfo& element)
{
    // The groups add up: an element that is both a link and an image gets 3 + 3 + 1 = 7 items. The
    // delegate's list replaces the defaults altogether.
    std::vector<WebMenuItem> defaults;
    if (!element.linkURL.empty()) {
        defaults.push_back({WebMenuItemTag::OPEN_LINK_IN_NEW_WINDOW, "Open Link in New Window", {}});
        defaults.push_back({WebMenuItemTag::DOWNLOAD_LINK_TO_DISK, "Download Linked File", {}});
        defaults.push_back({WebMenuItemTag::COPY_LINK_TO_CLIPBOARD, "Copy Link", {}});
    }
    if (!element.imageURL.empty()) {
        defaults.push_back({WebMenuItemTag::OPEN_IMAGE_IN_NEW_WINDOW, "Open Image in New Window", {}});
        defaults.push_back({WebMenuItemTag::DOWNLOAD_IMAGE_TO_DISK, "Download Image", {}});
        defaults.push_back({WebMenuItemTag::COPY_IMAGE_TO_CLIPBOARD, "Copy Image", {}});
    }
    defaults.push_back({WebMenuItemTag::COPY, "Copy", {}});
    if (WebUIDelegate* delegate = uiDelegate())
        return delegate->contextMenuItems(*this, element, std::move(defaults));
    return defaults;
}

void ModelWebView::runAlert(const std::string& message)
{
    if (WebUIDelegate* delegate = uiDelegate())
        delegate->runAlertPanel(*this, message);
}

bool ModelWebView::runConfirm(const std::string& message)
{
    WebUIDelegate* delegate = uiDelegate();
    // Without a UI delegate the answer is no.
    return delegate != nullptr && delegate->runConfirmPanel(*this, message);
}

void ModelWebView::hostChanged()
{
    // Each call adds a line, even when nothing changed. The window is tested first, so "hidden"
    // implies a window.
    const KitViewPlacement placement = mHost ? mHost->placement() : KitViewPlacement();
    if (placement.window == nullptr)
        mPlacements.push_back("outside");
    else
        mPlacements.push_back(placement.shown ? "shown " + rectText(placement.rect) + " in " +
                                                    numberText(placement.contentHeight)
                                              : "hidden");
}

void ModelWebView::download(const std::string& url, WebDownloadDelegate* delegate)
{
    if (delegate == nullptr)
        return;
    const std::size_t slash = url.find_last_of('/');
    // The part after the last slash, query included: "dir/a.txt?x=1" suggests "a.txt?x=1", and an
    // address ending in a slash suggests an empty name.
    const std::string suggested = slash == std::string::npos ? url : url.substr(slash + 1);
    const std::string path = delegate->decideDestination(suggested);
    // An empty path means the delegate named no destination; mDownload is then left as it was.
    if (path.empty()) {
        delegate->downloadFailed();
        return;
    }
    mDownload = Download{url, delegate, path};
}

const std::string& ModelWebView::downloadURL() const
{
    // A reference is returned, so the empty answer needs a string that outlives the call. The
    // reference to a real download's address holds only until that download ends.
    static const std::string none;
    return mDownload ? mDownload->url : none;
}

const std::string& ModelWebView::downloadPath() const
{
    static const std::string none;
    return mDownload ? mDownload->path : none;
}

void ModelWebView::finishDownload()
{
    if (!mDownload)
        return;
    // Copied and cleared before the delegate is told, so its path stays valid during the call and
    // a download started from there is not wiped out.
    Download download = *mDownload;
    mDownload.reset();
    download.delegate->downloadFinished(download.path);
}

void ModelWebView::failDownload()
{
    if (!mDownload)
        return;
    Download download = *mDownload;
    // Cleared before the delegate is told, so a retry started from downloadFailed() is kept.
    mDownload.reset();
    download.delegate->downloadFailed();
}

} // namespace zebPlatform
