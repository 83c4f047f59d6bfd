/*
 * Ties together the parts of one anatomy dataset and keeps their links right when a part is
 * replaced. The structure state model works with the state model, the object database and the
 * group controller, so the setter of each of these stores the part first and then hands it on. The
 * database setter also restarts the states, so states have to be set after the database. Values
 * set by reflection pass through the same setters.
 */
#include "Pelorin/Datasets/cPelorinDataset.h"

#include "Core/Collections/cArrayList.h"

namespace Pelorin {

cPelorinDataset::cPelorinDataset()
    : mHasDefaultState(new zebCore::cBoolean(false))
    , mCurrentObject(new zebCore::cNumber<int>(0))
    , mCurrentObjectProducer(new cCurrentIdentifiableObjectEventProducer())
    , mStateModel(new tStateModel())
    , mStructureStateModel(new zebSomadex::cAnatomicalStructureStateModel())
{
    mCurrentObjectProducer->setSourceNumber(mCurrentObject);
    mStructureStateModel->setIdentifiableObjectStateModel(mStateModel.get());
}

// The object database goes straight into its member, because its setter would reset the copied
// states to NOT_REGISTERED. The flag and the number are new objects with the other's values: if
// the other points at structure 12, the copy starts at 12 but does not follow it afterwards. The
// bases start afresh instead of being copied.
cPelorinDataset::cPelorinDataset(const cPelorinDataset& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEventProducer()
    , zebCore::cActivatableObject()
    , mHasDefaultState(new zebCore::cBoolean(other.mHasDefaultState->get()))
    , mColorTable(other.mColorTable)
    , mCurrentObject(new zebCore::cNumber<int>(other.mCurrentObject->get()))
    , mCurrentObjectProducer(new cCurrentIdentifiableObjectEventProducer())
    , mDataset(other.mDataset)
    , mStateModel(other.mStateModel->clone())
    , mObjectDatabase(other.mObjectDatabase)
{
    mCurrentObjectProducer->setSourceNumber(mCurrentObject);
    // The setter links the new model to the state model and database initialised above; the group
    // controller is still null here and is skipped.
    setAnatomicalStructureStateModel(new zebSomadex::cAnatomicalStructureStateModel());
}

// The producer and the structure state model may be held elsewhere and outlive the dataset, so
// both are detached from its parts first. The model can be null, as its setter accepts null; the
// producer is not replaced after construction.
cPelorinDataset::~cPelorinDataset()
{
    mCurrentObjectProducer->setSourceNumber(nullptr);
    if (mStructureStateModel)
        mStructureStateModel->setIdentifiableObjectStateModel(nullptr);
}

zebCore::cStringBase cPelorinDataset::toString() const
{
    if (mDataset && mDataset->getName() != nullptr)
        return *mDataset->getName();
    return zebCore::cActivatableObject::toString();
}

bool cPelorinDataset::setHasDefaultState(zebCore::cBoolean* flag)
{
    // Swaps the boolean object, not its value, so code that holds the old one no longer sees this
    // dataset's flag.
    return setNonNullObjectProperty(this, HAS_DEFAULT_STATE_PROPERTY, mHasDefaultState, flag);
}

bool cPelorinDataset::setColorTable(zebSomadex::cColorTable* table)
{
    return setObjectProperty(this, COLOR_TABLE_PROPERTY, mColorTable, table);
}

bool cPelorinDataset::setDataset(zebImaging::cDataset* dataset)
{
    return setObjectProperty(this, DATASET_PROPERTY, mDataset, dataset);
}

// The model is taken as it stands: the database's identifiers are registered by the database
// setter, not here, so a new model must bring its own or the database must be set again
// afterwards. As null is refused, other methods use mStateModel without a test.
bool cPelorinDataset::setIdentifiableObjectStateModel(tStateModel* model)
{
    if (!setNonNullObjectProperty(this, IDENTIFIABLE_OBJECT_STATE_MODEL_PROPERTY, mStateModel, model))
        return false;
    if (mStructureStateModel)
        mStructureStateModel->setIdentifiableObjectStateModel(mStateModel.get());
    return true;
}

bool cPelorinDataset::setAnatomicalStructureStateModel(zebSomadex::cAnatomicalStructureStateModel* model)
{
    // Keeps hold of the old model, which is disconnected only after the member has been
    // overwritten.
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureStateModel> previous(mStructureStateModel.get());
    setObjectProperty(this, ANATOMICAL_STRUCTURE_STATE_MODEL_PROPERTY, mStructureStateModel, model);
    // Disconnecting comes before connecting because both may be the same object: setting the model
    // already held detaches it here and attaches it again below. In the other order it would end
    // up without a state model.
    if (previous)
        previous->setIdentifiableObjectStateModel(nullptr);
    if (mStructureStateModel) {
        mStructureStateModel->setIdentifiableObjectStateModel(mStateModel.get());
        mStructureStateModel->setAnatomicalStructureIdentifiableObjectDatabase(mObjectDatabase.get());
        if (mObjectDatabase)
            mStructureStateModel->setAnatomicalStructureDatabase(mObjectDatabase->getAnatomicalStructureDatabase());
        if (mGroupController)
            mStructureStateModel->setAnatomicalStructureGroupController(mGroupController.get());
    }
    return true;
}

// Works in either order with setAnatomicalStructureStateModel(): whichever is called second makes
// the link. A null controller is handed on too, and createGroupIdentifiers() then answers with
// single identifiers.
bool cPelorinDataset::setAnatomicalStructureGroupController(zebSomadex::cAnatomicalStructureGroupController* controller)
{
    setObjectProperty(this, ANATOMICAL_STRUCTURE_GROUP_CONTROLLER_PROPERTY, mGroupController, controller);
    if (mStructureStateModel)
        mStructureStateModel->setAnatomicalStructureGroupController(mGroupController.get());
    return true;
}

bool cPelorinDataset::setAnatomicalStructureIdentifiableObjectDatabase(
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database)
{
    // The result is not used: even if the database is unchanged, the steps below run and the
    // answer is true.
    setObjectProperty(this, ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY, mObjectDatabase, database);
    // Rebuilt also for the database held: the states start again from the database's objects.
    mStateModel->setAllStates(tStateModel::NOT_REGISTERED);
    // Registering must follow the clearing, which would otherwise undo it. Going from identifiers
    // 3 and 5 to a database with 5 and 8 leaves 3 as NOT_REGISTERED and makes 5 and 8 known. With
    // a null database nothing is registered; an object without an identifier is passed over.
    if (mObjectDatabase) {
        if (const auto* objects = mObjectDatabase->getAnatomicalStructureIdentifiableObjects())
            for (int i = 0; i < objects->size(); ++i)
                if (const zebCore::cNumber<int>* id = objects->get(i)->getId())
                    mStateModel->registerObject(id->get(), true);
    }
    // The structure model is told last, when the states already match the new database.
    if (mStructureStateModel) {
        mStructureStateModel->setAnatomicalStructureIdentifiableObjectDatabase(mObjectDatabase.get());
        if (mObjectDatabase)
            mStructureStateModel->setAnatomicalStructureDatabase(mObjectDatabase->getAnatomicalStructureDatabase());
    }
    return true;
}

bool cPelorinDataset::setRotationModels(tModels* models)
{
    return setObjectProperty(this, ROTATION_MODELS_PROPERTY, mRotationModels, models);
}

bool cPelorinDataset::setSkinModels(tModels* models)
{
    return setObjectProperty(this, SKIN_MODELS_PROPERTY, mSkinModels, models);
}

bool cPelorinDataset::setDefaultState(cState* state)
{
    return setObjectProperty(this, DEFAULT_STATE_PROPERTY, mDefaultState, state);
}

bool cPelorinDataset::setPlanesState(cPlanesState* state)
{
    return setObjectProperty(this, PLANES_STATE_PROPERTY, mPlanesState, state);
}

bool cPelorinDataset::setClippingPlaneState(cPlaneState* state)
{
    return setObjectProperty(this, CLIPPING_PLANE_STATE_PROPERTY, mClippingPlaneState, state);
}

// The models, the default state and the group controller are optional and do not count here.
bool cPelorinDataset::isComplete() const
{
    return mDataset && mDataset->isComplete() && mColorTable && mObjectDatabase;
}

// A controller's answer is passed on as it is. Without a controller, 7 gives a list of just 7, so
// callers can treat single structures and groups alike.
zebCore::cSimpleArrayList<int>* cPelorinDataset::createGroupIdentifiers(const int& id) const
{
    if (mGroupController)
        return mGroupController->getGroupIdentifiableObjectIds(id);
    auto* ids = new zebCore::cSimpleArrayList<int>(0);
    ids->add(id);
    return ids;
}

// Properties are matched by address against the static constants. One that is missing from this
// chain, such as PLANES_STATE_PROPERTY, goes to the base class; to support it, add it here and in
// setPropertyValue() together.
zebCore::cObject* cPelorinDataset::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == COLOR_TABLE_PROPERTY)
        return mColorTable.get();
    if (property == ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY)
        return mObjectDatabase.get();
    if (property == DATASET_PROPERTY)
        return mDataset.get();
    if (property == ROTATION_MODELS_PROPERTY)
        return mRotationModels.get();
    if (property == SKIN_MODELS_PROPERTY)
        return mSkinModels.get();
    if (property == DEFAULT_STATE_PROPERTY)
        return mDefaultState.get();
    return zebCore::cActivatableObject::getPropertyValue(property);
}

// A failed cast gives null, so a value of the wrong class reaches the setter as null, just like
// unsetting the property. For the structure database that also clears the states.
bool cPelorinDataset::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == COLOR_TABLE_PROPERTY)
        return setColorTable(dynamic_cast<zebSomadex::cColorTable*>(value));
    if (property == ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY)
        return setAnatomicalStructureIdentifiableObjectDatabase(
            dynamic_cast<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase*>(value));
    if (property == DATASET_PROPERTY)
        return setDataset(dynamic_cast<zebImaging::cDataset*>(value));
    if (property == ROTATION_MODELS_PROPERTY)
        return setRotationModels(dynamic_cast<tModels*>(value));
    if (property == SKIN_MODELS_PROPERTY)
        return setSkinModels(dynamic_cast<tModels*>(value));
    if (property == DEFAULT_STATE_PROPERTY)
        return setDefaultState(dynamic_cast<cState*>(value));
    return zebCore::cActivatableObject::setPropertyValue(property, value);
}

} // namespace Pelorin

// The two model lists are declared by the cList interface, so their definitions also name the
// concrete cArrayList, the class registered at the end.
ZEB_DEFINE_CLASS(Pelorin::cPelorinDataset, ZEB_FACTORY(Pelorin::cPelorinDataset), zebCore::cActivatableObject)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, HAS_DEFAULT_STATE_PROPERTY, "has default state", zebCore::cBoolean,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, COLOR_TABLE_PROPERTY, "color table", zebSomadex::cColorTable, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, CURRENT_IDENTIFIABLE_OBJECT_PROPERTY, "current identifiable object",
                    zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, DATASET_PROPERTY, "dataset", zebImaging::cDataset, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, IDENTIFIABLE_OBJECT_STATE_MODEL_PROPERTY,
                    "identifiable object state model", zebSomadex::cIdentifiableObjectStateModel<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, ANATOMICAL_STRUCTURE_STATE_MODEL_PROPERTY,
                    "anatomical structure state model", zebSomadex::cAnatomicalStructureStateModel, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, ANATOMICAL_STRUCTURE_GROUP_CONTROLLER_PROPERTY,
                    "anatomical structure group controller", zebSomadex::cAnatomicalStructureGroupController, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY,
                    "anatomical structure identifiable object database",
                    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, ROTATION_MODELS_PROPERTY, "rotation model",
                    zebCore::cList<zebGraphics::cModel*>, &typeid(zebCore::cArrayList<zebGraphics::cModel*>), nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, SKIN_MODELS_PROPERTY, "skin model", zebCore::cList<zebGraphics::cModel*>,
                    &typeid(zebCore::cArrayList<zebGraphics::cModel*>), nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, DEFAULT_STATE_PROPERTY, "default state", Pelorin::cState, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, PLANES_STATE_PROPERTY, "planes state", Pelorin::cPlanesState, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, CLIPPING_PLANE_STATE_PROPERTY, "clipping plane state",
                    Pelorin::cPlaneState, nullptr, nullptr)
// Model lists of dataset files are read as this class.
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cArrayList<zebGraphics::cModel*>)
