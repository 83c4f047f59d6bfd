#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cArrayListMap.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "IO/Locations/cURI.h"
#include "IO/Streams/cInputStream.h"
#include "IO/Streams/cTextEncodingType.h"
#include "UI/Component/cComponent.h"
#include "UI/HTML/cHTMLAnchor.h"
#include "UI/HTML/cHyperlinkEventProducer.h"
#include "UI/HTML/cJavascriptInterface.h"
#include "UI/HTML/cJavascriptObject.h"
#include "UI/HTML/cNavigationHandler.h"

namespace zebUI {

class cNativeHTMLPane;

// A component that shows an HTML page. It holds the model side of the page view (navigation
// handler, user agent, presentation mode, context menus, the form data a URL load posts, the
// script objects pages may call, the page-loaded flag) and forwards every operation on the
// page to its native peer, which it makes itself and never replaces. Its page's hyperlink
// events come from the peer through its producer side; calls of page functions go through its
// script interface side (which hands calls from other threads to the main thread).
//
// Callers set the navigation handler, script objects and user agent and register hyperlink
// listeners, ask for the first page, then add the pane to a displayable container: the script
// objects are read when the peer makes its web view, each time the pane becomes displayable.
class cHTMLPane : public cComponent, public cHyperlinkEventProducer, public cJavascriptInterface
{
public:
    ZEB_DECLARE_CLASS(cHTMLPane)
    static const zebCore::cProperty* NAVIGATION_HANDLER_PROPERTY;
    static const zebCore::cProperty* USER_AGENT_PROPERTY;
    static const zebCore::cProperty* PRESENTATION_MODE_ACTIVE_PROPERTY;
    static const zebCore::cProperty* CONTEXT_MENUS_ENABLED_PROPERTY;
    using tFormData = zebCore::cArrayListMap<zebCore::cString*, zebCore::cString*>;
    using tScriptObjects = zebCore::cArrayList<cJavascriptObject*>;
    using tAnchors = zebCore::cArrayList<cHTMLAnchor*>;

    cHTMLPane();
    ~cHTMLPane() override;

    // Never null: the peer's history until another handler is set.
    cNavigationHandler* getNavigationHandler() const { return mNavigationHandler.get(); }
    // The text the web view gives as the application's part of its user-agent header; its
    // value may change in place.
    zebCore::cString* getUserAgent() const { return mUserAgent.get(); }
    // While true the page does not scroll and has no context menu but over input fields.
    zebCore::cBoolean* getPresentationModeActive() const { return mPresentationModeActive.get(); }
    zebCore::cBoolean* getContextMenusEnabled() const { return mContextMenusEnabled.get(); }
    // Null is refused (false); the object held already fires nothing.
    bool setNavigationHandler(cNavigationHandler* handler);
    bool setUserAgent(zebCore::cString* userAgent);
    bool setPresentationModeActive(zebCore::cBoolean* active);
    bool setContextMenusEnabled(zebCore::cBoolean* enabled);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // The four properties answer true even for a value of the wrong class, which is refused.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    // The user agent's text as it was when the pane was made (empty).
    zebCore::cString getDefaultUserAgent() const { return mDefaultUserAgent; }
    // True while a loaded page of the main frame is shown.
    zebCore::cBoolean* getPageLoaded() const { return mPageLoaded.get(); }
    // Field name to value: every URL load made while the web view exists posts them, in the
    // map's order, until whoever filled the map empties it.
    tFormData* getFormData() const { return mFormData.get(); }
    tScriptObjects* getJavascriptObjects() const { return mJavascriptObjects.get(); }
    // Null is refused; no event.
    bool setJavascriptObjects(tScriptObjects* objects);
    cNativeHTMLPane* getNativeHTMLPane() const;

    // A GET (or a POST of the form data) of the address; false when it is no valid URL.
    // Before the web view exists the address is kept and fetched (by GET) when it is made.
    bool loadURL(zebIO::cURI* uri);
    // The text as the page; the base (may be null) is reported as the page's address.
    void loadHTML(const zebCore::cString& html, zebIO::cURI* base);
    // The stream's available bytes as UTF-16 units or UTF-8 text; nothing for a null or
    // exhausted stream.
    void loadHTML(zebIO::cInputStream* stream, const bool& utf16, zebIO::cURI* base);
    void reload();
    // A copy of the page's address (empty when none).
    zebIO::cURI* getURI() const;
    // The main frame's source as the page's character set reads it (empty without a page).
    zebCore::cString getPageSource() const;
    // The encoding the page's character set names, or null.
    const zebIO::cTextEncodingType* getTextEncoding() const;
    int getAnchorCount() const;
    // Null outside 0 .. count - 1.
    cHTMLAnchor* getAnchor(const int& index) const;
    // A new list of the page's anchors.
    tAnchors* getAnchors() const;

    // Main thread: ZEB_EXIT_SUCCESS with the answer's text when the page function answered a
    // text or a number, else ZEB_EXIT_ERROR.
    cScriptReturnValue* callScriptFunction(const zebCore::cString& name, tTexts* arguments) override;
    cScriptReturnValue* callScriptFunction(const zebCore::cString& name, const json11::Json& argument) override;

private:
    zebTypes::tPointer<cNavigationHandler> mNavigationHandler;
    zebCore::cString mDefaultUserAgent;
    zebTypes::tPointer<zebCore::cString> mUserAgent;
    zebTypes::tPointer<tFormData> mFormData;
    zebTypes::tPointer<zebCore::cBoolean> mPresentationModeActive;
    zebTypes::tPointer<zebCore::cBoolean> mContextMenusEnabled;
    zebTypes::tPointer<zebCore::cBoolean> mPageLoaded;
    zebTypes::tPointer<tScriptObjects> mJavascriptObjects;
};

} // namespace zebUI
