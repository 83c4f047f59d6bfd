// The WAV and AIFF decoder of the sound players (the pronunciations' recordings) on arbitrary
// bytes: the format sniffed, then decoded, and the decoded sound's samples walked; and the
// bytes played through a waveform player on the silent output, as a stream shaped by the first
// byte.
#include <cmath>
#include <cstdint>

#include "Core/Objects/cPoolScope.h"
#include "FuzzStreams.h"
#include "Platform/SoundOutput.h"
#include "Utilities/Sound/cAudioDecoder.h"
#include "Utilities/Sound/cAudioFormatType.h"
#include "Utilities/Sound/cSoundPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static zebPlatform::SilentSoundOutput silent;
    zebPlatform::SoundOutput::setShared(&silent);
    zebCore::cPoolScope pool;
    const long long length = static_cast<long long>(size);
    (void)zebUtilities::cAudioDecoder::detectFormat(data, length);
    zebUtilities::cAudioDecoder::sSoundInfo info;
    zebPlatform::SoundData sound;
    if (zebUtilities::cAudioDecoder::decode(data, length, info, sound)) {
        double sum = 0;
        for (float sample : sound.samples)
            sum += std::fabs(sample);
        (void)sum;
        (void)sound.getDuration();
    }
    if (size > 0) {
        zebTypes::tPointer<zebUtilities::cSoundPlayer> player(new zebUtilities::cSoundPlayer());
        const zebUtilities::cAudioFormatType* format = (data[0] & 1) != 0
                                                           ? zebUtilities::cAudioFormatType::WAV_AUDIO_FORMAT.get()
                                                           : zebUtilities::cAudioFormatType::AIFF_AUDIO_FORMAT.get();
        player->setInputStream(fuzzStreams::shaped(data[0], data + 1, size - 1), format);
        player->play();
        player->stop();
    }
    return 0;
}
