#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/JSON/Json.h"

namespace zebUI {

// A function of a script object that page scripts may call, by its exact name. The flag is
// stored for the declaring object; the bridge does not read it.
class cJavascriptFunction : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cJavascriptFunction)

    cJavascriptFunction(const zebCore::cString& name, const bool& flag);
    ~cJavascriptFunction() override;

    zebCore::cString getName() const { return mName; }
    bool getFlag() const { return mFlag; }
    bool hasName(const zebCore::cString& name) const { return mName.equals(name); }

private:
    zebCore::cString mName;
    bool mFlag;
};

// An object of the program that page scripts reach under its name, as a global of the page's
// window. A subclass declares its functions in its constructor (appending them to
// getFunctions) and answers them in callFunction, reading the arguments with the readers
// below; only texts, booleans and int and float numbers reach the page as answers.
// Page-script calls arrive on the main thread.
class cJavascriptObject : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cJavascriptObject)
    using tArguments = zebCore::cList<zebCore::cObject*>;

    explicit cJavascriptObject(const zebCore::cString& name);
    ~cJavascriptObject() override;

    zebCore::cString getName() const { return mName; }
    zebCore::cArrayList<cJavascriptFunction*>* getFunctions() const { return mFunctions.get(); }
    // Null is refused.
    bool setFunctions(zebCore::cArrayList<cJavascriptFunction*>* functions);
    // The first function declared with exactly that name, or null.
    cJavascriptFunction* getFunction(const zebCore::cString& name) const;

    // Arguments is null when the page passed none, else it holds texts, int and float numbers
    // and booleans in the page's order. Answers a fresh object, or null.
    virtual zebCore::cObject* callFunction(cJavascriptFunction* function, tArguments* arguments) = 0;

    // The argument at the index when it is of the reader's kind, else the default (the empty
    // text, the JSON null value, false, 0); no reader converts between kinds.
    static zebCore::cString getStringArgument(tArguments* arguments, const int& index);
    static json11::Json getJSONArgument(tArguments* arguments, const int& index);
    static bool getBooleanArgument(tArguments* arguments, const int& index);
    static int getIntegerArgument(tArguments* arguments, const int& index);
    static float getFloatArgument(tArguments* arguments, const int& index);
    static double getDoubleArgument(tArguments* arguments, const int& index);
    // The number of arguments (0 for none).
    static int getArgumentCount(tArguments* arguments) { return arguments != nullptr ? arguments->size() : 0; }

private:
    zebCore::cString mName;
    zebTypes::tPointer<zebCore::cArrayList<cJavascriptFunction*>> mFunctions;
};

} // namespace zebUI
