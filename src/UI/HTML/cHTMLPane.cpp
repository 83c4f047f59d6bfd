/*
 * Offers a web page as a component and leaves the page work to a native peer made in the
 * constructor. Loading, page queries and script calls fetch that peer each time and fall back to a
 * harmless result when there is none. The pane itself keeps the settings, which can be reached
 * through their own setters or the generic property calls. HTML from a stream is decoded to text
 * here first and then takes the same path as HTML given as a string.
 */
#include "UI/HTML/cHTMLPane.h"

#include <vector>

#include "UI/HTML/cNativeHTMLPane.h"

namespace zebUI {

cHTMLPane::cHTMLPane()
    : cComponent(false)
    , mUserAgent(new zebCore::cString())
    , mFormData(new tFormData(100))
    , mPresentationModeActive(new zebCore::cBoolean(false))
    , mContextMenusEnabled(new zebCore::cBoolean(true))
    , mPageLoaded(new zebCore::cBoolean(false))
{
    // The peer attaches its history to the pane as it is made, which becomes the navigation
    // handler.
    setNativeComponent(new cNativeHTMLPane(this, mPageLoaded.get()));
    // Copied only after the peer is made, so it takes the text the user agent holds at that point.
    mDefaultUserAgent = *mUserAgent;
    // Only when no handler was attached meanwhile does the peer itself take that role, since the
    // setter refuses null.
    if (!mNavigationHandler)
        if (cNativeHTMLPane* peer = getNativeHTMLPane())
            setNavigationHandler(peer);
    mJavascriptObjects = new tScriptObjects(0);
}

cHTMLPane::~cHTMLPane()
{
    mJavascriptObjects = nullptr;
    mPageLoaded = nullptr;
    mContextMenusEnabled = nullptr;
    mPresentationModeActive = nullptr;
    mFormData = nullptr;
    mUserAgent = nullptr;
    // Released last of the members cleared here; it may be the peer itself.
    mNavigationHandler = nullptr;
}

bool cHTMLPane::setNavigationHandler(cNavigationHandler* handler)
{
    return setNonNullObjectProperty(this, NAVIGATION_HANDLER_PROPERTY, mNavigationHandler, handler);
}

bool cHTMLPane::setUserAgent(zebCore::cString* userAgent)
{
    return setNonNullObjectProperty(this, USER_AGENT_PROPERTY, mUserAgent, userAgent);
}

bool cHTMLPane::setPresentationModeActive(zebCore::cBoolean* active)
{
    return setNonNullObjectProperty(this, PRESENTATION_MODE_ACTIVE_PROPERTY, mPresentationModeActive, active);
}

bool cHTMLPane::setContextMenusEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, CONTEXT_MENUS_ENABLED_PROPERTY, mContextMenusEnabled, enabled);
}

zebCore::cObject* cHTMLPane::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == NAVIGATION_HANDLER_PROPERTY)
        return mNavigationHandler.get();
    if (property == USER_AGENT_PROPERTY)
        return mUserAgent.get();
    if (property == PRESENTATION_MODE_ACTIVE_PROPERTY)
        return mPresentationModeActive.get();
    if (property == CONTEXT_MENUS_ENABLED_PROPERTY)
        return mContextMenusEnabled.get();
    return cComponent::getPropertyValue(property);
}

// For the four properties handled here, true means that the property is known, not that the value
// was taken: a value of the wrong class becomes null in the cast and the setter refuses it.
// Callers who need to know must use the setters.
bool cHTMLPane::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == NAVIGATION_HANDLER_PROPERTY) {
        setNavigationHandler(dynamic_cast<cNavigationHandler*>(value));
        return true;
    }
    if (property == USER_AGENT_PROPERTY) {
        setUserAgent(dynamic_cast<zebCore::cString*>(value));
        return true;
    }
    if (property == PRESENTATION_MODE_ACTIVE_PROPERTY) {
        setPresentationModeActive(dynamic_cast<zebCore::cBoolean*>(value));
        return true;
    }
    if (property == CONTEXT_MENUS_ENABLED_PROPERTY) {
        setContextMenusEnabled(dynamic_cast<zebCore::cBoolean*>(value));
        return true;
    }
    return cComponent::setPropertyValue(property, value);
}

bool cHTMLPane::setJavascriptObjects(tScriptObjects* objects)
{
    if (objects == nullptr)
        return false;
    // A plain store: unlike the property setters above, it fires no change.
    mJavascriptObjects = objects;
    return true;
}

// Null when the pane has no peer or one of another class, which is why each caller checks the
// result.
cNativeHTMLPane* cHTMLPane::getNativeHTMLPane() const
{
    return dynamic_cast<cNativeHTMLPane*>(getNativeComponent());
}

bool cHTMLPane::loadURL(zebIO::cURI* uri)
{
    cNativeHTMLPane* peer = getNativeHTMLPane();
    return peer != nullptr && uri != nullptr && peer->loadURL(uri);
}

void cHTMLPane::loadHTML(const zebCore::cString& html, zebIO::cURI* base)
{
    if (cNativeHTMLPane* peer = getNativeHTMLPane())
        peer->loadHTML(html, base);
}

void cHTMLPane::loadHTML(zebIO::cInputStream* stream, const bool& utf16, zebIO::cURI* base)
{
    if (stream == nullptr)
        return;
    // With nothing available the method returns before loading, so the current page stays.
    const long long available = stream->available();
    if (available <= 0)
        return;
    // One read of what the stream says it holds (a stream of more than 2 GB is no page).
    const int length = available > 0x7FFFFFF0LL ? 0x7FFFFFF0 : int(available);
    // The two extra zero bytes end the text even when the read fills the whole length.
    std::vector<unsigned char> buffer(std::size_t(length) + 2, 0);
    const int read = stream->read(buffer.data(), length);
    // A read that yields nothing counts as 0 bytes; the text is then empty but is still loaded.
    const int count = read > 0 ? read : 0;
    zebCore::cString text;
    if (utf16) {
        // Two bytes make one unit and the extra unit stays zero as the end mark. With 5 bytes
        // read, 2 units are filled and the odd last byte is dropped.
        std::vector<unsigned short> units(std::size_t(count / 2) + 1, 0);
        for (int i = 0; i < count / 2; ++i)
            units[std::size_t(i)] = static_cast<unsigned short>(buffer[std::size_t(2 * i)] |
                                                                (buffer[std::size_t(2 * i + 1)] << 8));
        text = zebCore::cString(units.data());
    } else {
        // Read as a zero-terminated string, so a zero byte inside the data ends the text early.
        text = zebCore::cString(reinterpret_cast<const char*>(buffer.data()));
    }
    loadHTML(text, base);
}

void cHTMLPane::reload()
{
    if (cNativeHTMLPane* peer = getNativeHTMLPane())
        peer->reload();
}

zebIO::cURI* cHTMLPane::getURI() const
{
    cNativeHTMLPane* peer = getNativeHTMLPane();
    // Without a peer the caller still gets an address object, a new empty one.
    return peer != nullptr ? peer->getURI() : new zebIO::cURI();
}

zebCore::cString cHTMLPane::getPageSource() const
{
    cNativeHTMLPane* peer = getNativeHTMLPane();
    return peer != nullptr ? peer->getPageSource() : zebCore::cString();
}

const zebIO::cTextEncodingType* cHTMLPane::getTextEncoding() const
{
    cNativeHTMLPane* peer = getNativeHTMLPane();
    return peer != nullptr ? peer->getTextEncoding() : nullptr;
}

int cHTMLPane::getAnchorCount() const
{
    cNativeHTMLPane* peer = getNativeHTMLPane();
    return peer != nullptr ? peer->getAnchorCount() : 0;
}

cHTMLAnchor* cHTMLPane::getAnchor(const int& index) const
{
    cNativeHTMLPane* peer = getNativeHTMLPane();
    return peer != nullptr ? peer->getAnchor(index) : nullptr;
}

// Builds a new list on each call, so adding to or removing from it does not alter the peer's
// anchors. Without a peer the count is 0 and the list is empty.
cHTMLPane::tAnchors* cHTMLPane::getAnchors() const
{
    auto* anchors = new tAnchors(getAnchorCount());
    for (int i = 0; i < getAnchorCount(); ++i)
        anchors->add(getAnchor(i));
    return anchors;
}

cScriptReturnValue* cHTMLPane::callScriptFunction(const zebCore::cString& name, tTexts* arguments)
{
    cNativeHTMLPane* peer = getNativeHTMLPane();
    // Without a peer the caller gets an error value instead of null, here and in the JSON form
    // below.
    return peer != nullptr ? peer->callScriptFunction(name, arguments) : cScriptReturnValue::error();
}

cScriptReturnValue* cHTMLPane::callScriptFunction(const zebCore::cString& name, const json11::Json& argument)
{
    cNativeHTMLPane* peer = getNativeHTMLPane();
    return peer != nullptr ? peer->callScriptFunction(name, argument) : cScriptReturnValue::error();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cHTMLPane, ZEB_FACTORY(zebUI::cHTMLPane), zebUI::cComponent, zebUI::cHyperlinkEventProducer,
                 zebUI::cJavascriptInterface)
ZEB_DEFINE_PROPERTY(zebUI::cHTMLPane, NAVIGATION_HANDLER_PROPERTY, "navigation handler", zebUI::cNavigationHandler,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cHTMLPane, USER_AGENT_PROPERTY, "user agent", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cHTMLPane, PRESENTATION_MODE_ACTIVE_PROPERTY, "presentation mode active",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cHTMLPane, CONTEXT_MENUS_ENABLED_PROPERTY, "context menus enabled", zebCore::cBoolean,
                    nullptr, nullptr)
