/*
 * Feeds the decoder WAV and AIFF files built in memory and checks the reported properties and the
 * float samples. Well-formed layouts must give back the fixture's sample values; cut or wrongly
 * edited files must be refused, with nothing filled in. Randomly damaged files may decode, but
 * then the channel count, frame count and samples have to agree with each other. The local
 * decode() helper bundles the decoder's return value and both outputs so that a test can check
 * them together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "Utilities/Sound/cAudioDecoder.h"
#include "Utilities/support/SoundFixtures.h"

using namespace zebUtilities;
using soundfixtures::Bytes;

namespace {

// Result and outputs of one decoder call. The outputs start default-made, so after a refusal they
// show whether the decoder left something behind.
struct sDecoded
{
    bool ok;
    cAudioDecoder::sSoundInfo info;
    zebPlatform::SoundData sound;
};

// A negative size stands for the full length of the bytes; any other value is passed on unchanged.
sDecoded decode(const Bytes& bytes, long long size = -1)
{
    sDecoded result;
    result.ok = cAudioDecoder::decode(bytes.data.data(), size < 0 ? static_cast<long long>(bytes.size()) : size,
                                      result.info, result.sound);
    return result;
}

void expectSamples(const zebPlatform::SoundData& sound, long long frames, int channels)
{
    // The count is checked first, so the loop cannot pass on too few samples. A failed ASSERT
    // leaves only this helper, not the calling test.
    ASSERT_EQ(static_cast<long long>(sound.samples.size()), frames * channels);
    // The index runs over all channels together: 2 frames of 2 channels are compared with
    // sampleValue(0) to sampleValue(3). The same expected values serve every bit depth.
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        ASSERT_FLOAT_EQ(sound.samples[i], soundfixtures::sampleValue(static_cast<long long>(i))) << "sample " << i;
}

struct sWaveCase
{
    const char* name;
    soundfixtures::WaveOptions options;
    cAudioDecoder::eSampleType type;
};

} // namespace

TEST(AudioDecoderTest, DecodesEveryWaveLayout)
{
    // The options are format code, channels, sample rate, bits, frames and the extensible flag. In
    // "16-bit stereo", 7 frames of 2 channels must give 14 samples. Code 1 goes with the integer
    // types and 3 with float, also where the extensible header is used.
    const sWaveCase cases[] = {
        {"8-bit mono", {1, 1, 8000, 8, 11, false}, cAudioDecoder::UNSIGNED_INTEGER},
        {"16-bit stereo", {1, 2, 44100, 16, 7, false}, cAudioDecoder::SIGNED_INTEGER},
        {"24-bit mono", {1, 1, 48000, 24, 5, false}, cAudioDecoder::SIGNED_INTEGER},
        {"32-bit stereo", {1, 2, 96000, 32, 9, false}, cAudioDecoder::SIGNED_INTEGER},
        {"float stereo", {3, 2, 44100, 32, 6, false}, cAudioDecoder::FLOATING_POINT},
        {"extensible 16-bit, 6 channels", {1, 6, 48000, 16, 4, true}, cAudioDecoder::SIGNED_INTEGER},
        {"extensible float mono", {3, 1, 32000, 32, 3, true}, cAudioDecoder::FLOATING_POINT},
    };
    for (const sWaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const sDecoded d = decode(soundfixtures::wave(c.options));
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.info.format, cAudioFormatType::WAV_AUDIO_FORMAT);
        EXPECT_EQ(d.info.sampleRate, c.options.sampleRate);
        EXPECT_EQ(d.info.channels, c.options.channels);
        EXPECT_EQ(d.info.bitsPerSample, c.options.bits);
        EXPECT_EQ(d.info.sampleType, c.type);
        // RIFF files store their samples with the low byte first.
        EXPECT_FALSE(d.info.bigEndian);
        EXPECT_EQ(d.info.frameCount, c.options.frames);
        EXPECT_EQ(d.sound.sampleRate, c.options.sampleRate);
        EXPECT_EQ(d.sound.channels, c.options.channels);
        EXPECT_EQ(d.sound.getFrameCount(), c.options.frames);
        expectSamples(d.sound, c.options.frames, c.options.channels);
    }
}

TEST(AudioDecoderTest, DecodesEveryAiffLayout)
{
    struct sCase
    {
        const char* name;
        soundfixtures::AiffOptions options;
        bool bigEndian;
    };
    // The options are channels, sample rate, bits, frames, compression type and offset of the
    // sound data. A null type makes a plain AIFF, a given one an AIFF-C. Samples have the high
    // byte first except with "sowt", which swaps them, so that case alone expects false.
    const sCase cases[] = {
        {"16-bit mono", {1, 22050, 16, 10, nullptr, 0}, true},
        {"8-bit stereo", {2, 11025, 8, 7, nullptr, 0}, true},
        {"12-bit mono in two bytes", {1, 8000, 12, 5, nullptr, 0}, true},
        {"24-bit stereo", {2, 48000, 24, 3, nullptr, 0}, true},
        {"32-bit mono", {1, 44100, 32, 4, nullptr, 0}, true},
        {"sound data after an offset", {2, 44100, 16, 6, nullptr, 6}, true},
        {"AIFF-C NONE", {2, 44100, 16, 5, "NONE", 0}, true},
        {"AIFF-C sowt", {2, 44100, 16, 5, "sowt", 0}, false},
        {"non-power-of-two rate", {1, 22254, 16, 3, nullptr, 0}, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        const sDecoded d = decode(soundfixtures::aiff(c.options));
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.info.format, cAudioFormatType::AIFF_AUDIO_FORMAT);
        // AIFF stores the rate as an 80-bit floating-point number, and it must come back as the
        // exact integer.
        EXPECT_EQ(d.info.sampleRate, c.options.sampleRate);
        EXPECT_EQ(d.info.channels, c.options.channels);
        // Reports the bits that count, not the storage size: 12-bit samples fill two bytes each
        // but still give 12.
        EXPECT_EQ(d.info.bitsPerSample, c.options.bits);
        EXPECT_EQ(d.info.sampleType, cAudioDecoder::SIGNED_INTEGER);
        EXPECT_EQ(d.info.bigEndian, c.bigEndian);
        EXPECT_EQ(d.info.frameCount, c.options.frames);
        expectSamples(d.sound, c.options.frames, c.options.channels);
    }
}

TEST(AudioDecoderTest, SkipsUnknownChunksAndLeavesOutAPartialLastFrame)
{
    // An odd-sized "LIST" chunk (with its pad byte) before "fmt ", and a data chunk that
    // ends in the middle of a frame.
    Bytes b;
    b.tag("RIFF");
    // Placeholder; the real length is set once all chunks are in place.
    b.le32(0);
    b.tag("WAVE");
    b.tag("LIST");
    // The chunk length leaves out the pad byte, so 3 is followed by 4 bytes. A reader that trusts
    // the 3 alone would look for the next chunk one byte too early.
    b.le32(3);
    b.u8('a'), b.u8('b'), b.u8('c'), b.u8(0);
    const Bytes plain = soundfixtures::wave({1, 2, 8000, 16, 3, false});
    // Skips the 12 bytes of "RIFF", length and "WAVE", which were written by hand above.
    b.data.insert(b.data.end(), plain.data.begin() + 12, plain.data.end());
    // Counted back from the end: 3 frames of 2 channels with 2 bytes are 12 bytes of samples, and
    // the 4-byte length field lies right before them.
    const std::size_t dataLengthAt = b.size() - 3 * 2 * 2 - 4;
    b.setLe32(dataLengthAt, 3 * 2 * 2 - 1); // 11 bytes: two whole frames and a piece
    b.u8(0);                                // keeps the container length even
    // Comes after the last byte is added. The container length leaves out the 8 bytes of its own
    // tag and length field.
    b.setLe32(4, static_cast<std::uint32_t>(b.size() - 8));
    const sDecoded d = decode(b);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.info.frameCount, 2);
    expectSamples(d.sound, 2, 2);
}

TEST(AudioDecoderTest, DetectsTheFormatByItsMagic)
{
    // The temporary file lives until the end of the statement, so its pointer is valid for the
    // whole call.
    EXPECT_EQ(cAudioDecoder::detectFormat(soundfixtures::wave({}).data.data(), 44), cAudioFormatType::WAV_AUDIO_FORMAT);
    EXPECT_EQ(cAudioDecoder::detectFormat(soundfixtures::aiff({}).data.data(), 44), cAudioFormatType::AIFF_AUDIO_FORMAT);
    EXPECT_EQ(cAudioDecoder::detectFormat(soundfixtures::aiff({1, 8000, 16, 3, "NONE", 0}).data.data(), 44),
              cAudioFormatType::AIFF_AUDIO_FORMAT);
    // Long enough to be examined, but the start of an MP3 tag is none of the known formats.
    const unsigned char id3[12] = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(cAudioDecoder::detectFormat(id3, 12), nullptr);
    EXPECT_EQ(cAudioDecoder::detectFormat(nullptr, 100), nullptr);
    // One byte short of the 12 that hold the tag, the length and the "WAVE" kind.
    EXPECT_EQ(cAudioDecoder::detectFormat(soundfixtures::wave({}).data.data(), 11), nullptr);
}

TEST(AudioDecoderTest, RefusesFilesThatDoNotDecode)
{
    using Edit = std::function<void(Bytes&)>;
    struct sCase
    {
        const char* name;
        Bytes base;
        Edit edit;
    };
    // These decode as they stand, so each refusal comes from its edit. The WAV has 10 frames of 4
    // bytes, which makes 40 bytes of samples after a 44-byte header.
    const Bytes wav = soundfixtures::wave({1, 2, 8000, 16, 10, false});
    const Bytes aif = soundfixtures::aiff({2, 8000, 16, 10, nullptr, 0});
    const Bytes aifc = soundfixtures::aiff({2, 8000, 16, 10, "NONE", 0});
    // Offsets in the fixtures: WAV "fmt " body at 20, data length at 40; AIFF "COMM" body
    // at 20, "SSND" length at 42; AIFF-C "COMM" body at 32.
    const auto shrinkTo = [](std::size_t n) { return [n](Bytes& b) { b.data.resize(n); }; };
    // Where one limit is meant, related fields are kept in step: 33 channels come with a block
    // size of 33 * 2 = 66, and 64-bit float with 2 * 8 = 16, so the block size check cannot be
    // what refuses them. Container lengths set to the full size claim 8 bytes too many. A RIFF
    // length of 4 covers just the "WAVE" tag. With 11 frames declared for 10 stored, the AIFF case
    // is off by a single frame.
    const sCase cases[] = {
        {"empty", Bytes{}, [](Bytes&) {}},
        {"not a sound", wav, [](Bytes& b) { std::memcpy(b.data.data(), "RIFX", 4); }},
        {"RIFF of another kind", wav, [](Bytes& b) { std::memcpy(b.data.data() + 8, "AVI ", 4); }},
        {"truncated WAV", wav, [](Bytes& b) { b.data.resize(b.size() - 10); }},
        {"WAV header only", wav, shrinkTo(44)},
        {"RIFF length beyond the data", wav, [](Bytes& b) { b.setLe32(4, static_cast<std::uint32_t>(b.size())); }},
        {"RIFF length too small for its chunks", wav, [](Bytes& b) { b.setLe32(4, 4); }},
        {"data length beyond the container", wav, [](Bytes& b) { b.setLe32(40, 1000); }},
        {"data length of 4 GiB", wav, [](Bytes& b) { b.setLe32(40, 0xFFFFFFFF); }},
        {"fmt length beyond the container", wav, [](Bytes& b) { b.setLe32(16, 0xFFFFFFF0); }},
        {"no frames", wav, [](Bytes& b) { b.setLe32(40, 0); }},
        {"fmt too short", wav, [](Bytes& b) { b.setLe32(16, 14); }},
        {"no fmt chunk", wav, [](Bytes& b) { std::memcpy(b.data.data() + 12, "junk", 4); }},
        {"no data chunk", wav, [](Bytes& b) { std::memcpy(b.data.data() + 36, "junk", 4); }},
        {"compressed samples", wav, [](Bytes& b) { b.data[20] = 2; }},
        {"12-bit integer WAV", wav, [](Bytes& b) { b.data[34] = 12; }},
        {"64-bit float WAV", wav, [](Bytes& b) { b.data[20] = 3, b.data[34] = 64, b.data[32] = 16; }},
        {"no channels", wav, [](Bytes& b) { b.data[22] = 0; }},
        {"too many channels", wav, [](Bytes& b) { b.data[22] = 33, b.data[32] = 66; }},
        {"no sample rate", wav, [](Bytes& b) { b.setLe32(24, 0); }},
        {"absurd sample rate", wav, [](Bytes& b) { b.setLe32(24, 0xFFFFFFFF); }},
        {"block size that does not fit the samples", wav, [](Bytes& b) { b.data[32] = 3; }},
        {"extensible with a foreign sub-format", soundfixtures::wave({1, 2, 8000, 16, 4, true}),
         [](Bytes& b) { b.data[50] ^= 0xFF; }},
        {"truncated AIFF", aif, [](Bytes& b) { b.data.resize(b.size() - 3); }},
        {"FORM length beyond the data", aif, [](Bytes& b) { b.setBe32(4, static_cast<std::uint32_t>(b.size())); }},
        {"more frames than samples", aif, [](Bytes& b) { b.setBe32(22, 11); }},
        {"4 G frames", aif, [](Bytes& b) { b.setBe32(22, 0xFFFFFFFF); }},
        {"AIFF without frames", aif, [](Bytes& b) { b.setBe32(22, 0); }},
        {"COMM too short", aif, [](Bytes& b) { b.setBe32(16, 16); }},
        {"SSND offset beyond the chunk", aif, [](Bytes& b) { b.setBe32(46, 0x7FFFFFFF); }},
        {"SSND length beyond the container", aif, [](Bytes& b) { b.setBe32(42, 0xFFFFFFFF); }},
        {"no sample size", aif, [](Bytes& b) { b.data[27] = 0; }},
        {"33-bit samples", aif, [](Bytes& b) { b.data[27] = 33; }},
        {"infinite sample rate", aif, [](Bytes& b) { b.data[28] = 0x7F, b.data[29] = 0xFF; }},
        {"negative sample rate", aif, [](Bytes& b) { b.data[28] |= 0x80; }},
        {"AIFF-C with another compression", aifc, [](Bytes& b) { std::memcpy(b.data.data() + 50, "ima4", 4); }},
        {"AIFF-C without a compression type", aifc, [](Bytes& b) { b.setBe32(28, 18); }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit works on a copy, because the base files are shared by many cases.
        Bytes bytes = c.base;
        c.edit(bytes);
        const sDecoded d = decode(bytes);
        EXPECT_FALSE(d.ok);
        // A refusal gives no partial result: format, frame count, samples and channels stay empty
        // or 0.
        EXPECT_EQ(d.info.format, nullptr);
        EXPECT_EQ(d.info.frameCount, 0);
        EXPECT_TRUE(d.sound.samples.empty());
        EXPECT_EQ(d.sound.channels, 0);
    }
}

TEST(AudioDecoderTest, EveryShortenedFileIsRefused)
{
    // One file each for plain WAV, extensible float, AIFF with an offset and AIFF-C. A file
    // missing only its last byte must be refused as well.
    const Bytes files[] = {soundfixtures::wave({1, 2, 8000, 16, 5, false}),
                           soundfixtures::wave({3, 1, 8000, 32, 3, true}),
                           soundfixtures::aiff({2, 8000, 24, 5, nullptr, 2}),
                           soundfixtures::aiff({1, 8000, 16, 4, "sowt", 0})};
    for (const Bytes& file : files) {
        // The uncut file has to decode, or the refusals below would prove nothing.
        ASSERT_TRUE(decode(file).ok);
        // Exact-size copies, so that a read past the end is a read outside the allocation.
        for (std::size_t length = 0; length < file.size(); ++length) {
            Bytes cut;
            cut.data.assign(file.data.begin(), file.data.begin() + static_cast<long>(length));
            EXPECT_FALSE(decode(cut).ok) << "length " << length;
        }
    }
}

TEST(AudioDecoderTest, DamagedBytesNeverGiveAnInconsistentSound)
{
    const Bytes files[] = {soundfixtures::wave({1, 2, 8000, 16, 20, false}),
                           soundfixtures::wave({1, 3, 8000, 24, 20, true}),
                           soundfixtures::aiff({2, 8000, 16, 20, nullptr, 0}),
                           soundfixtures::aiff({1, 8000, 12, 20, "NONE", 0})};
    // The fixed seed gives the same damage at every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (const Bytes& file : files) {
        for (int round = 0; round < 2000; ++round) {
            Bytes damaged = file;
            // One to four bytes are overwritten. They may hit the same place or write the value
            // already there, so a file can come out unchanged.
            const int hits = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < hits; ++i)
                damaged.data[random() % damaged.size()] = static_cast<unsigned char>(random());
            const sDecoded d = decode(damaged);
            // A refusal is a fine answer here; only sounds that decode are checked further.
            if (!d.ok)
                continue;
            EXPECT_GE(d.info.channels, 1);
            EXPECT_LE(d.info.channels, cAudioDecoder::MAX_CHANNELS);
            EXPECT_GE(d.info.sampleRate, cAudioDecoder::MIN_SAMPLE_RATE);
            EXPECT_GT(d.info.frameCount, 0);
            // Anyone stepping through the samples by frame and channel relies on this product.
            EXPECT_EQ(static_cast<long long>(d.sound.samples.size()), d.info.frameCount * d.info.channels);
            // A NaN fails both comparisons, so this catches it along with values out of range.
            for (float s : d.sound.samples)
                ASSERT_TRUE(s >= -1.0f && s <= 1.0f);
        }
    }
}

// The class can be looked up by its qualified name, but no object can be made through the record;
// the tests call its functions on the class itself.
TEST(AudioDecoderTest, IsARegisteredClassWithoutFactory)
{
    const zebCore::cClass* c = zebCore::cClass::getClassForName("zebUtilities::cAudioDecoder");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isRegistered());
    EXPECT_FALSE(c->isInstantiable());
}
