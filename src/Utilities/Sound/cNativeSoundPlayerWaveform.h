#pragma once

#include <memory>

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/tPointer.h"
#include "Platform/SoundOutput.h"
#include "Utilities/Sound/cNativeSoundPlayer.h"

namespace zebUtilities {

// Plays a whole WAV or AIFF file taken from its stream. The first play reads the stream
// into a buffer in one read, decodes it and makes the sound; later plays replay that sound
// without reading the stream again, until setInputStream gives a new stream. The decoding
// follows the bytes, whichever of the two formats the player was made for.
class cNativeSoundPlayerWaveform : public cNativeSoundPlayer
{
public:
    ZEB_DECLARE_CLASS(cNativeSoundPlayerWaveform)

    // Streams that report more bytes than this are not read: a sound is short, and the size
    // comes from outside (an archive entry can claim gigabytes).
    static constexpr long long MAX_SOUND_BYTES = 64LL * 1024 * 1024;

    explicit cNativeSoundPlayerWaveform(const cAudioFormatType* format);
    // Releases the sound without stopping it: a sound that plays goes on to its end.
    ~cNativeSoundPlayerWaveform() override;

    // Stops the sound made from the old stream and forgets it.
    void setInputStream(zebIO::cInputStream* stream) override;
    void play() override;
    void pause() override;
    void stop() override;

    // The bytes last read from the stream; null before the first play that found bytes.
    zebCore::cBuffer<unsigned char>* getBuffer() const { return mBuffer.get(); }
    // Whether a sound has been made (and is kept for the next play).
    bool hasSound() const { return mSound != nullptr; }
    bool isPlaying() const;

private:
    // Reads and decodes the stream; leaves mSound null when that fails.
    void makeSound();

    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mBuffer;
    std::unique_ptr<zebPlatform::SoundVoice> mSound;
};

} // namespace zebUtilities
