#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "IO/Locations/cURI.h"
#include "Utilities/Sound/cAudioFormatType.h"
#include "Utilities/Sound/cNativeSoundPlayer.h"

namespace zebUtilities {

// Makes native sound players by location or by format.
class cNativeSoundPlayerProducer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeSoundPlayerProducer)

    // By the extension of the file name at the end of the location's path: "wav" and "aiff",
    // ignoring case; null for any other extension.
    static cNativeSoundPlayer* createSoundPlayer(const zebIO::cURI& location);
    // A new player (left to the current pool) for WAV_AUDIO_FORMAT or AIFF_AUDIO_FORMAT;
    // null for a null or another format.
    static cNativeSoundPlayer* createSoundPlayer(const cAudioFormatType* format);
};

} // namespace zebUtilities
