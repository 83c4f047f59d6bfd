#pragma once

// Forward declarations of the classes in Platform/Web.

namespace zebPlatform {
class ModelWebEngine;
class ModelWebView;
class WebBridgeClient;
class WebBridgeServer;
struct WebFrame;
struct WebRequest;
struct WebError;
struct WebNavigationAction;
class WebPolicyDecision;
struct WebElementInfo;
struct WebMenuItem;
class WebScriptObject;
class WebFrameLoadDelegate;
class WebPolicyDelegate;
class WebDownloadDelegate;
class WebUIDelegate;
struct WebMainResource;
struct WebScriptResult;
class WebView;
class WebEngine;
struct WebValue;
} // namespace zebPlatform
