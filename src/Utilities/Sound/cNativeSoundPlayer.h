#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "IO/Streams/cInputStream.h"
#include "Utilities/Sound/cAudioFormatType.h"

namespace zebUtilities {

// The player of one sound format: holds the format it was made for and the stream of the
// sound to play.
class cNativeSoundPlayer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeSoundPlayer)

    explicit cNativeSoundPlayer(const cAudioFormatType* format);
    ~cNativeSoundPlayer() override;

    // Replaces the stream (the new one retained, the old one released); may be null.
    virtual void setInputStream(zebIO::cInputStream* stream);
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;

    const cAudioFormatType* getFormat() const { return mFormat.get(); }
    zebIO::cInputStream* getInputStream() const { return mInputStream.get(); }

private:
    cNativeSoundPlayer(const cNativeSoundPlayer&) = delete;
    cNativeSoundPlayer& operator=(const cNativeSoundPlayer&) = delete;

    zebTypes::tPointer<const cAudioFormatType> mFormat;
    zebTypes::tPointer<zebIO::cInputStream> mInputStream;
};

} // namespace zebUtilities
