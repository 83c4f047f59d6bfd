#pragma once

namespace zebImaging {

class cColorSpace;

// Converters of one pixel between 8-bit colour spaces, and of packed 16-bit colour words.
//
// A converter reads every component of the source pixel before it writes the destination, so
// source and destination may be the same pixel. It writes exactly as many bytes as the target
// space has components.
class cPixelConversion
{
public:
    // (destination pixel, source pixel, alpha used when the source has none).
    using tConverter = void (*)(unsigned char* destination, const unsigned char* source, const unsigned char& alpha);
    // (source word, destination pixel, alpha).
    using tPackedConverter = void (*)(const unsigned short& word, unsigned char* destination,
                                      const unsigned char& alpha);

    // The converter from the source space to the target space, or null. Equivalent spaces get a
    // plain copy of the target's component count; among RGB, BGR, RGBA and BGRA every pair has
    // a converter; ARGB, G and GA convert only to equivalent spaces.
    static tConverter getConverter(const cColorSpace* target, const cColorSpace* source);

    // The converter of packed words into the target space (RGB, BGR, ARGB, BGRA or RGBA), or null.
    static tPackedConverter getPackedConverter(const cColorSpace* target);

    static void convert8To8(unsigned char* destination, const unsigned char* source, const unsigned char& alpha);
    static void convert16To16(unsigned char* destination, const unsigned char* source, const unsigned char& alpha);
    static void convert24To24(unsigned char* destination, const unsigned char* source, const unsigned char& alpha);
    static void convert32To32(unsigned char* destination, const unsigned char* source, const unsigned char& alpha);
    static void convertRGB24ToRGBA32(unsigned char* destination, const unsigned char* source,
                                     const unsigned char& alpha);
    static void convertRGB24ToBGRA32(unsigned char* destination, const unsigned char* source,
                                     const unsigned char& alpha);
    static void convertRGB24ToBGR24(unsigned char* destination, const unsigned char* source,
                                    const unsigned char& alpha);

    // Red = (word >> 11) << 3, green = ((word >> 6) & 31) << 3, blue = ((word >> 1) & 31) << 3,
    // in the order the name gives, with the alpha in the 32-bit forms.
    static void convertRGBA16ToRGB24(const unsigned short& word, unsigned char* destination,
                                     const unsigned char& alpha);
    static void convertRGBA16ToBGR24(const unsigned short& word, unsigned char* destination,
                                     const unsigned char& alpha);
    static void convertRGBA16ToARGB32(const unsigned short& word, unsigned char* destination,
                                      const unsigned char& alpha);
    static void convertRGBA16ToBGRA32(const unsigned short& word, unsigned char* destination,
                                      const unsigned char& alpha);
    static void convertRGBA16ToRGBA32(const unsigned short& word, unsigned char* destination,
                                      const unsigned char& alpha);
};

} // namespace zebImaging
