#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"

namespace zebImaging {

// How a sample model pads its rows (scanline padding, in bytes) and its plane (extra rows).
// "none" pads nothing; "word boundary" and "dword boundary" pad each row to a multiple of 2
// and 4 bytes and add no rows; "power of 2" widens rows and plane to the next power of two.
class cPaddingRuleType : public zebCore::cEnumeration<cPaddingRuleType>
{
public:
    ZEB_DECLARE_CLASS(cPaddingRuleType)

    static tConstant NONE_PADDING_RULE;
    static tConstant WORD_BOUNDARY_PADDING_RULE;
    static tConstant DWORD_BOUNDARY_PADDING_RULE;
    static tConstant POWER_OF_2_PADDING_RULE;

    // Extra bytes after a row of width pixels of pixelBytes bytes each.
    int getScanlinePadding(int width, int pixelBytes) const;
    // Extra rows after height rows.
    int getPlanePadding(int height) const;

    // The constant of that name ignoring case, or null.
    static const cPaddingRuleType* forName(const zebCore::cStringBase& name) { return findByName(name); }

private:
    cPaddingRuleType(const zebCore::cStringBase& name, int kind);

    int mKind;
};

} // namespace zebImaging
