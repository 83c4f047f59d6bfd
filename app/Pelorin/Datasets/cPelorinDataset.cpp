#include "Pelorin/Datasets/cPelorinDataset.h"

namespace Pelorin {

cPelorinDataset::cPelorinDataset()
    : mCurrentObject(new zebCore::cNumber<int>(0))
    , mCurrentObjectProducer(new cCurrentIdentifiableObjectEventProducer())
    , mStateModel(new tStateModel())
{
    mCurrentObjectProducer->setSourceNumber(mCurrentObject);
    setAnatomicalStructureStateModel(new zebSomadex::cAnatomicalStructureStateModel());
}

cPelorinDataset::~cPelorinDataset() = default;

bool cPelorinDataset::setColorTable(zebSomadex::cColorTable* table)
{
    setObjectProperty(this, COLOR_TABLE_PROPERTY, mColorTable, table);
    return true;
}

bool cPelorinDataset::setDataset(zebImaging::cDataset* dataset)
{
    setObjectProperty(this, DATASET_PROPERTY, mDataset, dataset);
    return true;
}

bool cPelorinDataset::setIdentifiableObjectStateModel(tStateModel* model)
{
    if (!setNonNullObjectProperty(this, IDENTIFIABLE_OBJECT_STATE_MODEL_PROPERTY, mStateModel, model))
        return false;
    if (mStructureStateModel)
        mStructureStateModel->setIdentifiableObjectStateModel(mStateModel);
    return true;
}

bool cPelorinDataset::setAnatomicalStructureStateModel(zebSomadex::cAnatomicalStructureStateModel* model)
{
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureStateModel> old(mStructureStateModel.get());
    setObjectProperty(this, ANATOMICAL_STRUCTURE_STATE_MODEL_PROPERTY, mStructureStateModel, model);
    if (old && old != mStructureStateModel)
        old->setIdentifiableObjectStateModel(nullptr);
    if (!mStructureStateModel)
        return true;
    mStructureStateModel->setIdentifiableObjectStateModel(mStateModel);
    mStructureStateModel->setAnatomicalStructureIdentifiableObjectDatabase(mObjectDatabase);
    if (mObjectDatabase)
        mStructureStateModel->setAnatomicalStructureDatabase(mObjectDatabase->getAnatomicalStructureDatabase());
    if (mGroupController)
        mStructureStateModel->setAnatomicalStructureGroupController(mGroupController);
    return true;
}

bool cPelorinDataset::setAnatomicalStructureGroupController(zebSomadex::cAnatomicalStructureGroupController* controller)
{
    setObjectProperty(this, ANATOMICAL_STRUCTURE_GROUP_CONTROLLER_PROPERTY, mGroupController, controller);
    if (mStructureStateModel)
        mStructureStateModel->setAnatomicalStructureGroupController(mGroupController);
    return true;
}

bool cPelorinDataset::setAnatomicalStructureIdentifiableObjectDatabase(
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database)
{
    setObjectProperty(this, ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY, mObjectDatabase, database);
    // Every identifier of the database is known to the state model (removed), nothing else.
    mStateModel->setAllStates(tStateModel::NOT_REGISTERED);
    if (mObjectDatabase)
        if (zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase::tObjects* objects =
                mObjectDatabase->getAnatomicalStructureIdentifiableObjects())
            for (int i = 0; i < objects->size(); ++i)
                if (zebSomadex::cAnatomicalStructureIdentifiableObject* object = objects->get(i))
                    if (object->getId() != nullptr)
                        mStateModel->registerObject(object->getId()->get(), true);
    if (mStructureStateModel) {
        mStructureStateModel->setAnatomicalStructureIdentifiableObjectDatabase(mObjectDatabase);
        if (mObjectDatabase)
            mStructureStateModel->setAnatomicalStructureDatabase(mObjectDatabase->getAnatomicalStructureDatabase());
    }
    return true;
}

zebCore::cSimpleArrayList<int>* cPelorinDataset::createGroupIdentifiers(const int& id) const
{
    if (mGroupController)
        return mGroupController->getGroupIdentifiableObjectIds(id);
    auto* ids = new zebCore::cSimpleArrayList<int>(0);
    ids->add(id);
    return ids;
}

zebCore::cObject* cPelorinDataset::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == COLOR_TABLE_PROPERTY)
        return mColorTable.get();
    if (property == DATASET_PROPERTY)
        return mDataset.get();
    if (property == ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY)
        return mObjectDatabase.get();
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cPelorinDataset::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == COLOR_TABLE_PROPERTY)
        return setColorTable(dynamic_cast<zebSomadex::cColorTable*>(value));
    if (property == DATASET_PROPERTY)
        return setDataset(dynamic_cast<zebImaging::cDataset*>(value));
    if (property == ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY)
        return setAnatomicalStructureIdentifiableObjectDatabase(
            dynamic_cast<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase*>(value));
    return zebCore::cEventProducer::setPropertyValue(property, value);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPelorinDataset, ZEB_FACTORY(Pelorin::cPelorinDataset), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorinDataset, COLOR_TABLE_PROPERTY, "color table", zebSomadex::cColorTable, nullptr,
                    nullptr)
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
