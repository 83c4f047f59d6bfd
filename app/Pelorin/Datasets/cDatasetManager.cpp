#include "Pelorin/Datasets/cDatasetManager.h"

#include "Pelorin/Datasets/cPelorinDataset.h"

namespace Pelorin {

cDatasetManager::cDatasetManager()
    : mDatasets(new zebCore::cSelectionList<cPelorinDataset*>())
{
}

cDatasetManager::~cDatasetManager() = default;

void cDatasetManager::addDataset(cPelorinDataset* dataset, const int& index)
{
    if (dataset == nullptr)
        return;
    if (index >= 0 && index <= mDatasets->size())
        mDatasets->insert(index, dataset);
    else
        mDatasets->add(dataset);
}

bool cDatasetManager::selectInitialDataset()
{
    mDatasets->getSelectedIndex()->set(mDatasets->size() > 0 ? 0 : -1);
    return true;
}

bool cDatasetManager::setCurrentDataset(cPelorinDataset* dataset)
{
    setObjectProperty(this, CURRENT_DATASET_PROPERTY, mCurrentDataset, dataset);
    return true;
}

cPelorinDataset* cDatasetManager::findDataset(const zebImaging::cDatasetReference* reference) const
{
    if (reference == nullptr || reference->getIdentifier() == nullptr || !mCurrentDataset)
        return nullptr;
    const zebImaging::cDataset* imaging = mCurrentDataset->getDataset();
    const zebImaging::cDatasetReference* own = imaging != nullptr ? imaging->getDatasetReference() : nullptr;
    if (own == nullptr || own->getIdentifier() == nullptr)
        return nullptr;
    return own->getIdentifier()->equals(*reference->getIdentifier()) ? mCurrentDataset.get() : nullptr;
}

void cDatasetManager::selectDataset(const zebImaging::cDatasetReference* reference)
{
    if (cPelorinDataset* dataset = findDataset(reference))
        setCurrentDataset(dataset);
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
