#include "UI/HTML/cJavascriptObject.h"

#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "IO/JSON/cJSONParser.h"

namespace zebUI {

cJavascriptFunction::cJavascriptFunction(const zebCore::cString& name, const bool& flag)
    : mName(name)
    , mFlag(flag)
{
}

cJavascriptFunction::~cJavascriptFunction() = default;

cJavascriptObject::cJavascriptObject(const zebCore::cString& name)
    : mName(name)
    , mFunctions(new zebCore::cArrayList<cJavascriptFunction*>(0))
{
}

cJavascriptObject::~cJavascriptObject() = default;

bool cJavascriptObject::setFunctions(zebCore::cArrayList<cJavascriptFunction*>* functions)
{
    if (functions == nullptr)
        return false;
    mFunctions = functions;
    return true;
}

cJavascriptFunction* cJavascriptObject::getFunction(const zebCore::cString& name) const
{
    for (int i = 0; i < mFunctions->size(); ++i)
        if (cJavascriptFunction* function = mFunctions->get(i); function != nullptr && function->hasName(name))
            return function;
    return nullptr;
}

namespace javascriptObjectFile {
namespace {

// The argument at the index when it is an instance of T, else null.
template <class T>
T* argumentOf(cJavascriptObject::tArguments* arguments, int index)
{
    if (arguments == nullptr || index < 0 || index >= arguments->size())
        return nullptr;
    return dynamic_cast<T*>(arguments->get(index));
}

} // namespace
} // namespace javascriptObjectFile

using javascriptObjectFile::argumentOf;

zebCore::cString cJavascriptObject::getStringArgument(tArguments* arguments, const int& index)
{
    const zebCore::cString* text = argumentOf<zebCore::cString>(arguments, index);
    return text != nullptr ? zebCore::cString(*text) : zebCore::cString();
}

json11::Json cJavascriptObject::getJSONArgument(tArguments* arguments, const int& index)
{
    return zebIO::cJSONParser::parse(getStringArgument(arguments, index));
}

bool cJavascriptObject::getBooleanArgument(tArguments* arguments, const int& index)
{
    const zebCore::cBoolean* value = argumentOf<zebCore::cBoolean>(arguments, index);
    return value != nullptr && value->get();
}

int cJavascriptObject::getIntegerArgument(tArguments* arguments, const int& index)
{
    const zebCore::cNumberBase* value = argumentOf<zebCore::cNumberBase>(arguments, index);
    return value != nullptr ? value->getInt32() : 0;
}

float cJavascriptObject::getFloatArgument(tArguments* arguments, const int& index)
{
    const zebCore::cNumberBase* value = argumentOf<zebCore::cNumberBase>(arguments, index);
    return value != nullptr ? value->getFloat() : 0.0f;
}

double cJavascriptObject::getDoubleArgument(tArguments* arguments, const int& index)
{
    const zebCore::cNumberBase* value = argumentOf<zebCore::cNumberBase>(arguments, index);
    return value != nullptr ? value->getDouble() : 0.0;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cJavascriptFunction, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebUI::cJavascriptObject, ZEB_NO_FACTORY, zebCore::cObject)
