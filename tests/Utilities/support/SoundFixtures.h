#pragma once

// WAV and AIFF files made byte by byte for the sound tests.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace soundfixtures {

// The sample values every fixture carries, frame after frame and channel after channel;
// each one is exact in every sample width used here.
inline float sampleValue(long long index)
{
    static const float values[] = {0.0f, 0.5f, -0.5f, -1.0f, 0.25f};
    return values[index % 5];
}

class Bytes
{
public:
    std::vector<unsigned char> data;

    void u8(unsigned v) { data.push_back(static_cast<unsigned char>(v)); }
    void le16(unsigned v) { u8(v & 0xFF), u8(v >> 8 & 0xFF); }
    void le32(std::uint32_t v) { le16(v & 0xFFFF), le16(v >> 16); }
    void be16(unsigned v) { u8(v >> 8 & 0xFF), u8(v & 0xFF); }
    void be32(std::uint32_t v) { be16(v >> 16), be16(v & 0xFFFF); }
    void tag(const char* t)
    {
        for (int i = 0; i < 4; ++i)
            u8(static_cast<unsigned char>(t[i]));
    }
    std::size_t size() const { return data.size(); }
    void setLe32(std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            data[at + i] = static_cast<unsigned char>(v >> (8 * i));
    }
    void setBe32(std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            data[at + i] = static_cast<unsigned char>(v >> (8 * (3 - i)));
    }
};

// A signed integer sample of `width` bytes for value, left-justified.
inline std::int64_t integerOf(float value, int width)
{
    const std::int64_t full = std::int64_t(1) << (width * 8 - 1);
    std::int64_t v = static_cast<std::int64_t>(std::llround(static_cast<double>(value) * static_cast<double>(full)));
    return v >= full ? full - 1 : v;
}

inline void putSample(Bytes& out, float value, int width, bool bigEndian, bool isUnsigned, bool isFloat)
{
    std::uint32_t raw;
    if (isFloat) {
        std::memcpy(&raw, &value, 4);
    } else {
        std::int64_t v = integerOf(value, width);
        if (isUnsigned)
            v += std::int64_t(1) << (width * 8 - 1);
        raw = static_cast<std::uint32_t>(v);
    }
    for (int i = 0; i < width; ++i) {
        const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
        out.u8(raw >> shift & 0xFF);
    }
}

struct WaveOptions
{
    int formatTag = 1; // 1 integer, 3 float
    int channels = 1;
    int sampleRate = 8000;
    int bits = 16;
    int frames = 10;
    bool extensible = false;
};

// A RIFF WAVE file: "fmt " chunk, then "data" with frames of the sample values.
inline Bytes wave(const WaveOptions& o)
{
    const int width = o.bits / 8;
    Bytes b;
    b.tag("RIFF");
    b.le32(0); // patched below
    b.tag("WAVE");
    b.tag("fmt ");
    b.le32(o.extensible ? 40 : 16);
    b.le16(o.extensible ? 0xFFFE : o.formatTag);
    b.le16(o.channels);
    b.le32(o.sampleRate);
    b.le32(o.sampleRate * o.channels * width);
    b.le16(o.channels * width);
    b.le16(o.bits);
    if (o.extensible) {
        b.le16(22);
        b.le16(o.bits);
        b.le32(0);
        static const unsigned char tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                               0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        b.le16(o.formatTag);
        for (unsigned char t : tail)
            b.u8(t);
    }
    b.tag("data");
    const long long count = static_cast<long long>(o.frames) * o.channels;
    b.le32(static_cast<std::uint32_t>(count * width));
    for (long long i = 0; i < count; ++i)
        putSample(b, sampleValue(i), width, false, o.bits == 8, o.formatTag == 3);
    if (b.size() % 2 != 0)
        b.u8(0);
    b.setLe32(4, static_cast<std::uint32_t>(b.size() - 8));
    return b;
}

// The 80-bit extended float of an integer rate.
inline void extended(Bytes& b, double rate)
{
    int exponent = 0;
    const double mantissa = std::frexp(rate, &exponent); // rate = mantissa * 2^exponent
    const std::uint64_t bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 64));
    b.be16(static_cast<unsigned>(exponent - 1 + 16383));
    b.be32(static_cast<std::uint32_t>(bits >> 32));
    b.be32(static_cast<std::uint32_t>(bits & 0xFFFFFFFF));
}

struct AiffOptions
{
    int channels = 1;
    int sampleRate = 22050;
    int bits = 16;
    int frames = 10;
    const char* compression = nullptr; // AIFF-C with this type when set
    int soundOffset = 0;               // bytes before the samples in "SSND"
};

// A FORM AIFF (or AIFC) file: "COMM", then "SSND" with frames of the sample values.
inline Bytes aiff(const AiffOptions& o)
{
    const int width = (o.bits + 7) / 8;
    const bool aifc = o.compression != nullptr;
    const bool little = aifc && std::strcmp(o.compression, "sowt") == 0;
    Bytes b;
    b.tag("FORM");
    b.be32(0);
    b.tag(aifc ? "AIFC" : "AIFF");
    if (aifc) {
        b.tag("FVER");
        b.be32(4);
        b.be32(0xA2805140);
    }
    b.tag("COMM");
    b.be32(aifc ? 24 : 18);
    b.be16(o.channels);
    b.be32(o.frames);
    b.be16(o.bits);
    extended(b, o.sampleRate);
    if (aifc) {
        b.tag(o.compression);
        b.u8(0); // empty name, padded
        b.u8(0);
    }
    b.tag("SSND");
    const long long count = static_cast<long long>(o.frames) * o.channels;
    b.be32(static_cast<std::uint32_t>(8 + o.soundOffset + count * width));
    b.be32(o.soundOffset);
    b.be32(0);
    for (int i = 0; i < o.soundOffset; ++i)
        b.u8(0xEE);
    for (long long i = 0; i < count; ++i)
        putSample(b, sampleValue(i), width, !little, false, false);
    if (b.size() % 2 != 0)
        b.u8(0);
    b.setBe32(4, static_cast<std::uint32_t>(b.size() - 8));
    return b;
}

} // namespace soundfixtures
