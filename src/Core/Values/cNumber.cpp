/*
 * Registers the number templates for the listed types and writes a number as a byte count with a
 * unit.
 */
#include "Core/Values/cNumber.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cNumber<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cNumber<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cNumber<double>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cNumber<short>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cNumber<long long>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cNumber<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cCastNumber<int, int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cCastNumber<int, float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cCastNumber<float, int>)

ZEB_DEFINE_CLASS(zebCore::cNumberBase, ZEB_NO_FACTORY, zebCore::cSerializableObject)

zebCore::cString zebCore::cNumberBase::toDownloadFormattedString(const int& precision, const bool& adaptive) const
{
    static const char* const UNITS[] = {" bytes", " KB", " MB", " GB", " TB"};
    // Extra decimals for adaptive output, indexed by unit like UNITS, so both tables and LAST must
    // change together.
    static const int EXTRA[] = {0, 0, 1, 2, 3};
    constexpr int LAST = 4;
    double value = getDouble();
    int unit = 0;
    // Exactly 1024 stays in bytes; 5242880 is divided twice and gives 5 with " MB", with one extra
    // decimal when adaptive.
    while (value > 1024 && unit < LAST) {
        value /= 1024;
        ++unit;
    }
    const int decimals = precision + (adaptive ? EXTRA[unit] : 0);
    return cString(cString(value, decimals).toStdString() + UNITS[unit]);
}
