/*
 * Decodes PNG data through libpng, pulling the bytes from a reader function. The work runs in
 * stages: the header is read and checked against the limits, an output form is chosen, libpng's
 * transformations are fixed, and then all rows are decoded. Flags record which stage was reached,
 * so a stage called too early or twice does not disturb the libpng state. The first error is kept
 * and blocks the later stages.
 */
#include "Imaging/Files/PNGDecoder.h"

#include <csetjmp>
#include <cstring>

#include <png.h>

namespace zebImaging {

// libpng reports errors by longjmp to the setjmp of the call that is running, so every
// function below that calls libpng sets its own and keeps no C++ objects that need
// destruction between the two.
struct PNGDecoder::sState
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Leads from libpng's read callback back to the reader. It holds the decoder's address, so a
    // decoder must stay where it was constructed.
    PNGDecoder* owner = nullptr;
    char message[160] = {};
};

namespace {

void onError(png_structp png, png_const_charp message)
{
    auto* s = static_cast<char*>(png_get_error_ptr(png));
    if (s != nullptr && message != nullptr) {
        // strncpy writes no terminator when the text fills all 159 characters, hence the explicit
        // 0 in the last byte.
        std::strncpy(s, message, 159);
        s[159] = 0;
    }
    // Makes the setjmp of the running stage return 1, which sends it to its fail branch. libpng
    // requires that an error handler does not return.
    png_longjmp(png, 1);
}

// An empty handler keeps libpng from printing warnings to stderr, as its default does.
void onWarning(png_structp, png_const_charp) {}

} // namespace

PNGDecoder::PNGDecoder(tReader reader, const sLimits& limits)
    : mState(new sState)
    , mReader(std::move(reader))
    , mLimits(limits)
{
    mState->owner = this;
    mState->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, mState->message, &onError, &onWarning);
    if (mState->png == nullptr) {
        fail("out of memory");
        return;
    }
    mState->info = png_create_info_struct(mState->png);
    if (mState->info == nullptr) {
        fail("out of memory");
        return;
    }
    png_set_read_fn(mState->png, mState, [](png_structp png, png_bytep data, png_size_t length) {
        auto* state = static_cast<sState*>(png_get_io_ptr(png));
        std::size_t done = 0;
        // libpng expects exactly length bytes, while the reader may hand out fewer per call, so
        // this repeats until the request is filled. An end or a failure before that becomes a
        // libpng error.
        while (done < length) {
            const long n = state->owner->mReader(data + done, length - done);
            if (n <= 0)
                png_error(png, "the file is truncated");
            done += static_cast<std::size_t>(n);
        }
    });
    png_set_user_limits(mState->png, limits.maxWidth, limits.maxHeight);
    png_set_chunk_malloc_max(mState->png, limits.chunkMallocMax);
    // Colour chunks and text are never used: let libpng skip them unread.
    png_set_keep_unknown_chunks(mState->png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
}

PNGDecoder::~PNGDecoder()
{
    if (mState->png != nullptr)
        png_destroy_read_struct(&mState->png, mState->info != nullptr ? &mState->info : nullptr, nullptr);
    delete mState;
}

// Keeps the first message only, as later ones would be consequences of it. Always answers false,
// so callers can return its result directly.
bool PNGDecoder::fail(const char* message)
{
    if (!mFailed) {
        mFailed = true;
        mError = message != nullptr && *message != 0 ? message : "damaged file";
    }
    return false;
}

bool PNGDecoder::readInfo()
{
    // A repeated call gives the earlier outcome without touching the stream, which lets both
    // output settings call this themselves.
    if (mFailed || mInfoRead)
        return !mFailed;
    sState* s = mState;
    if (setjmp(png_jmpbuf(s->png)))
        return fail(s->message);
    png_read_info(s->png, s->info);
    mWidth = png_get_image_width(s->png, s->info);
    mHeight = png_get_image_height(s->png, s->info);
    mBitDepth = png_get_bit_depth(s->png, s->info);
    mColorType = png_get_color_type(s->png, s->info);
    mInterlaced = png_get_interlace_type(s->png, s->info) != PNG_INTERLACE_NONE;
    mHasAlpha = (mColorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(s->png, s->info, PNG_INFO_tRNS) != 0;
    mInfoRead = true;
    // Multiplied in 64 bits. The side limits alone would let 16384 × 16384 = 2^28 pixels through,
    // four times the default maxPixels.
    if (static_cast<unsigned long long>(mWidth) * mHeight > mLimits.maxPixels)
        return fail("the image is too large");
    return true;
}

bool PNGDecoder::setOutputRGB8(bool keepAlpha)
{
    // The output can be chosen once. A second choice answers false but does not mark the decoder
    // as failed, so the first one stays usable.
    if (!readInfo() || mOutputSet)
        return !mFailed && !mOutputSet;
    sState* s = mState;
    if (setjmp(png_jmpbuf(s->png)))
        return fail(s->message);
    png_set_expand(s->png);
    if (mBitDepth == 16)
        png_set_scale_16(s->png);
    // Tests the type stored in the file. A palette file (type 3) has the colour bit set and is
    // already made RGB by the expansion.
    if ((mColorType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(s->png);
    if (!keepAlpha || !mHasAlpha)
        png_set_strip_alpha(s->png);
    return finishOutput();
}

bool PNGDecoder::setOutputStored()
{
    if (!readInfo() || mOutputSet)
        return !mFailed && !mOutputSet;
    const bool colour8 = mBitDepth == 8 && (mColorType == PNG_COLOR_TYPE_RGB || mColorType == PNG_COLOR_TYPE_RGBA);
    const bool grey16 = mBitDepth == 16 && mColorType == PNG_COLOR_TYPE_GRAY;
    if (!colour8 && !grey16)
        return fail("unsupported PNG type");
    sState* s = mState;
    if (setjmp(png_jmpbuf(s->png)))
        return fail(s->message);
    if (mColorType == PNG_COLOR_TYPE_RGBA)
        png_set_strip_alpha(s->png);
    if (grey16) {
        const unsigned probe = 1;
        // PNG stores 16-bit samples high byte first. The first byte of the probe is 1 on a
        // little-endian host, and there the two bytes of each sample must be swapped.
        if (*reinterpret_cast<const unsigned char*>(&probe) == 1)
            png_set_swap(s->png);
    }
    return finishOutput();
}

bool PNGDecoder::finishOutput()
{
    sState* s = mState;
    // Set again although the callers did so: a jump must not land in a function that has already
    // returned, and this one returns before readImage runs.
    if (setjmp(png_jmpbuf(s->png)))
        return fail(s->message);
    if (mInterlaced)
        png_set_interlace_handling(s->png);
    // Applies the transformations requested so far, so it must follow all of them. Only afterwards
    // do row size and channel count describe the output instead of the file.
    png_read_update_info(s->png, s->info);
    mRowBytes = png_get_rowbytes(s->png, s->info);
    mChannels = png_get_channels(s->png, s->info);
    mOutputSet = true;
    return true;
}

bool PNGDecoder::readImage(unsigned char* const* rows)
{
    if (mFailed || !mOutputSet || rows == nullptr)
        return false;
    sState* s = mState;
    if (setjmp(png_jmpbuf(s->png)))
        return fail(s->message);
    // Needs one pointer per image row, each to at least getRowBytes bytes.
    png_read_image(s->png, const_cast<png_bytepp>(rows));
    // Reads on to the end of the file, so damage after the last pixel also makes the call fail.
    png_read_end(s->png, nullptr);
    return true;
}

} // namespace zebImaging
