#include "Core/Collections/cComparator.h"

#include <string>

#include "Platform/Locale.h"

namespace zebCore {

const cComparatorResult* cComparatorResult::fromInt(const int& value)
{
    if (value < 0)
        return LESS_THAN;
    if (value > 0)
        return GREATER_THAN;
    return EQUAL;
}

const cComparatorResult* cNativeLocalizedComparator::compare(cString* a, cString* b) const
{
    auto unitsOf = [](const cString* text) {
        std::u16string units;
        if (text != nullptr) {
            const unsigned short* characters = text->getCharacters();
            units.reserve(static_cast<std::size_t>(text->length()));
            for (int i = 0; i < text->length(); ++i)
                units.push_back(static_cast<char16_t>(characters[i]));
        }
        return units;
    };
    const std::u16string left = unitsOf(a);
    const std::u16string right = unitsOf(b);
    return cComparatorResult::fromInt(zebPlatform::compareLocalizedCaseInsensitive(
        left.data(), static_cast<int>(left.size()), right.data(), static_cast<int>(right.size())));
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cComparatorResult, ZEB_NO_FACTORY, zebCore::cEnumeration<zebCore::cComparatorResult>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cComparatorResult, EQUAL, "equal")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cComparatorResult, LESS_THAN, "less than")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cComparatorResult, GREATER_THAN, "greater than")
ZEB_DEFINE_CLASS(zebCore::cNativeLocalizedComparator, ZEB_FACTORY(zebCore::cNativeLocalizedComparator),
                 zebCore::cComparator<zebCore::cString*>)

ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cComparator<zebCore::cString*>)
