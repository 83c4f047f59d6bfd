// The program's extension of its web processes: when a frame's window object is cleared, it
// asks the program which program objects that window may see (the program answers none but to
// its trusted pages) and installs each as a global whose methods all call the program over the
// bridge, waiting for the answer as a page script expects, and telling whether the page makes the
// call in its handling of the user's click or key.

#include <webkit2/webkit-web-extension.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Gtk/JSCValueConversion.h"
#include "Platform/Web/WebBridgeClient.h"
#include "Platform/Web/WebBridgeProtocol.h"

namespace {

namespace WebBridge = zebPlatform::WebBridge;
namespace JSCValues = zebPlatform::JSCValues;

std::string gSocketPath;
std::unique_ptr<zebPlatform::WebBridgeClient> gClient;

// The answer of the program; none when it cannot be reached (the bridge is then given up).
std::optional<std::string> ask(const std::string& message)
{
    if (!gClient && !gSocketPath.empty()) {
        gClient = zebPlatform::WebBridgeClient::connect(gSocketPath);
        if (!gClient)
            gSocketPath.clear();
    }
    if (!gClient)
        return std::nullopt;
    std::optional<std::string> answer = gClient->request(message);
    if (!answer) {
        gClient.reset();
        gSocketPath.clear();
    }
    return answer;
}

// Which window the objects of a call belong to.
struct Window
{
    guint64 page;
    guint64 frame;
};

// Makes the objects named in the window, each method a call of `call` that tells whether the
// page makes it while it handles the user's click or key: true or false, undefined where the
// engine cannot tell. The window's event being dispatched tells it: one the engine made of the
// user's input (trusted) and of a click's or a key's kind. The engine's transient activation
// would not do: it lasts seconds after any click, into the page's timers, and a click in a child
// frame gives it to the frames around it. The engine's own getters and the table are taken now,
// before any script of the page runs, so that the page cannot pass its own calls off as the
// user's.
const char* INSTALLER = "(function (call, names) {"
                        "  var describe = Object.getOwnPropertyDescriptor, protoOf = Object.getPrototypeOf;"
                        "  var apply = Reflect.apply;"
                        "  function getterOf(object, name) {"
                        "    for (var o = object; o; o = protoOf(o)) {"
                        "      var property = describe(o, name);"
                        "      if (property) return typeof property.get === 'function' ? property.get : undefined;"
                        "    }"
                        "    return undefined;"
                        "  }"
                        "  var eventOf = getterOf(window, 'event');"
                        "  var typeOf = window.Event ? getterOf(window.Event.prototype, 'type') : undefined;"
                        "  var kinds = Object.create(null);"
                        "  ['click', 'dblclick', 'auxclick', 'mousedown', 'mouseup', 'pointerdown', 'pointerup',"
                        "   'touchend', 'keydown', 'keypress', 'keyup'].forEach(function (kind) { kinds[kind] = true; });"
                        "  function byUser() {"
                        "    if (!eventOf || !typeOf) return undefined;"
                        "    var event = apply(eventOf, window, []);"
                        "    return !!event && event.isTrusted === true && kinds[apply(typeOf, event, [])] === true;"
                        "  }"
                        "  names.forEach(function (name) {"
                        "    var proxy = new Proxy({}, {"
                        "      get: function (target, method) {"
                        "        if (typeof method !== 'string' || method === 'then') return undefined;"
                        "        return function () {"
                        "          return call(name, method, Array.prototype.slice.call(arguments), byUser());"
                        "        };"
                        "      }"
                        "    });"
                        "    window[name] = proxy;"
                        "  });"
                        "})";

JSCValue* callProgram(GPtrArray* arguments, gpointer data)
{
    const auto* window = static_cast<const Window*>(data);
    JSCContext* context = jsc_context_get_current();
    if (arguments == nullptr || arguments->len < 3)
        return jsc_value_new_undefined(context);
    auto* object = static_cast<JSCValue*>(g_ptr_array_index(arguments, 0));
    auto* method = static_cast<JSCValue*>(g_ptr_array_index(arguments, 1));
    auto* values = static_cast<JSCValue*>(g_ptr_array_index(arguments, 2));
    WebBridge::Call call;
    call.page = window->page;
    call.frame = window->frame;
    call.object = JSCValues::toWebValue(object).text;
    call.method = JSCValues::toWebValue(method).text;
    if (jsc_value_is_array(values)) {
        JSCValue* length = jsc_value_object_get_property(values, "length");
        const int count = jsc_value_to_int32(length);
        g_object_unref(length);
        for (int i = 0; i < count && i < int(WebBridge::MAX_PARTS); ++i) {
            JSCValue* item = jsc_value_object_get_property_at_index(values, guint(i));
            call.arguments.push_back(JSCValues::toWebValue(item));
            g_object_unref(item);
        }
    }
    if (arguments->len > 3) {
        auto* byUser = static_cast<JSCValue*>(g_ptr_array_index(arguments, 3));
        if (jsc_value_is_boolean(byUser))
            call.caller = jsc_value_to_boolean(byUser) ? zebPlatform::WebNavigationOrigin::USER
                                                       : zebPlatform::WebNavigationOrigin::PAGE;
    }
    zebPlatform::WebValue answer;
    if (std::optional<std::string> reply = ask(WebBridge::encode(call)))
        WebBridge::decodeAnswer(*reply, answer);
    return JSCValues::toJSCValue(context, answer);
}

void onWindowObjectCleared(WebKitScriptWorld* world, WebKitWebPage* page, WebKitFrame* frame, gpointer)
{
    WebBridge::Cleared cleared;
    cleared.page = webkit_web_page_get_id(page);
    cleared.main = webkit_frame_is_main_frame(frame);
    // The main frame is frame 0 for the program.
    cleared.frame = cleared.main ? 0 : webkit_frame_get_id(frame);
    const char* uri = webkit_frame_get_uri(frame);
    cleared.url = uri != nullptr ? uri : "";
    std::vector<std::string> names;
    std::optional<std::string> reply = ask(WebBridge::encode(cleared));
    if (!reply || !WebBridge::decodeNames(*reply, names) || names.empty())
        return;
    JSCContext* context = webkit_frame_get_js_context_for_script_world(frame, world);
    auto* window = new Window{cleared.page, cleared.frame};
    JSCValue* call = jsc_value_new_function_variadic(context, nullptr, G_CALLBACK(callProgram), window,
                                                     [](gpointer data) { delete static_cast<Window*>(data); },
                                                     JSC_TYPE_VALUE);
    std::vector<const char*> strv;
    for (const std::string& name : names)
        strv.push_back(name.c_str());
    strv.push_back(nullptr);
    JSCValue* array = jsc_value_new_array_from_strv(context, strv.data());
    JSCValue* installer = jsc_context_evaluate(context, INSTALLER, -1);
    JSCValue* result = jsc_value_function_call(installer, JSC_TYPE_VALUE, call, JSC_TYPE_VALUE, array, G_TYPE_NONE);
    if (result != nullptr)
        g_object_unref(result);
    g_object_unref(installer);
    g_object_unref(array);
    g_object_unref(call);
    g_object_unref(context);
}

} // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize_with_user_data(WebKitWebExtension*,
                                                                               const GVariant* data)
{
    if (data != nullptr && g_variant_is_of_type(const_cast<GVariant*>(data), G_VARIANT_TYPE_STRING))
        gSocketPath = g_variant_get_string(const_cast<GVariant*>(data), nullptr);
    g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(onWindowObjectCleared),
                     nullptr);
}
