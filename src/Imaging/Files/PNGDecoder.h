#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace zebImaging {

// A libpng decoder over a byte source, with the bounds that keep hostile files from asking
// for more memory than their size allows. Plain C++: it makes no framework objects, so the
// volume workers may use it too.
//
// Use: readInfo, one of the output settings, then readImage with a pointer per row. After a
// failure every further call answers false; getError tells what went wrong.
class PNGDecoder
{
public:
    // Reads up to length bytes into buffer; answers the count, 0 at the end, -1 on failure.
    using tReader = std::function<long(unsigned char* buffer, std::size_t length)>;

    struct sLimits
    {
        unsigned maxWidth = 16384;
        unsigned maxHeight = 16384;
        // The largest width × height accepted.
        unsigned long long maxPixels = 1ull << 26;
        // The largest chunk libpng may allocate (text, profiles, ...).
        std::size_t chunkMallocMax = 8u << 20;
    };

    PNGDecoder(tReader reader, const sLimits& limits);
    ~PNGDecoder();
    PNGDecoder(const PNGDecoder&) = delete;
    PNGDecoder& operator=(const PNGDecoder&) = delete;

    // Reads the signature and the chunks up to the first image data.
    bool readInfo();

    unsigned getWidth() const { return mWidth; }
    unsigned getHeight() const { return mHeight; }
    int getBitDepth() const { return mBitDepth; }
    // The PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA.
    int getColorType() const { return mColorType; }
    bool isInterlaced() const { return mInterlaced; }
    // Whether the file has alpha (an alpha channel or a transparency chunk).
    bool hasAlpha() const { return mHasAlpha; }

    // Output as 8-bit RGB, or RGBA when keepAlpha is set and the file has alpha: palettes and
    // small depths expanded, 16-bit samples scaled to 8 bits, grey repeated into red, green
    // and blue. Gamma and colour chunks are ignored.
    bool setOutputRGB8(bool keepAlpha);
    // Output as the stored samples, 16-bit samples in the host's byte order; an alpha channel
    // is dropped. Only for 8-bit RGB(A) and 16-bit grey files.
    bool setOutputStored();

    // Bytes of one output row (after the output setting).
    std::size_t getRowBytes() const { return mRowBytes; }
    int getOutputChannels() const { return mChannels; }

    // Decodes every row (all passes of an interlaced file) into the rows given.
    bool readImage(unsigned char* const* rows);

    const std::string& getError() const { return mError; }

private:
    struct sState;
    bool fail(const char* message);
    bool finishOutput();

    sState* mState;
    tReader mReader;
    sLimits mLimits;
    unsigned mWidth = 0;
    unsigned mHeight = 0;
    int mBitDepth = 0;
    int mColorType = 0;
    bool mInterlaced = false;
    bool mHasAlpha = false;
    bool mFailed = false;
    bool mInfoRead = false;
    bool mOutputSet = false;
    std::size_t mRowBytes = 0;
    int mChannels = 0;
    std::string mError;
};

} // namespace zebImaging
