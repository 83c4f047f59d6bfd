#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Objects/tSoftPointer.h"
#include "Platform/RunLoop.h"
#include "Platform/Web/WebEngine.h"
#include "UI/HTML/cMacHTMLPaneWebScriptingDelegate.h"

namespace zebPlatform {
class KitAlert;
} // namespace zebPlatform

namespace zebUI {

class cNativeHTMLPane;
class cMacHTMLPaneUIDelegate;

// Frame loading of a pane's web view: the anchors, the page-loaded flag and the hyperlink
// events ENTERED and EXITED of the main frame, replacements of failed loads in any frame (and of
// the page shown when the engine's process that showed it ends), and the script objects in the
// window of every trusted frame; a new document of the main frame, and a failed load of it, are
// told to the UI delegate.
class cMacHTMLPaneLoadDelegate : public zebPlatform::WebFrameLoadDelegate
{
public:
    cMacHTMLPaneLoadDelegate(cNativeHTMLPane* pane, cMacHTMLPaneUIDelegate& ui);

    void didStartProvisionalLoad(zebPlatform::WebView& view, const zebPlatform::WebFrame& frame) override;
    void didCommitLoad(zebPlatform::WebView& view, const zebPlatform::WebFrame& frame) override;
    void didFinishLoad(zebPlatform::WebView& view, const zebPlatform::WebFrame& frame) override;
    void willCloseFrame(zebPlatform::WebView& view, const zebPlatform::WebFrame& frame) override;
    void didFailProvisionalLoad(zebPlatform::WebView& view, const zebPlatform::WebError& error,
                                const zebPlatform::WebFrame& frame) override;
    void didFailLoad(zebPlatform::WebView& view, const zebPlatform::WebError& error,
                     const zebPlatform::WebFrame& frame) override;
    void didClearWindowObject(zebPlatform::WebView& view, const zebPlatform::WebFrame& frame) override;
    void webProcessEnded(zebPlatform::WebView& view) override;

    std::vector<std::unique_ptr<cMacHTMLPaneWebScriptingDelegate>>& webScriptingDelegates() { return mScripting; }

private:
    void sendErrorMessage(zebPlatform::WebView& view, const zebPlatform::WebFrame& frame);
    // Loads into the frame what a hyperlink listener offers instead of the failed address.
    void loadReplacement(zebPlatform::WebView& view, zebIO::cURI* failed, std::uint64_t frame);

    zebTypes::tSoftPointer<cNativeHTMLPane> mPane;
    cMacHTMLPaneUIDelegate& mUI;
    std::vector<std::unique_ptr<cMacHTMLPaneWebScriptingDelegate>> mScripting;
};

// Navigation decisions: clicked links become vetoable ACTIVATED events (whose listeners may
// rewrite the clicked anchor's address), "mailto" links and links for new windows go to the
// system's opener unless a listener keeps them in the pane, and a navigation that would replace
// the page shown, whatever started it, is first a vetoable EXITING event: a refused one is
// ignored and loads nothing. Who moves the page on is told to the UI delegate.
class cMacHTMLPanePolicyDelegate : public zebPlatform::WebPolicyDelegate
{
public:
    cMacHTMLPanePolicyDelegate(cNativeHTMLPane* pane, cMacHTMLPaneUIDelegate& ui);

    void decidePolicyForNavigation(zebPlatform::WebView& view, const zebPlatform::WebNavigationAction& action,
                                   zebPlatform::WebPolicyDecision& decision) override;
    void decidePolicyForNewWindow(zebPlatform::WebView& view, const zebPlatform::WebNavigationAction& action,
                                  zebPlatform::WebPolicyDecision& decision) override;

private:
    void handleClick(zebPlatform::WebView& view, const zebPlatform::WebNavigationAction& action,
                     zebPlatform::WebPolicyDecision& decision, int anchorElement);
    // Whether a listener refuses to leave the page for the address.
    bool refusesLeaving(const std::string& url);

    zebTypes::tSoftPointer<cNativeHTMLPane> mPane;
    cMacHTMLPaneUIDelegate& mUI;
};

// The page's context menu (none in presentation mode but over input fields; links and images
// open in the user's browser or download to the download folder), its downloads, and the
// script's alert and confirm panels, titled "JavaScript" (localised, as their check box and
// buttons are). From a page's second panel on, a panel offers to show no more of that page's
// panels: once ticked, until the page is left, an alert returns at once and a confirm answers No,
// so that a page cannot hold the user in its panels.
//
// The page is the place the user went to, not each document its scripts make: a move of the
// user's (a link clicked, an address, a lesson opened, Back or Forward: the loads the program
// asks for, in a call of the page's script made while it handles the user's click or key too)
// starts its count afresh; the page's own moves (a reload, its location, a meta refresh, a form
// it sends, its history calls, and the program's loads asked in a call it makes of its own, or
// while its navigation is answered) keep it. A move nobody can tell keeps it within PANEL_RUN_GAP
// of the last panel shown (a panel kept back lengthens nothing).
class cMacHTMLPaneUIDelegate : public zebPlatform::WebUIDelegate, public zebPlatform::WebDownloadDelegate
{
public:
    explicit cMacHTMLPaneUIDelegate(cNativeHTMLPane* pane);

    std::vector<zebPlatform::WebMenuItem> contextMenuItems(zebPlatform::WebView& view,
                                                           const zebPlatform::WebElementInfo& element,
                                                           std::vector<zebPlatform::WebMenuItem> defaults) override;
    void runAlertPanel(zebPlatform::WebView& view, const std::string& message) override;
    bool runConfirmPanel(zebPlatform::WebView& view, const std::string& message) override;

    std::string decideDestination(const std::string& suggestedFilename) override;
    void downloadFinished(const std::string& path) override;
    void downloadFailed() override;
    // The destination of the download under way, "" when none.
    const std::string& downloadFileName() const { return mDownloadFileName; }

    static constexpr std::chrono::seconds PANEL_RUN_GAP{5};

    // The program is about to ask the view for a load.
    void loadAsked();
    // A navigation that replaces the main frame's document was let go on, for the mover (moverOf
    // its action as it was decided).
    void navigationUsed(zebPlatform::WebNavigationOrigin mover);
    // The main frame's load failed: a replacement asked next goes on for the same mover.
    void loadFailed();
    // The main frame shows a new document.
    void documentShown();
    // Who asks for loads while a navigation of theirs is decided (restored afterwards).
    std::optional<zebPlatform::WebNavigationOrigin> decidingFor(std::optional<zebPlatform::WebNavigationOrigin> origin)
    {
        return std::exchange(mDeciding, origin);
    }
    // Who the navigation's mover is for the panels (a reload stays at the page's place).
    zebPlatform::WebNavigationOrigin moverOf(const zebPlatform::WebNavigationAction& action) const;
    // Raised while the page's calls of the script objects are answered.
    std::weak_ptr<cMacHTMLPaneWebScriptingDelegate::sCallsUnderWay> pageCallsUnderWay() const { return mPageCalls; }
    // Expires with the delegate.
    std::weak_ptr<bool> alive() const { return mAlive; }

private:
    // Runs the panel unless the page's panels are suppressed (false then); the response in
    // `response`.
    bool runPanel(zebPlatform::KitAlert& alert, long& response);

    zebTypes::tSoftPointer<cNativeHTMLPane> mPane;
    zebPlatform::WebElementInfo mElement;
    std::string mDownloadFileName;
    int mPanelsOfPage = 0;
    bool mPanelsSuppressed = false;
    // When the last panel shown ended.
    std::optional<zebPlatform::RunLoopTime> mLastPanel;
    // The mover of the document the main frame goes to, and of the load the program asked last.
    zebPlatform::WebNavigationOrigin mMover = zebPlatform::WebNavigationOrigin::UNKNOWN;
    zebPlatform::WebNavigationOrigin mAskedLoad = zebPlatform::WebNavigationOrigin::USER;
    std::optional<zebPlatform::WebNavigationOrigin> mDeciding;
    std::shared_ptr<cMacHTMLPaneWebScriptingDelegate::sCallsUnderWay> mPageCalls =
        std::make_shared<cMacHTMLPaneWebScriptingDelegate::sCallsUnderWay>();
    // Lets a panel's end know whether the delegate outlived its modal run.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// The delegates of one web view, made with it.
struct cMacHTMLPaneDelegates
{
    explicit cMacHTMLPaneDelegates(cNativeHTMLPane* pane)
        : ui(pane)
        , load(pane, ui)
        , policy(pane, ui)
    {
    }
    cMacHTMLPaneUIDelegate ui;
    cMacHTMLPaneLoadDelegate load;
    cMacHTMLPanePolicyDelegate policy;
};

// Whether the address may be handed to the system's opener: web and mail links only.
bool isExternallyOpenable(const std::string& url);

} // namespace zebUI
