/*
 * Carries a page's call into a script object and brings the answer back. invokeUndefinedMethod
 * converts the arguments, looks the function up by name, runs it and turns the result into a
 * WebValue while the pool scope still stands. Around the run it updates the record shared through
 * mCallsUnderWay, so nested calls are counted and the outer caller is put back afterwards. A null
 * object, an unknown name and an answer of another type all end in a default WebValue.
 */
#include "UI/HTML/cMacHTMLPaneWebScriptingDelegate.h"

#include <utility>

#include "Core/Objects/cPoolScope.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"

namespace zebUI {

cMacHTMLPaneWebScriptingDelegate::cMacHTMLPaneWebScriptingDelegate(cJavascriptObject* object)
    : mJavascriptObject(object)
    , mObjectName(object != nullptr ? object->getName().toStdString() : std::string())
{
}

zebCore::cArrayList<zebCore::cObject*>*
cMacHTMLPaneWebScriptingDelegate::convertArguments(const std::vector<zebPlatform::WebValue>& arguments)
{
    if (arguments.empty())
        return nullptr;
    auto* list = new zebCore::cArrayList<zebCore::cObject*>(0);
    using Kind = zebPlatform::WebValue::Kind;
    // Skipped kinds shift the later arguments: INTEGER 1, an unlisted kind and STRING "a" give a
    // list of two, with "a" at index 1. If all are skipped the list is empty, not null.
    for (const zebPlatform::WebValue& value : arguments) {
        switch (value.kind) {
        case Kind::INTEGER: list->add(new zebCore::cNumber<int>(value.integer)); break;
        case Kind::NUMBER: list->add(new zebCore::cNumber<double>(value.number)); break;
        case Kind::BOOLEAN: list->add(new zebCore::cBoolean(value.boolean)); break;
        case Kind::STRING: list->add(new zebCore::cString(value.text)); break;
        default: break; // no place is taken
        }
    }
    return list;
}

zebPlatform::WebValue cMacHTMLPaneWebScriptingDelegate::convertAnswer(const zebCore::cObject* answer)
{
    if (answer == nullptr)
        return {};
    if (const auto* number = dynamic_cast<const zebCore::cNumber<int>*>(answer))
        return zebPlatform::WebValue::ofInteger(number->get());
    if (const auto* number = dynamic_cast<const zebCore::cNumber<float>*>(answer))
        return zebPlatform::WebValue::ofNumber(number->get());
    if (const auto* flag = dynamic_cast<const zebCore::cBoolean*>(answer))
        return zebPlatform::WebValue::ofBoolean(flag->get());
    if (const auto* text = dynamic_cast<const zebCore::cString*>(answer))
        return zebPlatform::WebValue::ofString(text->toStdString());
    return {};
}

zebPlatform::WebValue cMacHTMLPaneWebScriptingDelegate::invokeUndefinedMethod(
    const std::string& method, const std::vector<zebPlatform::WebValue>& arguments,
    zebPlatform::WebNavigationOrigin caller)
{
    if (mJavascriptObject == nullptr)
        return {};
    // The arguments and the answer are objects of this call alone.
    zebCore::cPoolScope pool;
    zebCore::cArrayList<zebCore::cObject*>* list = convertArguments(arguments);
    cJavascriptFunction* function = mJavascriptObject->getFunction(zebCore::cString(method));
    // Returns before the count is raised, so the count stays balanced.
    if (function == nullptr)
        return {};
    // Held for the call: the pane may let its view and delegates go meanwhile.
    const std::shared_ptr<sCallsUnderWay> calls = mCallsUnderWay.lock();
    // Calls can nest: if caller A's function leads to a call by B, the inner call saves A in
    // outer, sets B and restores A at its end, while count goes 1, 2, 1.
    const zebPlatform::WebNavigationOrigin outer = calls ? std::exchange(calls->caller, caller) : caller;
    if (calls)
        ++calls->count;
    zebPlatform::WebValue answer = convertAnswer(mJavascriptObject->callFunction(function, list));
    if (calls) {
        --calls->count;
        calls->caller = outer;
    }
    return answer;
}

} // namespace zebUI
