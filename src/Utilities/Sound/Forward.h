#pragma once

// Forward declarations of the classes in Utilities/Sound.

namespace zebUtilities {
class cAudioDecoder;
class cAudioFormatType;
class cNativeSoundPlayer;
class cNativeSoundPlayerProducer;
class cNativeSoundPlayerWaveform;
class cSoundPlayer;
} // namespace zebUtilities
