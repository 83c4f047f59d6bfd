/*
 * Decodes WAVE and AIFF or AIFF-C files held in memory into float samples. decode() picks the
 * format from the first twelve bytes; the decoder for it then walks the chunks, notes where the
 * header and sound chunks lie, checks their fields against the byte count and hands the sample
 * range to convert(). These checks must come first, since convert() and the sample readers test no
 * bounds. A refusal leaves both outputs at their defaults.
 */
#include "Utilities/Sound/cAudioDecoder.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace zebUtilities {

namespace {

bool hasTag(const unsigned char* at, const char* tag)
{
    return std::memcmp(at, tag, 4) == 0;
}

// Built from single bytes by shifts, so neither the byte order nor the alignment rules of the
// machine matter: 0x44 0xAC gives 0xAC44, which is 44100.
std::uint32_t le16(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
}
std::uint32_t le32(const unsigned char* p)
{
    return le16(p) | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint32_t be16(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) << 8 | static_cast<std::uint32_t>(p[1]);
}
std::uint32_t be32(const unsigned char* p)
{
    return be16(p) << 16 | be16(p + 2);
}

// A chunk of a RIFF or IFF container: its tag and the bounds of its body.
struct sChunk
{
    const unsigned char* tag;
    long long body;
    long long length;
};

// Walks the chunks from `from` to `end`; false when a chunk's length runs past `end`.
template <class Visit>
bool walkChunks(const unsigned char* bytes, long long from, long long end, bool bigEndian, Visit visit)
{
    long long at = from;
    // Less than eight bytes cannot hold a chunk header, so such a rest is ignored. A body at 20 of
    // length 5 puts the next chunk at 26; if the pad byte is missing at the end, the signed
    // difference is -1 and the loop stops.
    while (end - at >= 8) {
        const long long length = bigEndian ? be32(bytes + at + 4) : le32(bytes + at + 4);
        const long long body = at + 8;
        if (length > end - body)
            return false;
        visit(sChunk{bytes + at, body, length});
        // Bodies of odd length are followed by a pad byte (which may be missing at the end).
        at = body + length + (length & 1);
    }
    return true;
}

bool validLayout(int channels, int sampleRate)
{
    return channels >= 1 && channels <= cAudioDecoder::MAX_CHANNELS && sampleRate >= cAudioDecoder::MIN_SAMPLE_RATE
           && sampleRate <= cAudioDecoder::MAX_SAMPLE_RATE;
}

// One integer sample of `width` bytes as a value in [-1, 1).
float integerSample(const unsigned char* p, int width, bool bigEndian, bool isUnsigned)
{
    std::uint32_t raw = 0;
    for (int i = 0; i < width; ++i)
        raw = raw << 8 | p[bigEndian ? i : width - 1 - i];
    // The 16-bit raw value 0xC000 is 49152; its sign bit is set, so 65536 is taken off and -16384
    // / 32768 gives -0.5. An unsigned byte of 192 gives (192 - 128) / 128 = 0.5. The value has 64
    // bits because negative 32-bit samples need 1 << 32 taken off.
    const int bits = width * 8;
    std::int64_t value = raw;
    if (isUnsigned)
        value -= std::int64_t(1) << (bits - 1);
    else if (raw & (std::uint32_t(1) << (bits - 1)))
        value -= std::int64_t(1) << bits;
    return static_cast<float>(static_cast<double>(value) / static_cast<double>(std::int64_t(1) << (bits - 1)));
}

float floatSample(const unsigned char* p, bool bigEndian)
{
    const std::uint32_t raw = bigEndian ? be32(p) : le32(p);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    if (!std::isfinite(value))
        return 0.0f;
    return value > 1.0f ? 1.0f : (value < -1.0f ? -1.0f : value);
}

void convert(const unsigned char* data, const cAudioDecoder::sSoundInfo& info, int width,
             zebPlatform::SoundData& sound)
{
    // The caller must have shown that frames times channels times width bytes lie at data, as
    // nothing is checked here.
    const std::size_t count = static_cast<std::size_t>(info.frameCount) * static_cast<std::size_t>(info.channels);
    sound.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = data + i * static_cast<std::size_t>(width);
        sound.samples[i] = info.sampleType == cAudioDecoder::FLOATING_POINT
                               ? floatSample(p, info.bigEndian)
                               : integerSample(p, width, info.bigEndian,
                                               info.sampleType == cAudioDecoder::UNSIGNED_INTEGER);
    }
    sound.sampleRate = info.sampleRate;
    sound.channels = info.channels;
}

const unsigned char EXTENSIBLE_GUID_TAIL[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

bool decodeWave(const unsigned char* bytes, long long size, cAudioDecoder::sSoundInfo& info,
                zebPlatform::SoundData& sound)
{
    // The length field does not count the first eight bytes: 36 stands for a file of 44. Bytes
    // after that end are ignored.
    const long long end = 8 + static_cast<long long>(le32(bytes + 4));
    if (end < 12 || end > size)
        return false; // the container claims more bytes than there are

    const unsigned char* format = nullptr;
    long long formatLength = 0;
    long long dataAt = -1;
    long long dataLength = 0;
    const bool whole = walkChunks(bytes, 12, end, false, [&](const sChunk& chunk) {
        if (hasTag(chunk.tag, "fmt ") && format == nullptr) {
            format = bytes + chunk.body;
            formatLength = chunk.length;
        } else if (hasTag(chunk.tag, "data") && dataAt < 0) {
            dataAt = chunk.body;
            dataLength = chunk.length;
        }
    });
    if (!whole || format == nullptr || dataAt < 0 || formatLength < 16)
        return false;

    std::uint32_t tag = le16(format);
    const int channels = static_cast<int>(le16(format + 2));
    const long long rate = le32(format + 4);
    const int blockAlign = static_cast<int>(le16(format + 12));
    const int bits = static_cast<int>(le16(format + 14));
    // The longer header is 40 bytes: 16 common ones, a 2-byte extension length and 22 bytes of
    // extension, whose identifier starts at 24 with the tag and ends with the 14 bytes compared
    // here.
    if (tag == 0xFFFE) {
        // Extensible: the real tag leads the sub-format identifier.
        if (formatLength < 40 || le16(format + 16) < 22 || std::memcmp(format + 26, EXTENSIBLE_GUID_TAIL, 14) != 0)
            return false;
        tag = le16(format + 24);
    }
    if (tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32))
        info.sampleType = bits == 8 ? cAudioDecoder::UNSIGNED_INTEGER : cAudioDecoder::SIGNED_INTEGER;
    else if (tag == 3 && bits == 32)
        info.sampleType = cAudioDecoder::FLOATING_POINT;
    else
        return false;
    // The rate is compared as a 64-bit value first, since the field can hold more than an int.
    if (rate > cAudioDecoder::MAX_SAMPLE_RATE || !validLayout(channels, static_cast<int>(rate)))
        return false;
    const int width = bits / 8;
    // Stereo with 16 bits must have 2 * 2 = 4 bytes a frame. This also rules out a zero
    // blockAlign, by which the data length is divided below.
    if (blockAlign != channels * width)
        return false;

    info.format = cAudioFormatType::WAV_AUDIO_FORMAT;
    info.sampleRate = static_cast<int>(rate);
    info.channels = channels;
    info.bitsPerSample = bits;
    info.bigEndian = false;
    info.frameCount = dataLength / blockAlign; // a partial last frame is left out
    if (info.frameCount <= 0)
        return false;
    convert(bytes + dataAt, info, width, sound);
    return true;
}

// The 80-bit extended float of an AIFF sample rate, rounded; 0 when it is no usable rate.
long long extendedRate(const unsigned char* p)
{
    const int exponent = static_cast<int>(be16(p) & 0x7FFF);
    const bool negative = (p[0] & 0x80) != 0;
    const std::uint64_t mantissa = static_cast<std::uint64_t>(be32(p + 2)) << 32 | be32(p + 6);
    if (negative || exponent == 0x7FFF || mantissa == 0)
        return 0;
    // The mantissa is a 64-bit integer with its leading one explicit, hence the further 63. For
    // 44100 the exponent is 16398 and the mantissa 44100 * 2^48; 16398 - 16383 - 63 = -48, which
    // gives 44100 back.
    const double value = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
    if (!std::isfinite(value) || value > cAudioDecoder::MAX_SAMPLE_RATE)
        return 0;
    return std::llround(value);
}

bool decodeAiff(const unsigned char* bytes, long long size, cAudioDecoder::sSoundInfo& info,
                zebPlatform::SoundData& sound)
{
    const bool compressed = hasTag(bytes + 8, "AIFC");
    const long long end = 8 + static_cast<long long>(be32(bytes + 4));
    if (end < 12 || end > size)
        return false;

    const unsigned char* common = nullptr;
    long long commonLength = 0;
    long long soundAt = -1;
    long long soundLength = 0;
    const bool whole = walkChunks(bytes, 12, end, true, [&](const sChunk& chunk) {
        if (hasTag(chunk.tag, "COMM") && common == nullptr) {
            common = bytes + chunk.body;
            commonLength = chunk.length;
        } else if (hasTag(chunk.tag, "SSND") && soundAt < 0) {
            soundAt = chunk.body;
            soundLength = chunk.length;
        }
    });
    // COMM needs 18 bytes for its channel count, frame count, bit depth and rate (2 + 4 + 2 + 10);
    // SSND begins with 8 bytes of its own before any sample.
    if (!whole || common == nullptr || soundAt < 0 || commonLength < 18 || soundLength < 8)
        return false;

    const int channels = static_cast<int>(be16(common));
    const long long frames = be32(common + 2);
    const int bits = static_cast<int>(be16(common + 6));
    const long long rate = extendedRate(common + 8);
    bool bigEndian = true;
    if (compressed) {
        if (commonLength < 22)
            return false;
        if (hasTag(common + 18, "sowt"))
            bigEndian = false;
        else if (!hasTag(common + 18, "NONE"))
            return false;
    }
    if (bits < 1 || bits > 32 || !validLayout(channels, static_cast<int>(rate)))
        return false;

    // 12 bits take (12 + 7) / 8 = 2 bytes. AIFF puts the sample in the high bits of these, so
    // convert() can scale by the full width.
    const int width = (bits + 7) / 8;
    const long long offset = be32(bytes + soundAt);
    const long long available = soundLength - 8 - offset;
    // Here the header states the frame count, and it must fit: with 400 bytes available, 100
    // stereo frames of 16 bits pass and 101, needing 404, are refused.
    if (offset > soundLength - 8 || frames <= 0 || frames * channels * width > available)
        return false; // the samples the header promises are not all there

    info.format = cAudioFormatType::AIFF_AUDIO_FORMAT;
    info.sampleRate = static_cast<int>(rate);
    info.channels = channels;
    info.bitsPerSample = bits;
    info.sampleType = cAudioDecoder::SIGNED_INTEGER;
    info.bigEndian = bigEndian;
    info.frameCount = frames;
    convert(bytes + soundAt + 8 + offset, info, width, sound);
    return true;
}

} // namespace

const cAudioFormatType* cAudioDecoder::detectFormat(const unsigned char* bytes, const long long& size)
{
    // Twelve bytes reach to the end of the second tag; the decoders rely on this when they read
    // the container header.
    if (bytes == nullptr || size < 12)
        return nullptr;
    if (hasTag(bytes, "RIFF") && hasTag(bytes + 8, "WAVE"))
        return cAudioFormatType::WAV_AUDIO_FORMAT;
    if (hasTag(bytes, "FORM") && (hasTag(bytes + 8, "AIFF") || hasTag(bytes + 8, "AIFC")))
        return cAudioFormatType::AIFF_AUDIO_FORMAT;
    return nullptr;
}

bool cAudioDecoder::decode(const unsigned char* bytes, const long long& size, sSoundInfo& info,
                           zebPlatform::SoundData& sound)
{
    info = sSoundInfo();
    sound = zebPlatform::SoundData();
    const cAudioFormatType* format = detectFormat(bytes, size);
    bool decoded = false;
    if (format == cAudioFormatType::WAV_AUDIO_FORMAT)
        decoded = decodeWave(bytes, size, info, sound);
    else if (format == cAudioFormatType::AIFF_AUDIO_FORMAT)
        decoded = decodeAiff(bytes, size, info, sound);
    // A decoder may have filled part of info before it refuses, as decodeWave() does when no whole
    // frame is found, so both are cleared again.
    if (!decoded) {
        info = sSoundInfo();
        sound = zebPlatform::SoundData();
    }
    return decoded;
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cAudioDecoder, ZEB_NO_FACTORY, zebCore::cObject)
