#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUtilities {

// The sound file formats that can be played.
class cAudioFormatType : public zebCore::cEnumeration<cAudioFormatType>
{
public:
    ZEB_DECLARE_CLASS(cAudioFormatType)

    static tConstant WAV_AUDIO_FORMAT;
    static tConstant AIFF_AUDIO_FORMAT;

private:
    explicit cAudioFormatType(const zebCore::cStringBase& name);
};

} // namespace zebUtilities
