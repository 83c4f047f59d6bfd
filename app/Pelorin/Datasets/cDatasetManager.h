#pragma once

#include "Core/Collections/cSelectionList.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"

namespace Pelorin {

class cPelorinDataset;

// The manager of the datasets: found, checked, selected and switched. That work comes with its
// own area of the program; until then the manager holds the current dataset, which the
// application can publish under CURRENT_DATASET.
class cDatasetManager : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cDatasetManager)
    static const zebCore::cProperty* CURRENT_DATASET_PROPERTY;

    cDatasetManager();
    ~cDatasetManager() override;

    cPelorinDataset* getCurrentDataset() const { return mCurrentDataset.get(); }
    // Stores the dataset with a property change when it differs; true.
    bool setCurrentDataset(cPelorinDataset* dataset);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    // The datasets with the current one selected; null until the datasets' own work selects one.
    zebCore::cSelectionList<cPelorinDataset*>* getDatasets() const { return mDatasets.get(); }
    // Applies the current dataset's default state; nothing until the datasets' own work.
    virtual void applyCurrentDatasetState() {}

private:
    cDatasetManager(const cDatasetManager&) = delete;
    cDatasetManager& operator=(const cDatasetManager&) = delete;

    zebTypes::tPointer<cPelorinDataset> mCurrentDataset;
    zebTypes::tPointer<zebCore::cSelectionList<cPelorinDataset*>> mDatasets;
};

} // namespace Pelorin
