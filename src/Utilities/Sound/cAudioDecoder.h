#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Platform/SoundOutput.h"
#include "Utilities/Sound/cAudioFormatType.h"

namespace zebUtilities {

// Reads whole WAV and AIFF files into samples for the sound output.
//
// WAV: RIFF files with integer samples of 8 (unsigned), 16, 24 or 32 bits or 32-bit floats,
// also in the extensible layout. AIFF: big-endian integer samples of 1 to 32 bits; AIFF-C
// with the compression types "NONE" and "sowt" (little-endian). Any channel count from 1 to
// MAX_CHANNELS.
//
// The bytes come from outside, so every length is checked against the data: a chunk that
// runs past its container or the end of the data, or sample data shorter than the header
// says, makes the file undecodable. Nothing is read outside the bytes given.
class cAudioDecoder : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cAudioDecoder)

    static constexpr int MAX_CHANNELS = 32;
    static constexpr int MIN_SAMPLE_RATE = 1000;
    static constexpr int MAX_SAMPLE_RATE = 768000;

    enum eSampleType
    {
        UNSIGNED_INTEGER,
        SIGNED_INTEGER,
        FLOATING_POINT,
    };

    // What a file holds, as its header describes it.
    struct sSoundInfo
    {
        const cAudioFormatType* format = nullptr;
        int sampleRate = 0;
        int channels = 0;
        int bitsPerSample = 0;
        eSampleType sampleType = SIGNED_INTEGER;
        bool bigEndian = false;
        long long frameCount = 0;
    };

    // The format the bytes start like (WAV or AIFF/AIFF-C); null for anything else.
    static const cAudioFormatType* detectFormat(const unsigned char* bytes, const long long& size);

    // Decodes the file into info and sound (samples interleaved, in [-1, 1]). False, with
    // both left empty, for a file of another format, an unsupported sample layout, a
    // length that does not fit the data, or a sound without frames.
    static bool decode(const unsigned char* bytes, const long long& size, sSoundInfo& info,
                       zebPlatform::SoundData& sound);
};

} // namespace zebUtilities
