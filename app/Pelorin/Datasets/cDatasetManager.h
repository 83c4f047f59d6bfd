#pragma once

#include <mutex>

#include "Core/Application/cErrorProducer.h"
#include "Core/Application/cProgress.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cSelectionList.h"
#include "Core/Collections/cSelectionListListener.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Data/cDatasetReference.h"
#include "Pelorin/Datasets/cDatasetManifest.h"
#include "UI/Application/cThreadedBoolean.h"
#include "UI/Dialogs/cProgressTimeEstimation.h"
#include "UI/Dialogs/cQuestionOptions.h"
#include "Utilities/Controllers/cActivatableObjectSelectionListController.h"

namespace Pelorin {

class cPelorinDataset;

// Owns the application's datasets. Loading finds the datasets the installation offers (the
// deployment document's references), checks each against its manifest, has what is missing or
// out of date downloaded from the dataset server or copied from a dataset disk after asking the
// user, and reads every dataset's file; the user's data folder is searched before the
// installation's. Without a dataset server nothing is downloaded: a dataset is used when its
// installed files match its local manifest. Afterwards exactly one dataset is selected and
// active and published as the current dataset; a switch keeps the view of the dataset left and
// brings back the view kept for the one shown (its default view on its first visit).
//
// Threads: load and its download and disk flows run on the initializer thread (their questions
// and progress cross to the main thread); selections, switches and state applications run on
// the main thread. No lock of its own.
class cDatasetManager : public zebCore::cErrorProducer,
                        public zebCore::cPropertyChangeListener,
                        public zebCore::cSelectionListListener<cPelorinDataset*>
{
public:
    ZEB_DECLARE_CLASS(cDatasetManager)
    static const zebCore::cProperty* CURRENT_DATASET_PROPERTY;

    using tDatasets = zebCore::cArrayList<cPelorinDataset*>;
    using tSelectionList = zebCore::cSelectionList<cPelorinDataset*>;
    using tManifests = zebCore::cArrayList<cDatasetManifest*>;

    // Publishes CURRENT_DATASET in the observable property store.
    cDatasetManager();
    ~cDatasetManager() override;

    // Builds the datasets list; false after an error to the error listeners.
    bool load();
    // Selects the first dataset in a new selection list; true.
    bool selectInitialDataset();
    void setSelectionList(tSelectionList* list);
    tSelectionList* getDatasets() const { return mSelectionList.get(); }
    // The datasets read, in the order the user sees; null before the first one.
    tDatasets* getDatasetList() const { return mDatasets.get(); }
    // Puts a dataset into the list at the index (appended for -1 or an index past the end).
    void addDataset(cPelorinDataset* dataset, const int& index = -1);

    cPelorinDataset* getCurrentDataset() const;
    // Selects the dataset when the selection list holds it; anything else (null too) is ignored.
    bool setCurrentDataset(cPelorinDataset* dataset);
    // The dataset of the identifier, ignoring case, else the one sharing the most leading
    // dotted parts (the first at least; the selected one wins a tie); null when none.
    cPelorinDataset* findDataset(const zebImaging::cDatasetReference* reference) const;
    bool selectDataset(const zebImaging::cDatasetReference* reference);
    // Applies the current dataset's default state, or one made for it.
    void applyCurrentDatasetState();

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    // The progress-visible flag: the splash window shows the transfer's progress meanwhile.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void selectedObjectChanged(zebCore::cPropertyChangeEvent* event) override;

    // The manifest of the dataset's identifier (compared exactly); null when none.
    static cDatasetManifest* findManifest(const cPelorinDataset* dataset, const tManifests* manifests);
    // The dataset file next to each manifest that has one, in order.
    static zebCore::cArrayList<zebIO::cFile*>* getInstalledDatasetFiles(const tManifests* manifests);
    // The dataset of the file when its first object is one; else null.
    static cPelorinDataset* readDatasetFile(const zebIO::cFile* file);
    // The dataset file of a manifest's folder: the reference's file name or "PelorinDataset.xml".
    static zebIO::cFile* createDatasetFile(const cDatasetManifest* manifest);

    // Whether every pending manifest is found on a mounted volume (stopping at the first that is
    // not): true for an empty list, false for none.
    static bool allManifestsOnVolumes(tManifests* pending);

    // The transfer's progress while a download or copy runs (null before the first); any
    // thread: the splash window's stop button cancels it on the main thread.
    zebUI::cProgressTimeEstimation* getTransferProgress() const;

private:
    cDatasetManager(const cDatasetManager&) = delete;
    cDatasetManager& operator=(const cDatasetManager&) = delete;

    enum class cOutcome { FAILED, DONE, RESTART };

    // One run of load: RESTART when it must be started again from the beginning.
    cOutcome loadOnce();
    cOutcome downloadDatasets(tManifests* pending);
    cOutcome installFromDisk(tManifests* pending);
    // Asks the question on the main thread, with the splash coming back as the mode says.
    const zebUI::cUserOptionType* ask(zebUI::cQuestionOptions* options, const int& splashMode);
    void reportError(const int& messageId);
    void reportError(const zebCore::cString& message);
    zebCore::cString datasetLine(const cDatasetManifest* manifest) const;
    // Shows the transfer's progress in the splash window until the flag goes false.
    void showTransfer(zebCore::cProgress* source, const zebCore::cString& status);
    void endTransfer();
    // Asks the cancel question and moves the pending datasets' folders to the trash when ticked.
    void askAfterCancel(tManifests* pending, const int& headline, const int& text, const int& checkbox);
    void showSplash();

    zebTypes::tPointer<tDatasets> mDatasets;
    zebTypes::tPointer<tSelectionList> mSelectionList;
    zebTypes::tPointer<zebUtilities::cActivatableObjectSelectionListController<cPelorinDataset*>> mActivation;
    zebTypes::tPointer<zebUI::cThreadedBoolean> mProgressVisible;
    // Written on the loading thread, read on the main thread.
    mutable std::mutex mTransferLock;
    zebTypes::tPointer<zebUI::cProgressTimeEstimation> mTransferProgress;
    zebTypes::tPointer<zebCore::cProgress> mSplashProgress;
};

} // namespace Pelorin
