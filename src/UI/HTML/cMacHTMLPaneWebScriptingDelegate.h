#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "Platform/Web/WebEngine.h"
#include "UI/HTML/cJavascriptObject.h"

namespace zebUI {

// Serves one script object to the pages of a web view: a method called on the object's global
// becomes its function of that name, with the arguments converted (texts, int and double
// numbers, booleans; other kinds are left out) and the answer converted back (texts, booleans,
// int and float numbers; anything else is undefined). The object is not retained: it outlives
// the web views that use it. Main thread.
class cMacHTMLPaneWebScriptingDelegate : public zebPlatform::WebScriptObject
{
public:
    explicit cMacHTMLPaneWebScriptingDelegate(cJavascriptObject* object);

    const std::string& objectName() const { return mObjectName; }
    void setObjectName(std::string name) { mObjectName = std::move(name); }
    cJavascriptObject* getJavascriptObject() const { return mJavascriptObject; }
    // The page's calls the delegates of a view answer: how many are under way, and who made the
    // innermost.
    struct sCallsUnderWay
    {
        int count = 0;
        zebPlatform::WebNavigationOrigin caller = zebPlatform::WebNavigationOrigin::UNKNOWN;
    };
    // Raised while the delegate answers a call of the page.
    void setCallsUnderWay(std::weak_ptr<sCallsUnderWay> calls) { mCallsUnderWay = std::move(calls); }

    zebPlatform::WebValue invokeUndefinedMethod(const std::string& method,
                                                const std::vector<zebPlatform::WebValue>& arguments,
                                                zebPlatform::WebNavigationOrigin caller) override;

    // The page's arguments as framework objects: null for none, else a new list.
    static zebCore::cArrayList<zebCore::cObject*>* convertArguments(const std::vector<zebPlatform::WebValue>& arguments);
    // A function's answer as the page sees it.
    static zebPlatform::WebValue convertAnswer(const zebCore::cObject* answer);

private:
    cJavascriptObject* mJavascriptObject;
    std::string mObjectName;
    std::weak_ptr<sCallsUnderWay> mCallsUnderWay;
};

} // namespace zebUI
