/*
 * Turns a location or a format into a native player. The location route only maps the file
 * extension to a format and passes it to the format route, which does the creating.
 */
#include "Utilities/Sound/cNativeSoundPlayerProducer.h"

#include "Utilities/Sound/cNativeSoundPlayerWaveform.h"

namespace zebUtilities {

cNativeSoundPlayer* cNativeSoundPlayerProducer::createSoundPlayer(const zebIO::cURI& location)
{
    const zebCore::cString extension = location.getPath().getFilename().getExtension();
    const cAudioFormatType* format = nullptr;
    // The whole extension has to match: "WAV" gives WAV_AUDIO_FORMAT, while "aif" leaves the
    // format null, so the call below returns null.
    if (extension.equalsIgnoreCase("wav"))
        format = cAudioFormatType::WAV_AUDIO_FORMAT;
    else if (extension.equalsIgnoreCase("aiff"))
        format = cAudioFormatType::AIFF_AUDIO_FORMAT;
    return createSoundPlayer(format);
}

cNativeSoundPlayer* cNativeSoundPlayerProducer::createSoundPlayer(const cAudioFormatType* format)
{
    if (format == nullptr
        || (format != cAudioFormatType::WAV_AUDIO_FORMAT && format != cAudioFormatType::AIFF_AUDIO_FORMAT))
        return nullptr;
    // Both formats share one player: the decoding follows the bytes.
    return new cNativeSoundPlayerWaveform(format);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cNativeSoundPlayerProducer, ZEB_NO_FACTORY, zebCore::cObject)
