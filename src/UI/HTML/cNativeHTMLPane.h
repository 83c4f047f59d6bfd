#pragma once

#include <memory>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "IO/Locations/cURI.h"
#include "IO/Streams/cTextEncodingType.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/HTML/cHTMLAnchor.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cHTMLPaneListener.h"
#include "UI/HTML/cScriptReturnValue.h"
#include "UI/HTML/cURIHistoryNavigationHandler.h"
#include "UI/Menus/cClipboard.h"

namespace zebPlatform {
class KitView;
class WebView;
} // namespace zebPlatform

namespace zebUI {

class cMacWebView;
class cMacHTMLPaneLoadDelegate;

// The peer of an HTML pane: a box holding a web view of the current web engine (made anew each
// time the pane becomes displayable, with the pane's user agent, presentation mode and script
// objects), the pane's default navigation handler with a history of entered pages, the source
// of its page's hyperlink events and the keeper of its page-loaded flag. Before the web view
// exists it remembers what to show. Main thread.
//
// Script objects reach only trusted pages: the bundle's files, pages of an "x-zlp" lesson,
// files in folders and https hosts registered as trusted, and HTML the program gave itself.
class cNativeHTMLPane : public cNativeComponent,
                        public cClipboard,
                        public cURIHistoryNavigationHandler,
                        public cHTMLPaneListener
{
public:
    ZEB_DECLARE_CLASS(cNativeHTMLPane)
    using tAnchors = zebCore::cArrayList<cHTMLAnchor*>;

    cNativeHTMLPane(cHTMLPane* pane, zebCore::cBoolean* pageLoaded);
    ~cNativeHTMLPane() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    void destroyNativeView() override;

    // A GET, or a POST of the pane's form data when it has fields; false for a text that is no
    // absolute URL. Without a web view the address is kept for the view to load (by GET).
    virtual bool loadURL(zebIO::cURI* uri);
    void loadHTML(const zebCore::cString& html, zebIO::cURI* base);
    void reload() override;
    // A new copy of the address shown (or to be shown).
    zebIO::cURI* getURI() const;
    // The main frame's bytes read in the page's character set (UTF-8 when it names none).
    zebCore::cString getPageSource() const;
    const zebIO::cTextEncodingType* getTextEncoding() const;
    int getAnchorCount() const;
    cHTMLAnchor* getAnchor(const int& index) const;
    cScriptReturnValue* callScriptFunction(const zebCore::cString& name, zebCore::cList<zebCore::cString*>* arguments);
    cScriptReturnValue* callScriptFunction(const zebCore::cString& name, const json11::Json& argument);

    // cURIHistoryNavigationHandler: an entered page becomes the current address.
    void hyperlinkUpdate(cHyperlinkEvent* event) override;
    // cHTMLPaneListener
    void userAgentChanged(zebCore::cPropertyChangeEvent* event) override;
    void presentationModeActiveChanged(zebCore::cPropertyChangeEvent* event) override;
    // cClipboard
    void cut() override;
    void copy() override;
    void paste() override;
    void selectAll() override;

    // What the web view's delegates use.
    cHTMLPane* getModelPane() const;
    zebCore::cBoolean* getPageLoaded() const { return mPageLoaded.get(); }
    zebIO::cURI* getBaseURI() const { return mBaseURI.get(); }
    void clearAnchors();
    void updateAnchors();
    // updateAnchors once the main loop runs again (after the decision a page waits for).
    void updateAnchorsLater();
    zebPlatform::WebView* getWebView() const;
    // Whether a frame showing the address may see the program's script objects.
    bool isTrustedPage(const std::string& url, bool mainFrame) const;

    // Registers a folder whose files, or an https host whose pages, may use the script objects
    // (any thread; for the program's lessons and its own site).
    static void addTrustedFolder(const zebCore::cString& path);
    static void addTrustedHost(const zebCore::cString& host);

private:
    cMacWebView* getMacWebView() const;
    void load(zebPlatform::WebView* view, const zebCore::cString& url);

    zebTypes::tPointer<zebIO::cURI> mCurrentURI;
    zebCore::cString mHTMLText;
    zebTypes::tPointer<zebCore::cBoolean> mPageLoaded;
    zebTypes::tPointer<zebIO::cURI> mBaseURI;
    zebTypes::tPointer<tAnchors> mAnchors;
    // The delegates of the web view made last (they live as long as that view).
    std::shared_ptr<void> mDelegates;
};

} // namespace zebUI
