#pragma once

#include "Core/Collections/cSelectionList.h"
#include "Core/Collections/cSelectionListListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Scenes/cRenderedAngle.h"
#include "Somadex/States/cIdentifiableObjectStateModelUndoableProducer.h"
#include "Utilities/Undo/cBoundedRangeModelUndoableProducer.h"
#include "Utilities/Undo/cNumberUndoableProducer.h"
#include "Utilities/Undo/cSelectionListUndoableProducer.h"
#include "Utilities/Undo/cTupleUndoableProducer.h"
#include "Utilities/Undo/cUndoManager.h"

namespace Pelorin {

class cDissectionArea;
class cPelorinDataset;

// The application's undo manager: the framework's, named with the texts 118 and 119 while
// nothing can be undone or redone. It records nothing until start-up has ended (its first
// resumeRecording), then watches the selected dataset, the structure states of the dataset
// shown, the 3D view's angle, surface opacity, zoom and image position, and the cross
// sections' location and zoom, and keeps the "Undo" and "Redo" actions enabled exactly while
// there is something to undo or redo. A change of dataset and everything it brings along is
// one step. Main thread only.
class cUndoManager : public zebUtilities::cUndoManager, public zebCore::cSelectionListListener<cPelorinDataset*>
{
public:
    ZEB_DECLARE_CLASS(cUndoManager)

    using tDatasetProducer = zebUtilities::cSelectionListUndoableProducer<cPelorinDataset*>;
    using tStructureProducer = zebSomadex::cIdentifiableObjectStateModelUndoableProducer<int>;
    using tAngleProducer = zebUtilities::cSelectionListUndoableProducer<zebImaging::cRenderedAngle*>;
    using tRangeProducer = zebUtilities::cBoundedRangeModelUndoableProducer<float>;
    using tImageLocationProducer = zebMath::cTupleUndoableProducer<float>;
    using tLocationProducer = zebMath::cTupleUndoableProducer<int>;
    using tScaleProducer = zebUtilities::cNumberUndoableProducer<float>;

    // Recording suspended; no producers and no dataset list yet. The "Undo" and "Redo" commands
    // of the menus and the toolbar reach it by name from the start.
    cUndoManager();
    ~cUndoManager() override;

    // Adds the manager as the listener of the two commands, or takes it away.
    void registerCommands(const bool& add);

    // Follows the dataset manager's list: its selection re-points the structure states watched,
    // and a run of its selection changes is grouped into one step.
    void setDatasetSelectionList(zebCore::cSelectionList<cPelorinDataset*>* list);
    // The first resume that ends the suspension sets the producers up (once for good).
    bool resumeRecording() override;
    void setUpUndoableProducers();
    bool areProducersSetUp() const { return mProducersSetUp; }

    void selectedDatasetChanged();
    void datasetSelectionAdjustingChanged();
    void selectedObjectChanged(zebCore::cPropertyChangeEvent* event) override { selectedDatasetChanged(); }
    void selectionAdjustingChanged(zebCore::cPropertyChangeEvent* event) override
    {
        datasetSelectionAdjustingChanged();
    }

    tDatasetProducer* getDatasetSelectionProducer() const { return mDatasetProducer.get(); }
    tStructureProducer* getStructureStateProducer() const { return mStructureProducer.get(); }
    tAngleProducer* getViewAngleProducer() const { return mAngleProducer.get(); }
    tRangeProducer* getSurfaceOpacityProducer() const { return mOpacityProducer.get(); }
    tRangeProducer* getScaleProducer() const { return mScaleProducer.get(); }
    tImageLocationProducer* getImageLocationProducer() const { return mImageLocationProducer.get(); }
    tLocationProducer* getCrossSectionLocationProducer() const { return mLocationProducer.get(); }
    tScaleProducer* getCrossSectionScaleProducer() const { return mCrossSectionScaleProducer.get(); }

private:
    cUndoManager(const cUndoManager&) = delete;
    cUndoManager& operator=(const cUndoManager&) = delete;

    // The sources that the dissection area offers.
    void watchDissectionArea(cDissectionArea* area);
    // The first action of the command is enabled by the boolean alone.
    void bindEnabledState(const char* command, zebCore::cBoolean* enabling);

    bool mProducersSetUp = false;
    zebTypes::tPointer<tDatasetProducer> mDatasetProducer;
    zebTypes::tPointer<tStructureProducer> mStructureProducer;
    zebTypes::tPointer<tAngleProducer> mAngleProducer;
    zebTypes::tPointer<tRangeProducer> mOpacityProducer;
    zebTypes::tPointer<tRangeProducer> mScaleProducer;
    zebTypes::tPointer<tImageLocationProducer> mImageLocationProducer;
    zebTypes::tPointer<tLocationProducer> mLocationProducer;
    zebTypes::tPointer<tScaleProducer> mCrossSectionScaleProducer;
};

} // namespace Pelorin
