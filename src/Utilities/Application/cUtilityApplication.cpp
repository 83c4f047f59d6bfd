#include "Utilities/Application/cUtilityApplication.h"

#include "Core/Application/cErrorProducer.h"
#include "Core/Text/cLocale.h"
#include "Core/Text/cNativeLocalization.h"

namespace zebUtilities {

cUtilityApplication::cUtilityApplication() = default;

cUtilityApplication::~cUtilityApplication() = default;

void cUtilityApplication::createMap()
{
    if (!mArguments)
        mArguments = new tArgumentMap(100, 0.75f);
}

void cUtilityApplication::parseArguments(zebCore::cList<zebCore::cString*>* arguments)
{
    parseArguments(arguments, 1, false);
}

void cUtilityApplication::parseArguments(zebCore::cList<zebCore::cString*>* arguments, const int& firstIndex,
                                         const bool& clearFirst)
{
    if (arguments == nullptr)
        return;
    if (clearFirst && mArguments)
        mArguments->clear();
    const int count = arguments->size();
    if (count <= firstIndex)
        return;
    for (int i = firstIndex < 0 ? 0 : firstIndex; i < count; ++i) {
        createMap();
        const zebCore::cString* argument = arguments->get(i);
        if (argument == nullptr || !argument->startsWith(static_cast<unsigned short>('-')))
            continue;
        auto* key = new zebCore::cString(argument->substring(1));
        const zebCore::cString* next = i + 1 < count ? arguments->get(i + 1) : nullptr;
        const zebCore::cString* value = next != nullptr && !next->startsWith(static_cast<unsigned short>('-'))
                                            ? next
                                            : new zebCore::cString();
        mArguments->put(key, value);
    }
}

void cUtilityApplication::setArgumentPairs(zebCore::cList<zebCore::cString*>* list, const int& firstIndex)
{
    if (list == nullptr)
        return;
    int i = firstIndex < 0 ? 0 : firstIndex;
    if (i + 1 >= list->size())
        return;
    if (mArguments)
        mArguments->clear();
    createMap();
    for (; i + 1 < list->size(); i += 2)
        mArguments->put(list->get(i), list->get(i + 1));
}

void cUtilityApplication::applyStandardOptions() const
{
    if (hasArgument(zebCore::cString("verbose")))
        zebCore::cErrorProducer::setDispatchHandledErrors(true);
    const zebCore::cString* locale = getArgument(zebCore::cString("locale"));
    if (locale != nullptr && !locale->isEmpty())
        zebCore::cNativeLocalization::setLocale(zebCore::cLocale::getLocale(*locale));
}

bool cUtilityApplication::hasArgument(const zebCore::cString& key) const
{
    return getArgument(key) != nullptr;
}

const zebCore::cString* cUtilityApplication::getArgument(const zebCore::cString& key) const
{
    if (!mArguments)
        return nullptr;
    return mArguments->get(&key);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cUtilityApplication, ZEB_FACTORY(zebUtilities::cUtilityApplication), zebCore::cObject)
