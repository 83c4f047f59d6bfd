/*
 * Makes calls of page functions, given either as a name with arguments or as one text such as
 * f('a', 2) that is parsed first. Calls with a text or a JSON argument run at once on the main
 * thread. From another thread they are packed into an event and sent through the application,
 * where a listener belonging to this object runs them and puts the result into the event for the
 * caller to read. The form with a list of texts goes straight to the page function on the calling
 * thread.
 */
#include "UI/HTML/cJavascriptInterface.h"

#include "Core/Application/cSystem.h"
#include "Core/Text/cStringTokenizer.h"

namespace zebUI {

cJavascriptInterface::cJavascriptInterface() = default;

cJavascriptInterface::~cJavascriptInterface()
{
    // The listener points back to this object, so the application must not go on calling it. The
    // application is looked up afresh because there may be none by now.
    if (mCallListener)
        if (zebCore::cThreadBoundaryCallEventProducer* application =
                zebCore::cThreadBoundaryCallEventProducer::getApplicationProducer())
            application->removeThreadBoundaryCallListener(mCallListener.get());
}

cScriptReturnValue* cJavascriptInterface::callScript(const zebCore::cString& call)
{
    if (zebCore::cSystem::isMainThread())
        return executeScript(call);
    return handOver(new cScriptFunctionThreadBoundaryCallEvent(this, call));
}

cScriptReturnValue* cJavascriptInterface::callScript(const zebCore::cString& name, const json11::Json& argument)
{
    if (zebCore::cSystem::isMainThread())
        return executeScript(name, argument);
    return handOver(new cScriptFunctionThreadBoundaryCallEvent(this, name, argument));
}

cScriptReturnValue* cJavascriptInterface::callScript(const zebCore::cString& name, tTexts* arguments)
{
    if (name.isEmpty())
        return cScriptReturnValue::error();
    return callScriptFunction(name, arguments);
}

cScriptReturnValue* cJavascriptInterface::handOver(cScriptFunctionThreadBoundaryCallEvent* event)
{
    // Keeps the event alive while it is sent and read, and releases it on the early return below.
    zebTypes::tPointer<cScriptFunctionThreadBoundaryCallEvent> held(event);
    zebCore::cThreadBoundaryCallEventProducer* application =
        zebCore::cThreadBoundaryCallEventProducer::getApplicationProducer();
    // Without an application nothing would ever make the call: the caller is not left waiting.
    if (application == nullptr)
        return cScriptReturnValue::error();
    // Several threads may make their first call at the same time, and a second listener would run
    // every call twice. The return above comes first so that an attempt without an application
    // does not use up the flag.
    std::call_once(mCallListenerMade, [&] {
        mCallListener = new cScriptFunctionThreadBoundaryCallListener(this);
        application->addThreadBoundaryCallListener(mCallListener.get());
    });
    // The result is read from the event right after this, so the call has to be finished when the
    // send returns.
    application->sendThreadBoundaryCallEvent(event, true);
    // The result lives as long as the event, which the calling thread's pool holds.
    cScriptReturnValue* result = event->getReturnValue();
    // The result is still null if no listener took the event, and callers get an error value
    // instead.
    return result != nullptr ? result : cScriptReturnValue::error();
}

cScriptReturnValue* cJavascriptInterface::executeScript(const zebCore::cString& call)
{
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(new zebCore::cArrayList<zebCore::cString*>(0));
    const zebCore::cString name = parseScriptCall(call, arguments.get());
    if (name.isEmpty())
        return cScriptReturnValue::error();
    return callScriptFunction(name, arguments.get());
}

cScriptReturnValue* cJavascriptInterface::executeScript(const zebCore::cString& name, const json11::Json& argument)
{
    if (name.isEmpty())
        return cScriptReturnValue::error();
    return callScriptFunction(name, argument);
}

namespace javascriptInterfaceFile {
namespace {

bool isQuote(unsigned short unit)
{
    return unit == '"' || unit == '\'';
}

// The text without its last unit (substring's end is inclusive).
zebCore::cString withoutLast(const zebCore::cString& text)
{
    // For "abc" the end is 3 - 2 = 1, which gives "ab". A single unit would give an end of -1, so
    // it is answered with the empty text directly.
    return text.length() > 1 ? zebCore::cString(text.substring(0, text.length() - 2)) : zebCore::cString();
}

// Has to name the same characters as the delimiter text given to the tokenizer in parseScriptCall,
// or a delimiter would be taken for an argument.
bool isDelimiter(const zebCore::cString& token)
{
    if (token.length() != 1)
        return false;
    const unsigned short unit = token.charAt(0);
    return unit == ' ' || unit == '(' || unit == ')' || unit == ',' || unit == ';';
}

} // namespace
} // namespace javascriptInterfaceFile

// Returns the function name and adds the arguments as texts, numbers included. For f('a b', 2) the
// name is f; 'a opens a quoted text, the space and b' are appended until the closing mark
// completes "a b", the comma and the space after it are skipped, and 2 is added as it stands.
zebCore::cString cJavascriptInterface::parseScriptCall(const zebCore::cString& call,
                                                       zebCore::cList<zebCore::cString*>* arguments)
{
    using javascriptInterfaceFile::isDelimiter;
    using javascriptInterfaceFile::isQuote;
    using javascriptInterfaceFile::withoutLast;
    // The delimiters are wanted as tokens too, because inside quotes they are part of the text:
    // 'x, y' must get its comma and space back.
    zebTypes::tPointer<zebCore::cStringTokenizer> tokens(new zebCore::cStringTokenizer(call, " (),;", true));
    const zebCore::cString name = tokens->nextToken();
    zebCore::cString current;
    bool quoted = false;
    // An empty text is not added, and a null list means that only the name is wanted.
    auto complete = [&] {
        if (!current.isEmpty() && arguments != nullptr)
            arguments->add(new zebCore::cString(current));
        current = zebCore::cString();
    };
    while (tokens->hasMoreTokens()) {
        const zebCore::cString token = tokens->nextToken();
        if (quoted) {
            // A token has at least one unit, so there is a last one to look at after appending.
            current.append(token);
            if (isQuote(current.charAt(current.length() - 1))) {
                current = withoutLast(current);
                quoted = false;
                complete();
            }
            continue;
        }
        if (isDelimiter(token))
            continue;
        current = token;
        if (!isQuote(current.charAt(0))) {
            complete();
            continue;
        }
        // A mark followed by a delimiter, as in ' a', is a token of its own and leaves nothing
        // here, hence the test for emptiness before the last unit is read.
        current = current.substring(1);
        quoted = true;
        // A text without delimiters, such as 'abc', opens and closes within the same token.
        if (!current.isEmpty() && isQuote(current.charAt(current.length() - 1))) {
            current = withoutLast(current);
            quoted = false;
            complete();
        }
    }
    return name;
}

cJavascriptInterface::cScriptFunctionThreadBoundaryCallEvent::cScriptFunctionThreadBoundaryCallEvent(
    zebCore::cEventProducer* source, const zebCore::cString& call)
    : cThreadBoundaryCallEvent(source)
    , mCall(call)
{
}

// Leaves the call text empty, by which clone and the listener tell this form from the other.
cJavascriptInterface::cScriptFunctionThreadBoundaryCallEvent::cScriptFunctionThreadBoundaryCallEvent(
    zebCore::cEventProducer* source, const zebCore::cString& functionName, const json11::Json& argument)
    : cThreadBoundaryCallEvent(source)
    , mFunctionName(functionName)
    , mArgument(argument)
{
}

cJavascriptInterface::cScriptFunctionThreadBoundaryCallEvent::~cScriptFunctionThreadBoundaryCallEvent() = default;

// Copies the request only; a result already stored is not carried over.
zebCore::cThreadBoundaryCallEvent* cJavascriptInterface::cScriptFunctionThreadBoundaryCallEvent::clone() const
{
    if (mCall.isEmpty())
        return new cScriptFunctionThreadBoundaryCallEvent(getSource(), mFunctionName, mArgument);
    return new cScriptFunctionThreadBoundaryCallEvent(getSource(), mCall);
}

cJavascriptInterface::cScriptFunctionThreadBoundaryCallListener::cScriptFunctionThreadBoundaryCallListener(
    cJavascriptInterface* owner)
    : mInterface(owner)
{
}

void cJavascriptInterface::cScriptFunctionThreadBoundaryCallListener::threadBoundaryCallOccurred(
    zebCore::cThreadBoundaryCallEvent* event)
{
    auto* call = dynamic_cast<cScriptFunctionThreadBoundaryCallEvent*>(event);
    // The listeners of all interfaces are registered with the same application, so each one also
    // hears calls meant for others. Comparing the source picks out its own, and without that test
    // a call would run on every page.
    if (call == nullptr || mInterface == nullptr ||
        call->getSource() != static_cast<zebCore::cEventProducer*>(mInterface))
        return;
    cScriptReturnValue* result = call->getScriptCall().isEmpty()
                                     ? mInterface->callScriptFunction(call->getFunctionName(), call->getArgument())
                                     : mInterface->executeScript(call->getScriptCall());
    // Hands the result back to handOver, which reads it from this event on the calling thread.
    call->setReturnValue(result);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cJavascriptInterface, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_CLASS(zebUI::cJavascriptInterface::cScriptFunctionThreadBoundaryCallEvent, ZEB_NO_FACTORY,
                 zebCore::cThreadBoundaryCallEvent)
ZEB_DEFINE_CLASS(zebUI::cJavascriptInterface::cScriptFunctionThreadBoundaryCallListener, ZEB_NO_FACTORY,
                 zebCore::cThreadBoundaryCallListener)
