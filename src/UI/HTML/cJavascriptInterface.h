#pragma once

#include <mutex>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cList.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "IO/JSON/Json.h"
#include "UI/HTML/cScriptReturnValue.h"

namespace zebUI {

// Calls into the functions of a page's scripts. The two pure operations run on the main
// thread; the call-text and JSON forms of callScript may be called from any thread: off the
// main thread they hand the call to the main thread as a boundary-call event and wait for
// its result, so a caller must hold nothing the main thread needs meanwhile.
class cJavascriptInterface : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cJavascriptInterface)
    class cScriptFunctionThreadBoundaryCallEvent;
    class cScriptFunctionThreadBoundaryCallListener;
    using tTexts = zebCore::cList<zebCore::cString*>;

    cJavascriptInterface();
    ~cJavascriptInterface() override;

    // Main thread: the page function of that name with the texts as arguments, or with the
    // JSON text of the value as its only argument.
    virtual cScriptReturnValue* callScriptFunction(const zebCore::cString& name, tTexts* arguments) = 0;
    virtual cScriptReturnValue* callScriptFunction(const zebCore::cString& name, const json11::Json& argument) = 0;

    // Any thread: a call text such as "show('a b', 2)".
    cScriptReturnValue* callScript(const zebCore::cString& call);
    // Any thread: the function with one JSON argument.
    cScriptReturnValue* callScript(const zebCore::cString& name, const json11::Json& argument);
    // The calling thread: an empty name answers the error result.
    cScriptReturnValue* callScript(const zebCore::cString& name, tTexts* arguments);

    // Main thread: the call text parsed and made.
    cScriptReturnValue* executeScript(const zebCore::cString& call);
    cScriptReturnValue* executeScript(const zebCore::cString& name, const json11::Json& argument);

    // The function name of a call text; its argument texts are appended to the list. Arguments
    // are runs of characters between blanks, commas, parentheses and semicolons, or quoted in
    // single or double quotes (which hold any of those); empty ones and one whose quote is
    // never closed are dropped.
    static zebCore::cString parseScriptCall(const zebCore::cString& call, zebCore::cList<zebCore::cString*>* arguments);

private:
    cScriptReturnValue* handOver(cScriptFunctionThreadBoundaryCallEvent* event);

    zebTypes::tPointer<cScriptFunctionThreadBoundaryCallListener> mCallListener;
    std::once_flag mCallListenerMade;
};

// A call handed to the main thread: a call text, or a function name with a JSON argument; the
// result is set there.
class cJavascriptInterface::cScriptFunctionThreadBoundaryCallEvent : public zebCore::cThreadBoundaryCallEvent
{
public:
    ZEB_DECLARE_CLASS(cScriptFunctionThreadBoundaryCallEvent)

    cScriptFunctionThreadBoundaryCallEvent(zebCore::cEventProducer* source, const zebCore::cString& call);
    cScriptFunctionThreadBoundaryCallEvent(zebCore::cEventProducer* source, const zebCore::cString& functionName,
                                           const json11::Json& argument);
    ~cScriptFunctionThreadBoundaryCallEvent() override;

    zebCore::cString getScriptCall() const { return mCall; }
    zebCore::cString getFunctionName() const { return mFunctionName; }
    json11::Json getArgument() const { return mArgument; }
    cScriptReturnValue* getReturnValue() const { return mReturnValue.get(); }
    void setReturnValue(cScriptReturnValue* value) { mReturnValue = value; }

    zebCore::cThreadBoundaryCallEvent* clone() const override;

private:
    zebCore::cString mCall;
    zebCore::cString mFunctionName;
    json11::Json mArgument;
    zebTypes::tPointer<cScriptReturnValue> mReturnValue;
};

// Makes, on the main thread, the calls handed over by one interface (not retained: the
// interface owns it); events of other interfaces are left alone.
class cJavascriptInterface::cScriptFunctionThreadBoundaryCallListener : public zebCore::cThreadBoundaryCallListener
{
public:
    ZEB_DECLARE_CLASS(cScriptFunctionThreadBoundaryCallListener)

    explicit cScriptFunctionThreadBoundaryCallListener(cJavascriptInterface* owner);
    void threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event) override;

private:
    cJavascriptInterface* mInterface;
};

} // namespace zebUI
