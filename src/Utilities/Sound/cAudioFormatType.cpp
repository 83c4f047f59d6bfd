#include "Utilities/Sound/cAudioFormatType.h"

namespace zebUtilities {

cAudioFormatType::cAudioFormatType(const zebCore::cStringBase& name)
    : cEnumeration(name)
{
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cAudioFormatType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUtilities::cAudioFormatType>)
// Reached through these pointers and getValues only: the constants are not fields of the class.
zebUtilities::cAudioFormatType::tConstant zebUtilities::cAudioFormatType::WAV_AUDIO_FORMAT =
    new zebUtilities::cAudioFormatType("wav");
zebUtilities::cAudioFormatType::tConstant zebUtilities::cAudioFormatType::AIFF_AUDIO_FORMAT =
    new zebUtilities::cAudioFormatType("aiff");
