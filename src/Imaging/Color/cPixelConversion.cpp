/*
 * Picks and runs the functions that turn one pixel of one colour space into another. Each space is
 * described at compile time by a packed number, and two templates, one for byte pixels and one for
 * 16-bit words, use these numbers to place every component. A caller asks for a converter once for
 * a pair of spaces and then calls the plain function pointer for each pixel, so no space is
 * examined per pixel. Spaces are told apart by the address of their shared objects, and a null
 * pointer means that no conversion exists. No state is kept between calls.
 */
#include "Imaging/Color/cPixelConversion.h"

#include <cstring>

#include "Imaging/Color/cColorSpace.h"

namespace zebImaging {

namespace {

// Component positions (red, green, blue, alpha) of the spaces, packed into one number so that
// they can be template arguments: position + 1 in one nibble each, 0 for none.
constexpr int layout(int red, int green, int blue, int alpha)
{
    // Adding 1 lets a missing component (-1) be stored as 0. RGBA packs to 0x4321, BGR to 0x0123
    // and ARGB to 0x1432.
    return (red + 1) | (green + 1) << 4 | (blue + 1) << 8 | (alpha + 1) << 12;
}
// Inverse of layout: component 0 is red, 1 green, 2 blue, 3 alpha. For RGBA, component 3 gives
// (0x4321 >> 12 & 15) - 1 = 3; for RGB it gives -1, which must not be used as an index.
constexpr int at(int layout, int component)
{
    return ((layout >> (4 * component)) & 15) - 1;
}
constexpr int RGB = layout(0, 1, 2, -1);
constexpr int RGBA = layout(0, 1, 2, 3);
constexpr int BGR = layout(2, 1, 0, -1);
constexpr int BGRA = layout(2, 1, 0, 3);
constexpr int ARGB = layout(1, 2, 3, 0);

// D and S are layouts of the destination and the source. All components, and the alpha, are copied
// to locals before the first write; otherwise swapping red and blue within one pixel would
// overwrite a value still to be read.
template <int D, int S>
void reorder(unsigned char* destination, const unsigned char* source, const unsigned char& alpha)
{
    const unsigned char r = source[at(S, 0)];
    const unsigned char g = source[at(S, 1)];
    const unsigned char b = source[at(S, 2)];
    unsigned char a = alpha;
    // Decided at compile time, since a source without alpha would be read at index -1. The alpha
    // passed in is used only in that case.
    if constexpr (at(S, 3) >= 0)
        a = source[at(S, 3)];
    destination[at(D, 0)] = r;
    destination[at(D, 1)] = g;
    destination[at(D, 2)] = b;
    // A three-component target drops the alpha and its fourth byte stays untouched, as that byte
    // may belong to the next pixel.
    if constexpr (at(D, 3) >= 0)
        destination[at(D, 3)] = a;
}

// Five bits per colour are moved to the top of a byte and the low three bits stay 0, so the
// brightest value is 31 << 3 = 248, not 255. Bit 0 of the word is not read; alpha comes from the
// argument. For example 0x07C0 has only green set and becomes 0, 248, 0.
template <int D>
void unpack(const unsigned short& word, unsigned char* destination, const unsigned char& alpha)
{
    const unsigned w = word;
    destination[at(D, 0)] = static_cast<unsigned char>((w >> 11) << 3);
    destination[at(D, 1)] = static_cast<unsigned char>(((w >> 6) & 31) << 3);
    destination[at(D, 2)] = static_cast<unsigned char>(((w >> 1) & 31) << 3);
    if constexpr (at(D, 3) >= 0)
        destination[at(D, 3)] = alpha;
}

// Index of the space among RGB, RGBA, BGR, BGRA; -1 for the others.
int reorderIndex(const cColorSpace* space)
{
    // The numbers returned are the row and column numbers of the table in getConverter, so both
    // must change together. The comparison is by address: an equivalent but separate object gives
    // -1.
    if (space == cColorSpace::RGB_COLOR_SPACE.get())
        return 0;
    if (space == cColorSpace::RGBA_COLOR_SPACE.get())
        return 1;
    if (space == cColorSpace::BGR_COLOR_SPACE.get())
        return 2;
    if (space == cColorSpace::BGRA_COLOR_SPACE.get())
        return 3;
    return -1;
}

} // namespace

void cPixelConversion::convert8To8(unsigned char* destination, const unsigned char* source, const unsigned char&)
{
    destination[0] = source[0];
}

void cPixelConversion::convert16To16(unsigned char* destination, const unsigned char* source, const unsigned char&)
{
    // memmove, because source and destination may be the same pixel, which memcpy does not allow.
    std::memmove(destination, source, 2);
}

void cPixelConversion::convert24To24(unsigned char* destination, const unsigned char* source, const unsigned char&)
{
    std::memmove(destination, source, 3);
}

void cPixelConversion::convert32To32(unsigned char* destination, const unsigned char* source, const unsigned char&)
{
    std::memmove(destination, source, 4);
}

void cPixelConversion::convertRGB24ToRGBA32(unsigned char* destination, const unsigned char* source,
                                            const unsigned char& alpha)
{
    reorder<RGBA, RGB>(destination, source, alpha);
}

void cPixelConversion::convertRGB24ToBGRA32(unsigned char* destination, const unsigned char* source,
                                            const unsigned char& alpha)
{
    reorder<BGRA, RGB>(destination, source, alpha);
}

void cPixelConversion::convertRGB24ToBGR24(unsigned char* destination, const unsigned char* source,
                                           const unsigned char& alpha)
{
    reorder<BGR, RGB>(destination, source, alpha);
}

cPixelConversion::tConverter cPixelConversion::getConverter(const cColorSpace* target, const cColorSpace* source)
{
    if (target == nullptr || source == nullptr)
        return nullptr;
    // Tested before the table, so that spaces outside it, such as ARGB, can still be copied to an
    // equivalent space. Only the component count matters here, because the order of the bytes is
    // the same.
    if (target->isEquivalent(source)) {
        switch (target->getComponentCount()) {
        case 1:
            return &convert8To8;
        case 2:
            return &convert16To16;
        case 3:
            return &convert24To24;
        default:
            return &convert32To32;
        }
    }
    // Rows are targets and columns are sources, both in the order of reorderIndex. Target BGRA
    // with source RGB is table[3][0]: the pixel 10, 20, 30 with alpha 255 becomes 30, 20, 10, 255.
    static const tConverter table[4][4] = {
        // target RGB
        {&convert24To24, &reorder<RGB, RGBA>, &reorder<RGB, BGR>, &reorder<RGB, BGRA>},
        // target RGBA
        {&convertRGB24ToRGBA32, &convert32To32, &reorder<RGBA, BGR>, &reorder<RGBA, BGRA>},
        // target BGR
        {&convertRGB24ToBGR24, &reorder<BGR, RGBA>, &convert24To24, &reorder<BGR, BGRA>},
        // target BGRA
        {&convertRGB24ToBGRA32, &reorder<BGRA, RGBA>, &reorder<BGRA, BGR>, &convert32To32},
    };
    const int t = reorderIndex(target);
    const int s = reorderIndex(source);
    if (t < 0 || s < 0)
        return nullptr;
    return table[t][s];
}

cPixelConversion::tPackedConverter cPixelConversion::getPackedConverter(const cColorSpace* target)
{
    // Found by address alone, without isEquivalent, so a separate object equivalent to one of
    // these spaces gets null.
    if (target == cColorSpace::RGB_COLOR_SPACE.get())
        return &convertRGBA16ToRGB24;
    if (target == cColorSpace::BGR_COLOR_SPACE.get())
        return &convertRGBA16ToBGR24;
    if (target == cColorSpace::ARGB_COLOR_SPACE.get())
        return &convertRGBA16ToARGB32;
    if (target == cColorSpace::BGRA_COLOR_SPACE.get())
        return &convertRGBA16ToBGRA32;
    if (target == cColorSpace::RGBA_COLOR_SPACE.get())
        return &convertRGBA16ToRGBA32;
    return nullptr;
}

void cPixelConversion::convertRGBA16ToRGB24(const unsigned short& word, unsigned char* destination,
                                            const unsigned char& alpha)
{
    unpack<RGB>(word, destination, alpha);
}

void cPixelConversion::convertRGBA16ToBGR24(const unsigned short& word, unsigned char* destination,
                                            const unsigned char& alpha)
{
    unpack<BGR>(word, destination, alpha);
}

void cPixelConversion::convertRGBA16ToARGB32(const unsigned short& word, unsigned char* destination,
                                             const unsigned char& alpha)
{
    unpack<ARGB>(word, destination, alpha);
}

void cPixelConversion::convertRGBA16ToBGRA32(const unsigned short& word, unsigned char* destination,
                                             const unsigned char& alpha)
{
    unpack<BGRA>(word, destination, alpha);
}

void cPixelConversion::convertRGBA16ToRGBA32(const unsigned short& word, unsigned char* destination,
                                             const unsigned char& alpha)
{
    unpack<RGBA>(word, destination, alpha);
}

} // namespace zebImaging
