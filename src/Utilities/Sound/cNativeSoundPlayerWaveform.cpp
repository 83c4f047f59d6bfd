/*
 * Plays a sound from memory: the first play drains the stream into mBuffer, decodes it and keeps
 * the resulting voice in mSound, which later plays reuse. A null mSound means that there is
 * nothing to play yet, so a failed attempt is simply repeated by the next play. A new stream drops
 * the voice and starts this over.
 */
#include "Utilities/Sound/cNativeSoundPlayerWaveform.h"

#include "Utilities/Sound/cAudioDecoder.h"

namespace zebUtilities {

cNativeSoundPlayerWaveform::cNativeSoundPlayerWaveform(const cAudioFormatType* format)
    : cNativeSoundPlayer(format)
{
}

cNativeSoundPlayerWaveform::~cNativeSoundPlayerWaveform() = default;

void cNativeSoundPlayerWaveform::setInputStream(zebIO::cInputStream* stream)
{
    cNativeSoundPlayer::setInputStream(stream);
    // Letting go of the voice would not silence it, so it is stopped first. This happens even when
    // the same stream is set again.
    if (mSound) {
        stop();
        mSound.reset();
    }
}

void cNativeSoundPlayerWaveform::makeSound()
{
    zebIO::cInputStream* stream = getInputStream();
    if (stream == nullptr)
        return;
    const long long count = stream->available();
    // The upper limit, 67108864 bytes, also keeps the cast to int below from losing anything.
    if (count <= 0 || count > MAX_SOUND_BYTES)
        return;
    const int size = static_cast<int>(count);
    if (!mBuffer)
        mBuffer = new zebCore::cBuffer<unsigned char>(size);
    else
        mBuffer->setSize(size);
    if (mBuffer->getSize() != size || mBuffer->getData() == nullptr)
        return; // no memory for it
    // One read of the whole sound; a short read plays nothing, and the next play tries
    // again with what the stream then reports.
    if (stream->read(mBuffer->getData(), size) != size)
        return;

    auto sound = std::make_shared<zebPlatform::SoundData>();
    cAudioDecoder::sSoundInfo info;
    if (!cAudioDecoder::decode(mBuffer->getData(), size, info, *sound))
        return;
    mSound = zebPlatform::SoundOutput::getShared().createVoice(std::move(sound));
}

void cNativeSoundPlayerWaveform::play()
{
    if (!mSound)
        makeSound();
    // Tested again because makeSound may have failed; a sound that is already playing is not
    // restarted.
    if (mSound && !mSound->isPlaying())
        mSound->play();
}

void cNativeSoundPlayerWaveform::pause()
{
    if (mBuffer && isPlaying())
        mSound->pause();
}

void cNativeSoundPlayerWaveform::stop()
{
    if (mBuffer && isPlaying())
        mSound->stop();
}

bool cNativeSoundPlayerWaveform::isPlaying() const
{
    return mSound && mSound->isPlaying();
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cNativeSoundPlayerWaveform, ZEB_NO_FACTORY, zebUtilities::cNativeSoundPlayer)
