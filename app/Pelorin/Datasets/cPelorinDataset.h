#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Datasets/Data/cDataset.h"
#include "Pelorin/Identification/cCurrentIdentifiableObjectEventProducer.h"
#include "Pelorin/States/cCrossSectionAreaState.h"
#include "Pelorin/States/cDissectionAreaState.h"
#include "Somadex/Colors/cColorTable.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/States/cAnatomicalStructureGroupController.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"

namespace Pelorin {

// One anatomy dataset as the program uses it: the imaging description of the body, the
// colour table and structure database that interpret its labels, the state model of its
// structures (hidden, shown, highlighted) with their groups, and the number of the structure
// pointed at now. The datasets' own work (finding, loading and switching datasets, the saved
// states and models of a dataset) completes this class; what is here is what the areas and
// tools of the cross sections read. Main thread only.
class cPelorinDataset : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cPelorinDataset)
    static const zebCore::cProperty* COLOR_TABLE_PROPERTY;
    static const zebCore::cProperty* DATASET_PROPERTY;
    static const zebCore::cProperty* IDENTIFIABLE_OBJECT_STATE_MODEL_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_STATE_MODEL_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_GROUP_CONTROLLER_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY;

    using tStateModel = zebSomadex::cIdentifiableObjectStateModel<int>;

    // A current structure of 0 and an empty state model; nothing else.
    cPelorinDataset();
    ~cPelorinDataset() override;

    // The number of the structure under the pointer (0: none), which the identify tool
    // writes and the views, tools and texts follow: the producer in front of the dataset's own
    // number.
    cCurrentIdentifiableObjectEventProducer* getCurrentIdentifiableObjectEventProducer() const
    {
        return mCurrentObjectProducer.get();
    }

    // Each setter stores the object with a property change when it differs; true.
    zebSomadex::cColorTable* getColorTable() const { return mColorTable.get(); }
    bool setColorTable(zebSomadex::cColorTable* table);
    zebImaging::cDataset* getDataset() const { return mDataset.get(); }
    bool setDataset(zebImaging::cDataset* dataset);
    tStateModel* getIdentifiableObjectStateModel() const { return mStateModel.get(); }
    // Null is refused (false).
    bool setIdentifiableObjectStateModel(tStateModel* model);
    // The structure states over the identifiable-object state model and database; the setter
    // connects the new model to them.
    zebSomadex::cAnatomicalStructureStateModel* getAnatomicalStructureStateModel() const
    {
        return mStructureStateModel.get();
    }
    bool setAnatomicalStructureStateModel(zebSomadex::cAnatomicalStructureStateModel* model);
    zebSomadex::cAnatomicalStructureGroupController* getAnatomicalStructureGroupController() const
    {
        return mGroupController.get();
    }
    bool setAnatomicalStructureGroupController(zebSomadex::cAnatomicalStructureGroupController* controller);
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* getAnatomicalStructureIdentifiableObjectDatabase() const
    {
        return mObjectDatabase.get();
    }
    bool setAnatomicalStructureIdentifiableObjectDatabase(
        zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database);

    // The areas' view kept while another dataset is shown; plain, no event.
    cCrossSectionAreaState* getCrossSectionAreaState() const { return mCrossSectionAreaState.get(); }
    void setCrossSectionAreaState(cCrossSectionAreaState* state) { mCrossSectionAreaState = state; }
    cDissectionAreaState* getDissectionAreaState() const { return mDissectionAreaState.get(); }
    void setDissectionAreaState(cDissectionAreaState* state) { mDissectionAreaState = state; }

    // The identifiers to act on for one: its group's (the group controller's), or the
    // identifier alone. A new list.
    zebCore::cSimpleArrayList<int>* createGroupIdentifiers(const int& id) const;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cPelorinDataset(const cPelorinDataset&) = delete;
    cPelorinDataset& operator=(const cPelorinDataset&) = delete;

    zebTypes::tPointer<zebSomadex::cColorTable> mColorTable;
    zebTypes::tPointer<zebCore::cNumber<int>> mCurrentObject;
    zebTypes::tPointer<cCurrentIdentifiableObjectEventProducer> mCurrentObjectProducer;
    zebTypes::tPointer<zebImaging::cDataset> mDataset;
    zebTypes::tPointer<tStateModel> mStateModel;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureStateModel> mStructureStateModel;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureGroupController> mGroupController;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase> mObjectDatabase;
    zebTypes::tPointer<cCrossSectionAreaState> mCrossSectionAreaState;
    zebTypes::tPointer<cDissectionAreaState> mDissectionAreaState;
};

} // namespace Pelorin
