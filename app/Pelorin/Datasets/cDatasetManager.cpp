#include "Pelorin/Datasets/cDatasetManager.h"

#include "Pelorin/Datasets/cPelorinDataset.h"

namespace Pelorin {

cDatasetManager::cDatasetManager()
    : mDatasets(new zebCore::cSelectionList<cPelorinDataset*>())
{
}

cDatasetManager::~cDatasetManager() = default;

bool cDatasetManager::setCurrentDataset(cPelorinDataset* dataset)
{
    setObjectProperty(this, CURRENT_DATASET_PROPERTY, mCurrentDataset, dataset);
    return true;
}

zebCore::cObject* cDatasetManager::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == CURRENT_DATASET_PROPERTY)
        return mCurrentDataset.get();
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cDatasetManager::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == CURRENT_DATASET_PROPERTY)
        return setCurrentDataset(dynamic_cast<cPelorinDataset*>(value));
    return zebCore::cEventProducer::setPropertyValue(property, value);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cDatasetManager, ZEB_FACTORY(Pelorin::cDatasetManager), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(Pelorin::cDatasetManager, CURRENT_DATASET_PROPERTY, "current dataset", Pelorin::cPelorinDataset,
                    nullptr, nullptr)
