#pragma once

#include "Core/Collections/cSelectionList.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Data/cDatasetReference.h"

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

    // The datasets offered; selecting one selects that dataset.
    zebCore::cSelectionList<cPelorinDataset*>* getDatasets() const { return mDatasets.get(); }
    // Inserts at the index, or appends for an index outside the list.
    void addDataset(cPelorinDataset* dataset, const int& index = -1);
    // Selects the first dataset of the list (none in an empty one); true.
    bool selectInitialDataset();

    cPelorinDataset* getCurrentDataset() const { return mCurrentDataset.get(); }
    // Stores the dataset with a property change when it differs; true.
    bool setCurrentDataset(cPelorinDataset* dataset);

    // The dataset the reference names (its identifier), or null; only the current dataset is
    // known here until the manager's own work lists them all.
    cPelorinDataset* findDataset(const zebImaging::cDatasetReference* reference) const;
    // Makes the dataset the reference names current; nothing when none matches.
    void selectDataset(const zebImaging::cDatasetReference* reference);

    // Applies the current dataset's default state; nothing until the datasets' own work.
    virtual void applyCurrentDatasetState() {}

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cDatasetManager(const cDatasetManager&) = delete;
    cDatasetManager& operator=(const cDatasetManager&) = delete;

    zebTypes::tPointer<zebCore::cSelectionList<cPelorinDataset*>> mDatasets;
    zebTypes::tPointer<cPelorinDataset> mCurrentDataset;
};

} // namespace Pelorin
