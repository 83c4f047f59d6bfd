/*
 * Connects the framework's undo manager to the things a user can change here. The first successful
 * resume creates one producer for each watched source and makes this manager its listener; until
 * then only the commands and the dataset list are attached. The selected dataset decides which
 * structure states are watched. A run of selection changes is bracketed as one group, so the
 * dataset producer has to report before that group closes. The destructor takes back the
 * registrations in which this object is the listener.
 */
#include "Pelorin/Datasets/cUndoManager.h"

#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cMoveTool.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/Shell/cPelorin.h"
#include "UI/Application/cApplication.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace Pelorin {

namespace undoNames {

zebCore::cString* text(const int& id)
{
    return zebCore::cNativeLocalization::getLocalizedString(id);
}

// The producer's names from the texts; a text the table lacks keeps the producer's own.
template <class tProducer>
void name(tProducer* producer, const int& undoId, const int& redoId)
{
    zebTypes::tPointer<zebCore::cString> undo(text(undoId));
    zebTypes::tPointer<zebCore::cString> redo(text(redoId));
    // A lookup that yields the id's own digits counts as a missing text: for undoId 121 the string
    // "121" is not used as a name. The two names are judged separately, so one can be set while
    // the other stays.
    if (undo && *undo != zebCore::cString(std::to_string(undoId).c_str()))
        producer->setUndoPresentationName(undo);
    if (redo && *redo != zebCore::cString(std::to_string(redoId).c_str()))
        producer->setRedoPresentationName(redo);
}

// The user-interface application's store of actions; null without one.
zebTypes::tPointer<zebUI::cActionEventProducerStore> actionStore()
{
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getActionEventProducerStore(store);
    return store;
}

} // namespace undoNames

cUndoManager::cUndoManager()
    : zebUtilities::cUndoManager(zebCore::cNativeLocalization::getLocalizedString(118),
                                 zebCore::cNativeLocalization::getLocalizedString(119))
{
    setListensToSelectedObjectChanged(true);
    setListensToSelectionAdjustingChanged(true);
    // The user-interface application has to exist by now for the commands to reach this manager,
    // because without its action store the call does nothing.
    registerCommands(true);
}

cUndoManager::~cUndoManager()
{
    registerCommands(false);
    // The base's setter is called instead of setDatasetSelectionList, which would go on to run
    // selectedDatasetChanged during destruction.
    zebCore::cSelectionListListener<cPelorinDataset*>::setSelectionList(nullptr);
    // The pointers are null if recording was never resumed, hence the test. The casts bring the
    // differently typed producers to one base. A producer added to setUpUndoableProducers has to
    // be added here as well, or it keeps a listener that is gone.
    for (zebUtilities::cUndoableEventProducer* producer :
         {static_cast<zebUtilities::cUndoableEventProducer*>(mDatasetProducer.get()),
          static_cast<zebUtilities::cUndoableEventProducer*>(mStructureProducer.get()),
          static_cast<zebUtilities::cUndoableEventProducer*>(mAngleProducer.get()),
          static_cast<zebUtilities::cUndoableEventProducer*>(mOpacityProducer.get()),
          static_cast<zebUtilities::cUndoableEventProducer*>(mScaleProducer.get()),
          static_cast<zebUtilities::cUndoableEventProducer*>(mImageLocationProducer.get()),
          static_cast<zebUtilities::cUndoableEventProducer*>(mLocationProducer.get()),
          static_cast<zebUtilities::cUndoableEventProducer*>(mCrossSectionScaleProducer.get())})
        if (producer != nullptr)
            producer->removeUndoableEventListener(this);
    if (mStructureProducer)
        mStructureProducer->setStateModel(nullptr);
}

void cUndoManager::setDatasetSelectionList(zebCore::cSelectionList<cPelorinDataset*>* list)
{
    // The list is set first because selectedDatasetChanged reads it back through getSelectionList.
    // The direct call covers a dataset that is already selected, for which no change event would
    // come.
    zebCore::cSelectionListListener<cPelorinDataset*>::setSelectionList(list);
    selectedDatasetChanged();
}

bool cUndoManager::resumeRecording()
{
    if (!zebUtilities::cUndoManager::resumeRecording())
        return false;
    // While the base answers false the producers stay unbuilt, and a later call gets another
    // chance.
    if (!mProducersSetUp)
        setUpUndoableProducers();
    return true;
}

void cUndoManager::setUpUndoableProducers()
{
    if (mProducersSetUp)
        return;
    // Set before the work starts, so a nested call during the set-up returns at the test above
    // instead of creating a second set of producers.
    mProducersSetUp = true;
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    const auto* ui = store->getValueAs<cUIManager>(cObservedObjectType::UI_MANAGER);

    mDatasetProducer = new tDatasetProducer();
    undoNames::name(mDatasetProducer.get(), 121, 160);
    const cPelorin* application = cPelorin::getInstance();
    // The application's own dataset manager is preferred; the property store is asked when there
    // is no application or it has none. With neither, the producer is still created, but with a
    // null list.
    const cDatasetManager* datasets = application != nullptr ? application->getDatasetManager() : nullptr;
    if (datasets == nullptr)
        datasets = store->getValueAs<cDatasetManager>(cObservedObjectType::DATASET_MANAGER);
    mDatasetProducer->setSelectionList(datasets != nullptr ? datasets->getDatasets() : nullptr);
    mDatasetProducer->addUndoableEventListener(this);

    // The structure producer names its groups itself (texts 120 and 159).
    mStructureProducer = new tStructureProducer();
    mStructureProducer->addUndoableEventListener(this);

    mAngleProducer = new tAngleProducer();
    undoNames::name(mAngleProducer.get(), 122, 161);
    mAngleProducer->addUndoableEventListener(this);
    mOpacityProducer = new tRangeProducer();
    undoNames::name(mOpacityProducer.get(), 123, 162);
    mOpacityProducer->addUndoableEventListener(this);
    mScaleProducer = new tRangeProducer();
    undoNames::name(mScaleProducer.get(), 124, 163);
    mScaleProducer->addUndoableEventListener(this);
    mImageLocationProducer = new tImageLocationProducer();
    undoNames::name(mImageLocationProducer.get(), 125, 164);
    // The move tool's dragging flag plays the part that the adjusting options play for the
    // cross-section producers below. Without a move tool the producer is left without such a flag.
    if (const auto* tools = store->getValueAs<cToolManager>(cObservedObjectType::TOOL_MANAGER))
        if (cMoveTool* move = tools->getMoveTool())
            mImageLocationProducer->setAdjusting(move->getDragging());
    mImageLocationProducer->addUndoableEventListener(this);
    // Has to come after the angle, opacity, scale and image location producers are created, since
    // watchDissectionArea uses them without testing. With a null area they exist but watch
    // nothing.
    watchDissectionArea(ui != nullptr ? ui->getDissectionArea() : nullptr);

    cOptions* options = cOptions::getInstance();
    mLocationProducer = new tLocationProducer();
    undoNames::name(mLocationProducer.get(), 126, 165);
    mCrossSectionScaleProducer = new tScaleProducer();
    undoNames::name(mCrossSectionScaleProducer.get(), 127, 166);
    if (options != nullptr) {
        mLocationProducer->setAdjusting(options->getBooleanOption(cOptionType::CROSS_SECTION_LOCATION_IS_ADJUSTING));
        mLocationProducer->setTuple(options->getPoint3Option(cOptionType::CROSS_SECTION_LOCATION));
        mCrossSectionScaleProducer->setAdjusting(options->getBooleanOption(cOptionType::CROSS_SECTION_SCALE_IS_ADJUSTING));
        mCrossSectionScaleProducer->setNumber(options->getNumberOption(cOptionType::CROSS_SECTION_SCALE));
    }
    mLocationProducer->addUndoableEventListener(this);
    mCrossSectionScaleProducer->addUndoableEventListener(this);

    bindEnabledState("Redo", getCanRedo());
    bindEnabledState("Undo", getCanUndo());
    // A dataset selected before the set-up was passed over by selectedDatasetChanged, as there was
    // no structure producer yet. Running it again binds that dataset's states now.
    selectedDatasetChanged();
}

void cUndoManager::watchDissectionArea(cDissectionArea* area)
{
    if (area == nullptr)
        return;
    if (zebImaging::cRenderedSceneBrowser* browser = area->getRenderedSceneBrowser())
        mAngleProducer->setSelectionList(browser->getRenderedAngleSelectionList());
    // Both models are created when the area is constructed, so they need no test; the browser and
    // the view can be null.
    mOpacityProducer->setBoundedRangeModel(area->getSkinOpacityModel());
    mScaleProducer->setBoundedRangeModel(area->getScaleModel());
    if (cRenderedSceneView* view = area->getRenderedSceneView())
        mImageLocationProducer->setTuple(view->getImageLocation());
}

void cUndoManager::registerCommands(const bool& add)
{
    const zebTypes::tPointer<zebUI::cActionEventProducerStore> store(undoNames::actionStore());
    if (!store)
        return;
    // Adding and removing must use the same names and the same listener, so both directions share
    // this loop.
    for (const char* command : {"Undo", "Redo"}) {
        if (add)
            store->addActionEventListener(zebCore::cString(command), this, false);
        else
            store->removeActionEventListener(zebCore::cString(command), this);
    }
}

void cUndoManager::bindEnabledState(const char* command, zebCore::cBoolean* enabling)
{
    const zebTypes::tPointer<zebUI::cActionEventProducerStore> store(undoNames::actionStore());
    if (!store)
        return;
    if (zebUI::cActionEventProducer* action = store->getActionEventProducer(zebCore::cString(command), 0, false)) {
        // Operands already present would still take part in the result, so they are cleared before
        // the new one is added.
        action->getEnabled()->clear();
        action->getEnabled()->addOperand(enabling, zebUtilities::cBooleanOperationType::DEFAULT_OPERATION.get());
    }
}

void cUndoManager::selectedDatasetChanged()
{
    const zebCore::cSelectionList<cPelorinDataset*>* list = getSelectionList();
    cPelorinDataset* dataset = list != nullptr ? list->getSelectedObject() : nullptr;
    // With no dataset selected the producer keeps the state model it had; it is not set to null.
    if (mStructureProducer && dataset != nullptr)
        mStructureProducer->setStateModel(dataset->getIdentifiableObjectStateModel());
}

void cUndoManager::datasetSelectionAdjustingChanged()
{
    const zebCore::cSelectionList<cPelorinDataset*>* list = getSelectionList();
    if (list == nullptr)
        return;
    // The flag is true at the start of a run, which opens the group under the same two texts that
    // name the dataset producer. When it turns false, control falls through to the closing steps.
    if (list->getSelectedIndexIsAdjusting()->get()) {
        beginUndoGroup(undoNames::text(121), undoNames::text(160));
        return;
    }
    // The selection itself belongs in the group: it is recorded before the group closes,
    // whichever of the list's listeners hears the end first.
    if (mDatasetProducer)
        mDatasetProducer->selectionAdjustingChanged(nullptr);
    endUndoGroup();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cUndoManager, ZEB_FACTORY(Pelorin::cUndoManager), zebUtilities::cUndoManager,
                 zebCore::cSelectionListListener<Pelorin::cPelorinDataset*>)
