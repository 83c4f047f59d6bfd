/*
 * Keeps the format given at construction and lets the input stream be swapped, leaving the playing
 * itself to derived classes.
 */
#include "Utilities/Sound/cNativeSoundPlayer.h"

namespace zebUtilities {

cNativeSoundPlayer::cNativeSoundPlayer(const cAudioFormatType* format)
    : mFormat(format)
{
}

cNativeSoundPlayer::~cNativeSoundPlayer() = default;

void cNativeSoundPlayer::setInputStream(zebIO::cInputStream* stream)
{
    mInputStream = stream;
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cNativeSoundPlayer, ZEB_NO_FACTORY, zebCore::cObject)
