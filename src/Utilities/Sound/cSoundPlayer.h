#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "IO/Streams/cInputStream.h"
#include "IO/Locations/cURI.h"
#include "Utilities/Sound/cAudioFormatType.h"
#include "Utilities/Sound/cNativeSoundPlayer.h"

namespace zebUtilities {

// Plays a short sound given as a byte stream: keeps one native player for the sound's
// format, hands it the stream and forwards play, pause and stop to it. A new native player
// is made only when the format changes.
class cSoundPlayer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cSoundPlayer)

    cSoundPlayer();
    explicit cSoundPlayer(const zebIO::cURI& location);
    ~cSoundPlayer() override;

    // Opens the location through the stream producer for its scheme and chooses the native
    // player by its file extension. Nothing changes when no producer serves the scheme.
    void setSource(const zebIO::cURI& location);
    // Hands the stream to the native player of the format (made anew when the held one is
    // for another format). A null format clears the player.
    void setInputStream(zebIO::cInputStream* stream, const cAudioFormatType* format);
    // The native player's stream; null without a native player.
    zebIO::cInputStream* getInputStream() const;

    void play();
    void pause();
    void stop();

    cNativeSoundPlayer* getNativeSoundPlayer() const { return mNativeSoundPlayer.get(); }

private:
    cSoundPlayer(const cSoundPlayer&) = delete;
    cSoundPlayer& operator=(const cSoundPlayer&) = delete;

    zebTypes::tPointer<cNativeSoundPlayer> mNativeSoundPlayer;
};

} // namespace zebUtilities
