/*
 * Puts one replaceable native player behind a simple play, pause and stop. A source is set either
 * from a location, which supplies both stream and format, or from a stream with its format.
 * Without a native player the controls do nothing and the stream reads as null.
 */
#include "Utilities/Sound/cSoundPlayer.h"

#include "IO/Producers/cInputStreamProducerFactory.h"
#include "Utilities/Sound/cNativeSoundPlayerProducer.h"

namespace zebUtilities {

cSoundPlayer::cSoundPlayer() = default;

cSoundPlayer::cSoundPlayer(const zebIO::cURI& location)
{
    setSource(location);
}

cSoundPlayer::~cSoundPlayer() = default;

void cSoundPlayer::setSource(const zebIO::cURI& location)
{
    zebIO::cInputStreamProducer* producer = nullptr;
    if (!zebIO::cInputStreamProducerFactory::createInputStreamProducer(location, producer) || producer == nullptr)
        return;
    zebIO::cInputStream* stream = producer->openInputStream(location);
    // Unlike setInputStream, this makes a new player even when the format stays the same. An
    // extension that is not supported leaves no player, and the stream just opened goes unused.
    mNativeSoundPlayer = cNativeSoundPlayerProducer::createSoundPlayer(location);
    if (mNativeSoundPlayer)
        mNativeSoundPlayer->setInputStream(stream);
}

void cSoundPlayer::setInputStream(zebIO::cInputStream* stream, const cAudioFormatType* format)
{
    // Formats are compared by pointer, as each is one shared constant. A held player never has a
    // null format, so a null format falls through to the producer, whose null result clears the
    // player.
    if (mNativeSoundPlayer && mNativeSoundPlayer->getFormat() == format) {
        mNativeSoundPlayer->setInputStream(stream);
        return;
    }
    mNativeSoundPlayer = cNativeSoundPlayerProducer::createSoundPlayer(format);
    if (mNativeSoundPlayer)
        mNativeSoundPlayer->setInputStream(stream);
}

zebIO::cInputStream* cSoundPlayer::getInputStream() const
{
    return mNativeSoundPlayer ? mNativeSoundPlayer->getInputStream() : nullptr;
}

void cSoundPlayer::play()
{
    if (mNativeSoundPlayer)
        mNativeSoundPlayer->play();
}

void cSoundPlayer::pause()
{
    if (mNativeSoundPlayer)
        mNativeSoundPlayer->pause();
}

void cSoundPlayer::stop()
{
    if (mNativeSoundPlayer)
        mNativeSoundPlayer->stop();
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cSoundPlayer, ZEB_FACTORY(zebUtilities::cSoundPlayer), zebCore::cObject)
