#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/Zip/cZipFile.h"
#include "UI/Component/cMouseEvent.h"
#include "Utilities/Actions/cActionEvent.h"
#include "Utilities/Sound/cSoundPlayer.h"

namespace Pelorin {

// Speaks the name of the structure selected in a structure view when its Play button is
// pressed: the recording "<structure id>.wav" of the bundle's pronunciation archive
// "English.zip", played through the sound output. A request that finds nothing to play sounds
// the system alert. The application keeps one from start-up to the end. Main thread only.
class cPronunciation : public zebUI::cActionEventListener, public zebUI::cMouseEventListener, public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cPronunciation)

    // Listens for the three Play commands.
    cPronunciation();
    ~cPronunciation() override;

    zebUtilities::cSoundPlayer* getSoundPlayer() const { return mSoundPlayer.get(); }
    // The entry loaded now ("" when none).
    const zebCore::cString& getCurrentSoundName() const { return *mCurrentSoundName; }
    zebIO::cZipFile* getArchive() const { return mArchive.get(); }

    void actionPerformed(const zebUI::cActionEvent* event) override;
    void mouseEventOccurred(zebUI::cMouseEvent* event) override;

    // Loads (once per structure) and starts the recording of a structure id; false when there
    // is nothing to play.
    bool play(const int& id);

private:
    cPronunciation(const cPronunciation&) = delete;
    cPronunciation& operator=(const cPronunciation&) = delete;

    // The archive of the bundle; null while there is none to read.
    zebIO::cZipFile* openArchive();
    void forgetSound();

    zebTypes::tPointer<zebUtilities::cSoundPlayer> mSoundPlayer;
    zebTypes::tPointer<zebCore::cString> mCurrentSoundName;
    zebTypes::tPointer<zebIO::cZipFile> mArchive;
};

} // namespace Pelorin
