/*
 * Moves a complete view of the application into and out of one object, part by part. apply pushes
 * the held parts out in a fixed order (dataset, view template, the two areas, structures, planes)
 * inside one update batch. capture goes the other way, filling fresh part objects and storing them
 * through the setters, while createDefaultState builds a state from defaults and a dataset. A null
 * part means the state says nothing about it, so apply passes over it and leaves its bit out of
 * the result.
 */
#include "Pelorin/States/cState.h"

#include "Core/Application/cSystem.h"
#include "Core/Events/cEventProducer.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/States/StateTargets.h"
#include "Volume/cVolume.h"
#include "Volume/cVolumeDataset.h"

namespace Pelorin {

namespace {

using zebCore::cEventProducer;

// Makes a new reference, so the state does not share the object held by the dataset. A null at any
// link (dataset, imaging dataset, its reference) gives null, which the callers store as no
// dataset.
zebImaging::cDatasetReference* copiedReferenceOf(const cPelorinDataset* dataset)
{
    const zebImaging::cDataset* imaging = dataset != nullptr ? dataset->getDataset() : nullptr;
    const zebImaging::cDatasetReference* reference = imaging != nullptr ? imaging->getDatasetReference() : nullptr;
    return reference != nullptr ? new zebImaging::cDatasetReference(*reference) : nullptr;
}

} // namespace

cState::cState()
    : mIdentifier(zebCore::cSystem::createUUIDString())
    , mDescription(new zebCore::cString())
    , mViewState(new cViewState(cViewTemplateType::FULL_VIEW.get()))
{
}

// Only pointers are copied for the parts, so an edit inside a shared part shows in both states,
// while a setter replaces the part in one state alone. cObjectBase is a virtual base, which the
// most derived class has to initialise; both bases are default constructed and take nothing from
// the other state.
cState::cState(const cState& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mIdentifier(other.mIdentifier)
    , mName(other.mName.get())
    , mDescription(other.mDescription.get())
    , mDatasetReference(other.mDatasetReference.get())
    , mDissectionAreaState(other.mDissectionAreaState.get())
    , mCrossSectionAreaState(other.mCrossSectionAreaState.get())
    , mStructureStates(other.mStructureStates.get())
    , mPlanesState(other.mPlanesState.get())
    , mViewState(other.mViewState.get())
{
}

cState::~cState() = default;

bool cState::setName(zebCore::cString* name)
{
    return cEventProducer::setObjectProperty(this, NAME_PROPERTY, mName, name);
}

bool cState::setDescription(zebCore::cString* description)
{
    return cEventProducer::setObjectProperty(this, DESCRIPTION_PROPERTY, mDescription, description);
}

bool cState::setDatasetReference(zebImaging::cDatasetReference* reference)
{
    return cEventProducer::setObjectProperty(this, DATASET_REFERENCE_PROPERTY, mDatasetReference, reference);
}

bool cState::setDissectionAreaState(cDissectionAreaState* state)
{
    return cEventProducer::setObjectProperty(this, PELORIN_DISSECTION_AREA_STATE_PROPERTY, mDissectionAreaState, state);
}

bool cState::setCrossSectionAreaState(cCrossSectionAreaState* state)
{
    return cEventProducer::setObjectProperty(this, PELORIN_CROSS_SECTION_AREA_STATE_PROPERTY, mCrossSectionAreaState,
                                             state);
}

// The order matters when the object passed is the one already held: it is first unbound as the old
// states, then bound again. Binding first would leave it without a database.
bool cState::setAnatomicalStructureStateModelState(zebSomadex::cAnatomicalStructureStateModelState* states)
{
    // Keeps the outgoing states reachable after the field is overwritten, so that they can still
    // be unbound.
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureStateModelState> old(mStructureStates.get());
    cEventProducer::setObjectProperty(this, ANATOMICAL_STRUCTURE_STATE_MODEL_STATE_PROPERTY, mStructureStates, states);
    if (old)
        old->setAnatomicalStructureDatabase(nullptr);
    // Without a database manager nothing is bound here; apply later binds states that still have
    // no database.
    if (stateTargets::databaseManager() != nullptr && mStructureStates)
        mStructureStates->setAnatomicalStructureDatabase(stateTargets::structureDatabase());
    return true;
}

bool cState::setPlanesState(cPlanesState* state)
{
    return cEventProducer::setObjectProperty(this, PLANES_STATE_PROPERTY, mPlanesState, state);
}

bool cState::setViewState(cViewState* state)
{
    return cEventProducer::setNonNullObjectProperty(this, VIEW_STATE_PROPERTY, mViewState, state);
}

// The mask tells what took effect: with every part held but no current dataset it is 1 + 2 + 8 =
// 11, since structure states need a dataset's model to act on. The view template has no bit. A
// return added between beginUpdate and endUpdate would leave the batch open.
int cState::apply()
{
    zebTypes::tPointer<cUIManager> ui(stateTargets::uiManager());
    if (ui)
        ui->beginUpdate();
    // This dataset serves when the state names none, or when there is no manager to select one.
    zebTypes::tPointer<cPelorinDataset> dataset(stateTargets::currentDataset());
    if (mDatasetReference) {
        // Selecting another dataset restores its own view first; this state's parts go over it.
        if (cDatasetManager* manager = stateTargets::datasetManager()) {
            // The current dataset is read again after the selection, since the pointer taken above
            // may still name the previous one.
            manager->selectDataset(mDatasetReference.get());
            dataset = manager->getCurrentDataset();
        }
    }
    // The template is switched only when the option exists and is on; otherwise the parts go to
    // whatever view is up.
    const zebCore::cBoolean* switching = stateTargets::booleanOption(cOptionType::LESSON_VIEW_SWITCHING_ENABLED);
    if (switching != nullptr && switching->get() && ui && mViewState)
        ui->setViewState(mViewState.get());
    int applied = 0;
    if (mDissectionAreaState) {
        if (dataset)
            dataset->setDissectionAreaState(mDissectionAreaState.get());
        mDissectionAreaState->apply();
        applied |= DISSECTION_AREA_APPLIED;
    }
    if (mCrossSectionAreaState) {
        if (dataset)
            dataset->setCrossSectionAreaState(mCrossSectionAreaState.get());
        mCrossSectionAreaState->apply();
        applied |= CROSS_SECTION_AREA_APPLIED;
    }
    if (dataset && mStructureStates) {
        if (mStructureStates->getAnatomicalStructureDatabase() == nullptr && stateTargets::databaseManager() != nullptr)
            mStructureStates->setAnatomicalStructureDatabase(stateTargets::structureDatabase());
        // This bit depends on applyTo's answer; the area and planes bits are set as soon as their
        // apply has run.
        if (mStructureStates->applyTo(dataset->getAnatomicalStructureStateModel()))
            applied |= STRUCTURE_STATES_APPLIED;
    }
    if (mPlanesState) {
        mPlanesState->apply();
        applied |= PLANES_APPLIED;
    }
    if (ui)
        ui->endUpdate();
    return applied;
}

// Each part is filled before it goes to its setter, so the state only receives finished parts.
// Identifier, name and description stay as they are.
bool cState::capture()
{
    cDatasetManager* manager = stateTargets::datasetManager();
    cPelorinDataset* dataset = manager != nullptr ? manager->getCurrentDataset() : nullptr;
    setDatasetReference(copiedReferenceOf(dataset));
    auto* dissection = new cDissectionAreaState();
    dissection->capture();
    setDissectionAreaState(dissection);
    auto* crossSection = new cCrossSectionAreaState();
    crossSection->capture();
    setCrossSectionAreaState(crossSection);
    auto* planes = new cPlanesState();
    planes->capture(false);
    setPlanesState(planes);
    // The structure states are read from the dataset's model, so this step needs a dataset. The
    // database is bound before captureFrom, not left to the setter, which runs only after the
    // values have been taken.
    if (dataset != nullptr) {
        auto* states = new zebSomadex::cAnatomicalStructureStateModelState();
        states->setAnatomicalStructureDatabase(stateTargets::structureDatabase());
        states->captureFrom(dataset->getAnatomicalStructureStateModel());
        setAnatomicalStructureStateModelState(states);
    }
    setViewState(new cViewState(stateTargets::uiManager()));
    return true;
}

// Calls neither capture nor apply, so the areas on screen are not consulted. The caller receives a
// new state with its own identifier and no name.
cState* cState::createDefaultState(cPelorinDataset* dataset)
{
    if (dataset == nullptr)
        return nullptr;
    auto* state = new cState();
    state->setDatasetReference(copiedReferenceOf(dataset));

    auto* dissection = new cDissectionAreaState();
    dissection->setDefaults();
    // A scale of 0 fits the whole body into the view.
    dissection->setAngle(new zebCore::cNumber<int>(0));
    // The nested view state is used unchecked, so it has to exist once setDefaults has run.
    dissection->getRenderedSceneViewState()->setImageScale(new zebCore::cNumber<float>(0.0f));
    dissection->getRenderedSceneViewState()->setSurfaceOpacity(new zebCore::cNumber<float>(0.0f));
    dissection->getRenderedSceneViewState()->setImageLocation(new zebMath::cPoint2<int>(0, 0));
    state->setDissectionAreaState(dissection);

    auto* crossSection = new cCrossSectionAreaState();
    crossSection->setDefaults();
    // The axial slice a quarter of the way into the volume.
    const zebImaging::cDataset* imaging = dataset->getDataset();
    zebImaging::cVolumeDataset* volumes = imaging != nullptr ? imaging->getVolumeDataset() : nullptr;
    zebImaging::cVolume* color = volumes != nullptr ? volumes->getColorVolume() : nullptr;
    if (color != nullptr) {
        // With a z offset of 10 and a depth of 401 this is 10 + 100.25 = 110.25, which the cast
        // cuts to 110. Without a colour volume, whatever setDefaults left stays.
        const float offset = static_cast<float>(color->getOffset().z) + 0.25f * static_cast<float>(color->getDimension().z);
        crossSection->setOffsetZ(new zebCore::cNumber<int>(static_cast<int>(offset)));
    }
    crossSection->getVolumeDatasetViewState()->setImageScale(new zebCore::cNumber<float>(0.0f));
    crossSection->getVolumeDatasetViewState()->setImageLocation(new zebMath::cPoint2<int>(0, 0));
    state->setCrossSectionAreaState(crossSection);

    // Everything shown, nothing highlighted; the dataset's own models stay as they are.
    zebTypes::tPointer<cPelorinDataset::tStateModel> shown(dataset->getIdentifiableObjectStateModel()->clone());
    shown->setAllAdded(true);
    shown->setAllSelected(false);
    // A temporary model takes the place of the dataset's own one, so captureFrom reads the altered
    // flags of the clone. The clone and both databases must be in place before captureFrom runs.
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureStateModel> model(new zebSomadex::cAnatomicalStructureStateModel());
    model->setIdentifiableObjectStateModel(shown.get());
    model->setAnatomicalStructureDatabase(stateTargets::structureDatabase());
    model->setAnatomicalStructureIdentifiableObjectDatabase(dataset->getAnatomicalStructureIdentifiableObjectDatabase());
    auto* states = new zebSomadex::cAnatomicalStructureStateModelState();
    states->setAnatomicalStructureDatabase(stateTargets::structureDatabase());
    states->captureFrom(model.get());
    // Detaches the clone once the values are taken, before both temporaries go out of scope.
    model->setIdentifiableObjectStateModel(nullptr);
    state->setAnatomicalStructureStateModelState(states);
    return state;
}

zebCore::cStringBase cState::toString() const
{
    if (mName)
        return *mName;
    return zebCore::cObject::toString();
}

// Properties are matched by pointer, not by their text, so the caller must pass the static objects
// defined at the end. A null answer can simply mean a part that is not set.
zebCore::cObject* cState::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == NAME_PROPERTY)
        return mName.get();
    if (property == DESCRIPTION_PROPERTY)
        return mDescription.get();
    if (property == DATASET_REFERENCE_PROPERTY)
        return mDatasetReference.get();
    if (property == PELORIN_DISSECTION_AREA_STATE_PROPERTY)
        return mDissectionAreaState.get();
    if (property == PELORIN_CROSS_SECTION_AREA_STATE_PROPERTY)
        return mCrossSectionAreaState.get();
    if (property == ANATOMICAL_STRUCTURE_STATE_MODEL_STATE_PROPERTY)
        return mStructureStates.get();
    if (property == PLANES_STATE_PROPERTY)
        return mPlanesState.get();
    return zebCore::cObject::getPropertyValue(property);
}

// A failed dynamic_cast yields null, so a value of the wrong class reaches the setter just as an
// explicit null would.
bool cState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == NAME_PROPERTY)
        return setName(dynamic_cast<zebCore::cString*>(value));
    if (property == DESCRIPTION_PROPERTY)
        return setDescription(dynamic_cast<zebCore::cString*>(value));
    if (property == DATASET_REFERENCE_PROPERTY)
        return setDatasetReference(dynamic_cast<zebImaging::cDatasetReference*>(value));
    if (property == PELORIN_DISSECTION_AREA_STATE_PROPERTY)
        return setDissectionAreaState(dynamic_cast<cDissectionAreaState*>(value));
    if (property == PELORIN_CROSS_SECTION_AREA_STATE_PROPERTY)
        return setCrossSectionAreaState(dynamic_cast<cCrossSectionAreaState*>(value));
    if (property == ANATOMICAL_STRUCTURE_STATE_MODEL_STATE_PROPERTY)
        return setAnatomicalStructureStateModelState(dynamic_cast<zebSomadex::cAnatomicalStructureStateModelState*>(value));
    if (property == PLANES_STATE_PROPERTY)
        return setPlanesState(dynamic_cast<cPlanesState*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cState, ZEB_FACTORY(Pelorin::cState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cState, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cState, DESCRIPTION_PROPERTY, "description", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cState, DATASET_REFERENCE_PROPERTY, "dataset reference", zebImaging::cDatasetReference,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cState, PELORIN_DISSECTION_AREA_STATE_PROPERTY, "pelorin dissection area state",
                    Pelorin::cDissectionAreaState, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cState, PELORIN_CROSS_SECTION_AREA_STATE_PROPERTY, "pelorin cross section area state",
                    Pelorin::cCrossSectionAreaState, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cState, ANATOMICAL_STRUCTURE_STATE_MODEL_STATE_PROPERTY,
                    "anatomical structure state model state", zebSomadex::cAnatomicalStructureStateModelState, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cState, PLANES_STATE_PROPERTY, "planes state", Pelorin::cPlanesState, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cState, VIEW_STATE_PROPERTY, "view state", Pelorin::cViewState, nullptr, nullptr)
