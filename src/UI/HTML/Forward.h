/*
 * Lets other headers name these types in pointers and references without including their
 * definitions. Code that creates one, calls its methods or derives from it still has to include
 * the type's own header.
 */
#pragma once

// Forward declarations of the classes in UI/HTML.

namespace zebUI {
class cHTMLAnchor;
class cHTMLPane;
class cHTMLPaneListener;
class cHyperlinkEventType;
class cHyperlinkEvent;
class cHyperlinkEventListener;
class cHyperlinkEventProducer;
class cJavascriptInterface;
class cJavascriptFunction;
class cJavascriptObject;
class cMacHTMLPaneLoadDelegate;
class cMacHTMLPanePolicyDelegate;
class cMacHTMLPaneUIDelegate;
struct cMacHTMLPaneDelegates;
class cMacHTMLPaneWebScriptingDelegate;
class cMacWebView;
class cMacHTMLPaneBox;
class cNativeHTMLPane;
class cNavigationHandler;
class cNavigationHandlerListener;
class cScriptReturnValue;
class cURIHistoryNavigationHandler;
} // namespace zebUI
