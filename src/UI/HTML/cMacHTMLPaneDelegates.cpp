#include "UI/HTML/cMacHTMLPaneDelegates.h"

#include "Core/Text/cNativeLocalization.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/UserFolders.h"
#include "Platform/Workspace.h"
#include "UI/HTML/cNativeHTMLPane.h"

namespace zebUI {

namespace htmlPaneDelegatesFile {
namespace {

// The localised texts of the panels: their title and their check box.
constexpr int PANEL_TITLE = 9501;
constexpr int NO_MORE_PANELS = 9502;

zebIO::cURI* uriOf(const std::string& url)
{
    return new zebIO::cURI(zebCore::cString(url));
}

std::string localized(int id)
{
    zebTypes::tPointer<zebCore::cString> text(zebCore::cNativeLocalization::getLocalizedString(id));
    return text->toStdString();
}

// The scheme of a link, in lower case ("" when it has none).
std::string schemeOf(const std::string& url)
{
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos)
        return {};
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

void openExternally(const std::string& url)
{
    if (isExternallyOpenable(url))
        zebPlatform::Workspace::getShared().openURL(url);
}

// The last part of a name a server suggests, never a way out of the download folder.
std::string safeFileName(const std::string& suggested)
{
    std::string name = suggested;
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    std::string clean;
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            clean += c;
    if (clean.empty() || clean == "." || clean == ".." || clean[0] == '.')
        clean = "download" + clean;
    return clean;
}

} // namespace
} // namespace htmlPaneDelegatesFile

using htmlPaneDelegatesFile::uriOf;

bool isExternallyOpenable(const std::string& url)
{
    const std::string scheme = htmlPaneDelegatesFile::schemeOf(url);
    return (scheme == "http" || scheme == "https" || scheme == "mailto") && zebPlatform::Workspace::isOpenableURL(url);
}

// --- frame loading ---------------------------------------------------------------------------

cMacHTMLPaneLoadDelegate::cMacHTMLPaneLoadDelegate(cNativeHTMLPane* pane, cMacHTMLPaneUIDelegate& ui)
    : mPane(pane)
    , mUI(ui)
{
}

void cMacHTMLPaneLoadDelegate::didCommitLoad(zebPlatform::WebView&, const zebPlatform::WebFrame& frame)
{
    // A move within the page commits nothing: only another document may leave it.
    if (frame.main)
        mUI.documentShown();
}

void cMacHTMLPaneLoadDelegate::didStartProvisionalLoad(zebPlatform::WebView&, const zebPlatform::WebFrame& frame)
{
    if (frame.main && mPane.get() != nullptr)
        mPane->clearAnchors();
}

void cMacHTMLPaneLoadDelegate::didFinishLoad(zebPlatform::WebView&, const zebPlatform::WebFrame& frame)
{
    cNativeHTMLPane* pane = mPane.get();
    if (!frame.main || pane == nullptr)
        return;
    zebTypes::tPointer<cNativeHTMLPane> keep(pane);
    pane->updateAnchors();
    zebTypes::tPointer<zebIO::cURI> uri(pane->getBaseURI() != nullptr ? pane->getBaseURI() : uriOf(frame.url));
    pane->getPageLoaded()->set(true);
    if (cHTMLPane* model = pane->getModelPane()) {
        zebTypes::tPointer<cHyperlinkEvent> event(
            new cHyperlinkEvent(pane, cHyperlinkEventType::ENTERED.get(), uri.get()));
        model->fireHyperlinkUpdate(event.get());
    }
}

void cMacHTMLPaneLoadDelegate::willCloseFrame(zebPlatform::WebView&, const zebPlatform::WebFrame& frame)
{
    cNativeHTMLPane* pane = mPane.get();
    if (!frame.main || pane == nullptr)
        return;
    zebTypes::tPointer<cNativeHTMLPane> keep(pane);
    cHTMLPane* model = pane->getModelPane();
    // The listeners agreed to the leave when the load was decided.
    pane->getPageLoaded()->set(false);
    if (model != nullptr) {
        zebTypes::tPointer<cHyperlinkEvent> exited(
            new cHyperlinkEvent(pane, cHyperlinkEventType::EXITED.get(), pane->getURI()));
        model->fireHyperlinkUpdate(exited.get());
    }
}

void cMacHTMLPaneLoadDelegate::didFailProvisionalLoad(zebPlatform::WebView& view, const zebPlatform::WebError& error,
                                                      const zebPlatform::WebFrame& frame)
{
    if (error.badCertificate) {
        zebPlatform::KitAlert alert;
        alert.messageText = error.description;
        alert.addButton(htmlPaneDelegatesFile::localized(301));
        alert.dismissedResponse = zebPlatform::KitAlertResponse::FIRST_BUTTON;
        if (alert.runModal() != zebPlatform::KitAlertResponse::FIRST_BUTTON)
            view.reload();
        return;
    }
    if (frame.main)
        mUI.loadFailed();
    sendErrorMessage(view, frame);
}

void cMacHTMLPaneLoadDelegate::didFailLoad(zebPlatform::WebView& view, const zebPlatform::WebError&,
                                           const zebPlatform::WebFrame& frame)
{
    if (frame.main)
        mUI.loadFailed();
    sendErrorMessage(view, frame);
}

void cMacHTMLPaneLoadDelegate::sendErrorMessage(zebPlatform::WebView& view, const zebPlatform::WebFrame& frame)
{
    if (frame.url.empty())
        return;
    zebTypes::tPointer<zebIO::cURI> failed(uriOf(frame.url));
    loadReplacement(view, failed.get(), frame.id);
}

void cMacHTMLPaneLoadDelegate::webProcessEnded(zebPlatform::WebView& view)
{
    cNativeHTMLPane* pane = mPane.get();
    if (pane == nullptr)
        return;
    zebTypes::tPointer<cNativeHTMLPane> keep(pane);
    pane->getPageLoaded()->set(false);
    // The page went with the process (or the one loading, before any was shown): a failed
    // page, whose replacement the listeners may offer.
    zebTypes::tPointer<zebIO::cURI> shown(pane->getURI());
    loadReplacement(view, shown.get(), 0);
}

void cMacHTMLPaneLoadDelegate::loadReplacement(zebPlatform::WebView& view, zebIO::cURI* failed, std::uint64_t frame)
{
    cNativeHTMLPane* pane = mPane.get();
    cHTMLPane* model = pane != nullptr ? pane->getModelPane() : nullptr;
    if (model == nullptr)
        return;
    zebTypes::tPointer<cNativeHTMLPane> keep(pane);
    zebIO::cURI* replacement = model->fireGetReplacementURI(failed);
    if (replacement != nullptr && replacement->isAbsolute())
        view.loadRequest({replacement->toString().toStdString(), {}}, frame);
}

void cMacHTMLPaneLoadDelegate::didClearWindowObject(zebPlatform::WebView& view, const zebPlatform::WebFrame& frame)
{
    cNativeHTMLPane* pane = mPane.get();
    if (pane == nullptr || mScripting.empty() || !pane->isTrustedPage(frame.url, frame.main))
        return;
    for (const auto& delegate : mScripting) {
        delegate->setCallsUnderWay(mUI.pageCallsUnderWay());
        view.setWindowObject(frame, delegate->objectName(), delegate.get());
    }
}

// --- navigation decisions ----------------------------------------------------------------------

cMacHTMLPanePolicyDelegate::cMacHTMLPanePolicyDelegate(cNativeHTMLPane* pane, cMacHTMLPaneUIDelegate& ui)
    : mPane(pane)
    , mUI(ui)
{
}

void cMacHTMLPanePolicyDelegate::decidePolicyForNavigation(zebPlatform::WebView& view,
                                                           const zebPlatform::WebNavigationAction& action,
                                                           zebPlatform::WebPolicyDecision& decision)
{
    // The listeners may let the view and its delegates go.
    cMacHTMLPaneUIDelegate& ui = mUI;
    const std::weak_ptr<bool> alive = ui.alive();
    const zebPlatform::WebNavigationOrigin mover = ui.moverOf(action);
    const auto outer = ui.decidingFor(mover);
    if (action.type == zebPlatform::WebNavigationType::LINK_CLICKED)
        handleClick(view, action, decision, action.anchorElement);
    // The page is asked before anything of the load that would replace it starts, so a refused
    // load never commits, however long the listeners take.
    if (!decision.isDecided() && action.leavesPage && !alive.expired() && refusesLeaving(action.url))
        decision.ignore();
    decision.use();
    if (alive.expired())
        return;
    ui.decidingFor(outer);
    if (action.leavesPage && !decision.isIgnored())
        ui.navigationUsed(mover);
}

bool cMacHTMLPanePolicyDelegate::refusesLeaving(const std::string& url)
{
    cNativeHTMLPane* pane = mPane.get();
    cHTMLPane* model = pane != nullptr ? pane->getModelPane() : nullptr;
    if (model == nullptr)
        return false;
    zebTypes::tPointer<cNativeHTMLPane> keep(pane);
    // The event names the page left; its anchor, the address that would replace it.
    zebTypes::tPointer<zebIO::cURI> target(uriOf(url));
    zebTypes::tPointer<cHTMLAnchor> anchor(new cHTMLAnchor(*target));
    zebTypes::tPointer<cHyperlinkEvent> exiting(
        new cHyperlinkEvent(pane, cHyperlinkEventType::EXITING.get(), pane->getURI(), anchor.get()));
    return model->fireVetoableHyperlinkUpdate(exiting.get());
}

void cMacHTMLPanePolicyDelegate::decidePolicyForNewWindow(zebPlatform::WebView& view,
                                                          const zebPlatform::WebNavigationAction& action,
                                                          zebPlatform::WebPolicyDecision& decision)
{
    cNativeHTMLPane* pane = mPane.get();
    cHTMLPane* model = pane != nullptr ? pane->getModelPane() : nullptr;
    // No window of the engine's own, ever.
    decision.ignore();
    if (model == nullptr)
        return;
    zebTypes::tPointer<zebIO::cURI> uri(uriOf(action.url));
    if (model->fireCanOpenExternally(uri.get())) {
        htmlPaneDelegatesFile::openExternally(action.url);
        return;
    }
    // Kept in the pane: a click of this pane, loaded here unless refused, for whoever asked.
    cMacHTMLPaneUIDelegate& ui = mUI;
    const std::weak_ptr<bool> alive = ui.alive();
    const auto outer = ui.decidingFor(ui.moverOf(action));
    zebPlatform::WebPolicyDecision inPane;
    handleClick(view, action, inPane, -1);
    if (alive.expired())
        return;
    if (!inPane.isIgnored()) {
        ui.loadAsked();
        view.loadRequest({action.url, {}});
    }
    ui.decidingFor(outer);
}

void cMacHTMLPanePolicyDelegate::handleClick(zebPlatform::WebView& view, const zebPlatform::WebNavigationAction& action,
                                             zebPlatform::WebPolicyDecision& decision, int anchorElement)
{
    cNativeHTMLPane* pane = mPane.get();
    cHTMLPane* model = pane != nullptr ? pane->getModelPane() : nullptr;
    zebTypes::tPointer<zebIO::cURI> uri(uriOf(action.url));
    zebTypes::tPointer<cHTMLAnchor> anchor(new cHTMLAnchor(*uri));
    if (anchor->getHref()->getScheme().equalsIgnoreCase("mailto")) {
        decision.ignore();
        htmlPaneDelegatesFile::openExternally(action.url);
        return;
    }
    if (model == nullptr)
        return;
    zebTypes::tPointer<cNativeHTMLPane> keep(pane);
    zebTypes::tPointer<cHyperlinkEvent> event(
        new cHyperlinkEvent(pane, cHyperlinkEventType::ACTIVATED.get(), new zebIO::cURI(*anchor->getHref()),
                            anchor.get()));
    const zebCore::cString before = anchor->getHref()->toString();
    if (model->fireVetoableHyperlinkUpdate(event.get()))
        decision.ignore();
    const zebCore::cString after = anchor->getHref()->toString();
    if (anchorElement >= 0 && !after.equalsIgnoreCase(before)) {
        view.setAnchorHref(anchorElement, after.toStdString());
        // A page waiting for this decision changes its link, and shows it, only afterwards.
        if (action.withinPage)
            pane->updateAnchorsLater();
        else
            pane->updateAnchors();
    }
}

// --- context menu, downloads, panels -----------------------------------------------------------

cMacHTMLPaneUIDelegate::cMacHTMLPaneUIDelegate(cNativeHTMLPane* pane)
    : mPane(pane)
{
}

std::vector<zebPlatform::WebMenuItem> cMacHTMLPaneUIDelegate::contextMenuItems(
    zebPlatform::WebView& view, const zebPlatform::WebElementInfo& element,
    std::vector<zebPlatform::WebMenuItem> defaults)
{
    if (zebCore::cString(element.nodeName).equalsIgnoreCase("INPUT"))
        return defaults;
    mElement = element;
    std::vector<zebPlatform::WebMenuItem> items;
    cNativeHTMLPane* pane = mPane.get();
    cHTMLPane* model = pane != nullptr ? pane->getModelPane() : nullptr;
    if (model != nullptr && model->getPresentationModeActive()->get())
        return items;
    zebPlatform::WebView* target = &view;
    for (zebPlatform::WebMenuItem& item : defaults) {
        namespace tag = zebPlatform::WebMenuItemTag;
        switch (item.tag) {
        case tag::OPEN_LINK_IN_NEW_WINDOW:
            item.action = [this] { htmlPaneDelegatesFile::openExternally(mElement.linkURL); };
            break;
        case tag::OPEN_IMAGE_IN_NEW_WINDOW:
            item.action = [this] { htmlPaneDelegatesFile::openExternally(mElement.imageURL); };
            break;
        case tag::DOWNLOAD_LINK_TO_DISK:
            if (!mDownloadFileName.empty())
                continue;
            item.action = [this, target] { target->download(mElement.linkURL, this); };
            break;
        case tag::DOWNLOAD_IMAGE_TO_DISK:
            if (!mDownloadFileName.empty())
                continue;
            item.action = [this, target] { target->download(mElement.imageURL, this); };
            break;
        default: break;
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::string cMacHTMLPaneUIDelegate::decideDestination(const std::string& suggestedFilename)
{
    mDownloadFileName = zebPlatform::getUserDownloadFolder() + htmlPaneDelegatesFile::safeFileName(suggestedFilename);
    return mDownloadFileName;
}

void cMacHTMLPaneUIDelegate::downloadFinished(const std::string&)
{
    mDownloadFileName.clear();
}

void cMacHTMLPaneUIDelegate::downloadFailed()
{
    mDownloadFileName.clear();
}

void cMacHTMLPaneUIDelegate::loadAsked()
{
    using Origin = zebPlatform::WebNavigationOrigin;
    // Asked while the page's navigation is decided, the load goes on for the page's mover; in a
    // call of the page's, for whoever made the call (the user, when a click of theirs ran it).
    if (mDeciding)
        mAskedLoad = *mDeciding;
    else
        mAskedLoad = mPageCalls->count > 0 ? mPageCalls->caller : Origin::USER;
}

zebPlatform::WebNavigationOrigin cMacHTMLPaneUIDelegate::moverOf(const zebPlatform::WebNavigationAction& action) const
{
    using Origin = zebPlatform::WebNavigationOrigin;
    if (action.type == zebPlatform::WebNavigationType::RELOAD && action.origin != Origin::USER)
        return Origin::PAGE;
    return action.origin == Origin::PROGRAM ? mAskedLoad : action.origin;
}

void cMacHTMLPaneUIDelegate::navigationUsed(zebPlatform::WebNavigationOrigin mover)
{
    mMover = mover;
}

void cMacHTMLPaneUIDelegate::loadFailed()
{
    mAskedLoad = mMover;
    mMover = zebPlatform::WebNavigationOrigin::UNKNOWN;
}

void cMacHTMLPaneUIDelegate::documentShown()
{
    using Origin = zebPlatform::WebNavigationOrigin;
    const bool inRun =
        mLastPanel && zebPlatform::RunLoop::main().getClock()->now() - *mLastPanel <= PANEL_RUN_GAP;
    if (mMover == Origin::USER || (mMover != Origin::PAGE && !inRun)) {
        mPanelsOfPage = 0;
        mPanelsSuppressed = false;
    }
    mMover = Origin::UNKNOWN;
}

bool cMacHTMLPaneUIDelegate::runPanel(zebPlatform::KitAlert& alert, long& response)
{
    // A panel kept back is no panel of the run: the run ends some seconds after the last one shown.
    if (mPanelsSuppressed)
        return false;
    alert.messageText = htmlPaneDelegatesFile::localized(htmlPaneDelegatesFile::PANEL_TITLE);
    // A page that shows panel after panel is offered a way out from its second panel on.
    if (++mPanelsOfPage > 1) {
        alert.showsSuppressionButton = true;
        alert.suppressionButtonTitle = htmlPaneDelegatesFile::localized(htmlPaneDelegatesFile::NO_MORE_PANELS);
    }
    const std::weak_ptr<bool> alive = mAlive;
    response = alert.runModal();
    // The pane may have let its view go while the panel was up.
    if (alive.expired())
        return true;
    // The run goes on from the panel's end: the user may have taken long to answer.
    mLastPanel = zebPlatform::RunLoop::main().getClock()->now();
    if (alert.suppressionButtonState)
        mPanelsSuppressed = true;
    return true;
}

void cMacHTMLPaneUIDelegate::runAlertPanel(zebPlatform::WebView&, const std::string& message)
{
    zebPlatform::KitAlert alert;
    alert.informativeText = message;
    alert.addButton(htmlPaneDelegatesFile::localized(301));
    alert.dismissedResponse = zebPlatform::KitAlertResponse::FIRST_BUTTON;
    long response = 0;
    runPanel(alert, response);
}

bool cMacHTMLPaneUIDelegate::runConfirmPanel(zebPlatform::WebView&, const std::string& message)
{
    zebPlatform::KitAlert alert;
    alert.informativeText = message;
    alert.addButton(htmlPaneDelegatesFile::localized(301));
    alert.addButton(htmlPaneDelegatesFile::localized(302));
    alert.dismissedResponse = zebPlatform::KitAlertResponse::SECOND_BUTTON;
    long response = 0;
    return runPanel(alert, response) && response == zebPlatform::KitAlertResponse::FIRST_BUTTON;
}

} // namespace zebUI
