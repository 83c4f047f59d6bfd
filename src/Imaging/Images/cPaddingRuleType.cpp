/*
 * Works out how many bytes follow each row and how many rows follow the plane; the number each
 * constant passes to the constructor selects the case in both methods.
 */
#include "Imaging/Images/cPaddingRuleType.h"

namespace zebImaging {

namespace {

// These values must match the last argument of the constants defined at the end, since mKind is
// compared with them.
enum eKind
{
    NONE,
    WORD,
    DWORD,
    POWER_OF_2
};

int nextPowerOfTwo(int value)
{
    int p = 1;
    while (p < value && p < (1 << 30))
        p <<= 1;
    return p;
}

} // namespace

cPaddingRuleType::cPaddingRuleType(const zebCore::cStringBase& name, int kind)
    : cEnumeration(name)
    , mKind(kind)
{
}

int cPaddingRuleType::getScanlinePadding(int width, int pixelBytes) const
{
    if (width <= 0 || pixelBytes <= 0)
        return 0;
    const long long row = static_cast<long long>(width) * pixelBytes;
    switch (mKind) {
    case WORD:
        // An odd row needs one byte: 3 pixels of 3 bytes make 9, so 1 is added.
        return static_cast<int>(row % 2);
    case DWORD:
        // The outer remainder turns 4 into 0 for aligned rows; 9 bytes give 3.
        return static_cast<int>((4 - row % 4) % 4);
    case POWER_OF_2:
        // Pads in whole pixels: width 5 grows to 8, so 3-byte pixels add 9 bytes.
        return (nextPowerOfTwo(width) - width) * pixelBytes;
    default:
        return 0;
    }
}

int cPaddingRuleType::getPlanePadding(int height) const
{
    if (mKind != POWER_OF_2 || height <= 0)
        return 0;
    return nextPowerOfTwo(height) - height;
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cPaddingRuleType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebImaging::cPaddingRuleType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebImaging::cPaddingRuleType, NONE_PADDING_RULE, "none", 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebImaging::cPaddingRuleType, WORD_BOUNDARY_PADDING_RULE, "word boundary", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebImaging::cPaddingRuleType, DWORD_BOUNDARY_PADDING_RULE, "dword boundary", 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebImaging::cPaddingRuleType, POWER_OF_2_PADDING_RULE, "power of 2", 3)
