/*
 * Turns a Play command into a recording. actionPerformed tells from the command which view is
 * meant, reads the id of the structure selected there and hands it to play, which loads the
 * matching archive entry unless it is already loaded and starts it. mCurrentSoundName and the
 * player's input stream together act as a cache of the last recording. A lookup that fails leaves
 * the id at 0, which ends in the alert.
 */
#include "Pelorin/Identification/cPronunciation.h"

#include "Core/Application/cSystem.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Locations/cURI.h"
#include "IO/Zip/cZipFileInputStreamProducer.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Identification/IdentificationActions.h"
#include "Pelorin/Identification/cAnatomicalObjectDatabaseView.h"
#include "Pelorin/Identification/cIndexView.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Utilities/Sound/cAudioFormatType.h"

namespace Pelorin {

namespace {

// actionPerformed recognizes these by the prefix "Play Sound" and by their endings, not by
// comparing with the constants, so a change of text has to be made in both places.
const char* const kStructureIndexCommand = "Play Sound AnatomicalStructureIdentifiableObjectDatabaseView";
const char* const kObjectDatabaseCommand = "Play Sound AnatomicalObjectDatabaseView";
const char* const kSceneStatusCommand = "Play Sound SceneStatusView";

void alert()
{
    zebCore::cSystem::playSystemSound(-1);
}

// The structure id of a chosen side (both sides of a pair give one sound); 0 when it has none.
int structureIdOf(const zebSomadex::cAnatomicalStructureIdentifiableObject* object)
{
    if (object == nullptr || object->getAnatomicalStructureId() == nullptr)
        return 0;
    return object->getAnatomicalStructureId()->get();
}

} // namespace

cPronunciation::cPronunciation()
    : mSoundPlayer(new zebUtilities::cSoundPlayer())
    , mCurrentSoundName(new zebCore::cString())
{
    identificationActions::listenFor(this, {kStructureIndexCommand, kObjectDatabaseCommand, kSceneStatusCommand}, nullptr);
}

cPronunciation::~cPronunciation()
{
    identificationActions::stopListening(this, {kStructureIndexCommand, kObjectDatabaseCommand, kSceneStatusCommand});
}

void cPronunciation::mouseEventOccurred(zebUI::cMouseEvent*)
{
}

void cPronunciation::actionPerformed(const zebUI::cActionEvent* event)
{
    const zebCore::cString* command = event != nullptr ? event->getActionCommand() : nullptr;
    if (command == nullptr || !command->startsWith(zebCore::cStringBase("Play Sound"))) {
        alert();
        return;
    }
    cUIManager* ui =
        zebCore::cObservablePropertyStore::getInstance()->getValueAs<cUIManager>(cObservedObjectType::UI_MANAGER);
    cControlArea* area = ui != nullptr ? ui->getControlArea() : nullptr;
    cIndexView* index = area != nullptr ? area->getIndexView() : nullptr;
    // Stays 0 when a link of the chain above is null or nothing suitable is selected, so the
    // branches need no error handling of their own.
    int id = 0;
    // The endings do not overlap: this command ends in "IdentifiableObjectDatabaseView", which
    // does not match "AnatomicalObjectDatabaseView" below, so the result does not depend on the
    // order of the tests.
    if (command->endsWith(zebCore::cStringBase("AnatomicalStructureIdentifiableObjectDatabaseView"))) {
        if (index != nullptr)
            id = structureIdOf(index->getStructureDatabaseView()->getSelectedIdentifiableObject());
    } else if (command->endsWith(zebCore::cStringBase("AnatomicalObjectDatabaseView"))) {
        cAnatomicalObjectDatabaseView* view = area != nullptr ? area->getVisibleAnatomicalObjectDatabaseView() : nullptr;
        zebSomadex::cAnatomicalObject* object = view != nullptr ? view->getSelectedAnatomicalObject() : nullptr;
        // The selection is typed as a general anatomical object; one that is not a structure keeps
        // id at 0 and gets the alert.
        if (object != nullptr && object->isInstanceOf(zebSomadex::cAnatomicalStructure::ZEB_CLASS)) {
            const auto* structure = dynamic_cast<const zebSomadex::cAnatomicalStructure*>(object);
            id = structure != nullptr && structure->getId() != nullptr ? structure->getId()->get() : 0;
        }
    } else if (command->endsWith(zebCore::cStringBase("SceneStatusView"))) {
        cSceneStatusView* view = index != nullptr ? index->getShownSceneStatusView() : nullptr;
        if (view != nullptr)
            id = structureIdOf(view->getSelectedIdentifiableObject());
    }
    // No view, no selection, no structure or no id above 0: nothing to say.
    if (id <= 0 || !play(id))
        alert();
}

// Searches the resources directory first, then the bundle directory, and keeps the first readable
// archive in mArchive for later calls. A failed search is not remembered, so the next request that
// needs the archive searches again.
zebIO::cZipFile* cPronunciation::openArchive()
{
    if (mArchive)
        return mArchive.get();
    // The bundle's own archive only: a file of that name in the launch folder is never read.
    for (const zebIO::cSystemLocationType* type : {zebIO::cSystemLocationType::APPLICATION_BUNDLE_RESOURCES_DIRECTORY.get(),
                                                   zebIO::cSystemLocationType::APPLICATION_BUNDLE_DIRECTORY.get()}) {
        zebTypes::tPointer<zebIO::cUNCPath> folder(zebIO::cSystemLocation::getPath(type));
        if (!folder)
            continue;
        const zebIO::cFile file(*folder + zebCore::cStringBase("English.zip"));
        if (file.exists() && file.isReadable()) {
            mArchive = new zebIO::cZipFile(file);
            return mArchive.get();
        }
    }
    return nullptr;
}

// Clears the name and the stream together: the empty name makes the next play() go to the archive
// even for the same id, and the null stream makes the current one return false.
void cPronunciation::forgetSound()
{
    mCurrentSoundName->set(zebCore::cStringBase(""));
    mSoundPlayer->setInputStream(nullptr, nullptr);
}

bool cPronunciation::play(const int& id)
{
    if (id == 0)
        return false;
    // Id 12 gives "12.wav". Asked for again while loaded, it skips the archive and plays from the
    // stream the player already has; id 15 after it replaces both the name and the stream.
    const zebCore::cString entry = zebCore::cString(id) + ".wav";
    if (mCurrentSoundName->isEmpty() || !mCurrentSoundName->equals(entry)) {
        if (zebIO::cZipFile* archive = openArchive()) {
            zebTypes::tPointer<zebIO::cZipFileInputStreamProducer> producer(archive->createInputStreamProducer());
            const zebIO::cURI name(entry);
            if (producer->exists(name)) {
                mCurrentSoundName->set(entry);
                mSoundPlayer->setInputStream(zebTypes::tPointer<zebIO::cInputStream>(producer->openInputStream(name)).get(),
                                             zebUtilities::cAudioFormatType::WAV_AUDIO_FORMAT.get());
            } else {
                forgetSound();
            }
        } else {
            forgetSound();
        }
    }
    // After forgetSound() the stream is null, so the recording of an earlier structure is not
    // played in place of a missing one.
    if (mSoundPlayer->getInputStream() == nullptr)
        return false;
    mSoundPlayer->play();
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPronunciation, ZEB_FACTORY(Pelorin::cPronunciation), zebUI::cActionEventListener,
                 zebUI::cMouseEventListener)
