#pragma once

#include "Core/Collections/cList.h"
#include "Core/Events/cActivatableObject.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Datasets/Data/cDataset.h"
#include "Graphics/Models/cModel.h"
#include "Pelorin/Identification/cCurrentIdentifiableObjectEventProducer.h"
#include "Pelorin/States/cCrossSectionAreaState.h"
#include "Pelorin/States/cDissectionAreaState.h"
#include "Pelorin/States/cPlaneState.h"
#include "Pelorin/States/cPlanesState.h"
#include "Pelorin/States/cState.h"
#include "Somadex/Colors/cColorTable.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/States/cAnatomicalStructureGroupController.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"

namespace Pelorin {

// One anatomy dataset as the program uses it: the imaging description of the body, the
// colour table and structure database that interpret its labels, the state models of its
// structures (absent, shown, highlighted) with their groups, the number of the structure
// pointed at now, the extra models of its 3D view, its default view and the view kept for it
// while another dataset is shown. A dataset file sets exactly what reflection answers for:
// the imaging dataset, the colour table, the structure database, the two model lists and the
// default state. The "active" flag says which dataset is the current one.
//
// Made on the initializer thread while the datasets are read; afterwards main thread only.
class cPelorinDataset : public zebCore::cActivatableObject
{
public:
    ZEB_DECLARE_CLASS(cPelorinDataset)
    static const zebCore::cProperty* HAS_DEFAULT_STATE_PROPERTY;
    static const zebCore::cProperty* COLOR_TABLE_PROPERTY;
    static const zebCore::cProperty* CURRENT_IDENTIFIABLE_OBJECT_PROPERTY;
    static const zebCore::cProperty* DATASET_PROPERTY;
    static const zebCore::cProperty* IDENTIFIABLE_OBJECT_STATE_MODEL_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_STATE_MODEL_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_GROUP_CONTROLLER_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY;
    static const zebCore::cProperty* ROTATION_MODELS_PROPERTY;
    static const zebCore::cProperty* SKIN_MODELS_PROPERTY;
    static const zebCore::cProperty* DEFAULT_STATE_PROPERTY;
    static const zebCore::cProperty* PLANES_STATE_PROPERTY;
    static const zebCore::cProperty* CLIPPING_PLANE_STATE_PROPERTY;

    using tStateModel = zebSomadex::cIdentifiableObjectStateModel<int>;
    using tModels = zebCore::cList<zebGraphics::cModel*>;

    // No default state, a current structure of 0, an empty state model and a structure state
    // model working on it; nothing else.
    cPelorinDataset();
    // Its own flag, current structure and state model (a copy of the states) with a new
    // structure state model; the colour table, imaging dataset and structure database shared;
    // no group controller, kept views, planes, models or default state.
    cPelorinDataset(const cPelorinDataset& other);
    ~cPelorinDataset() override;

    // The imaging dataset's name; without one the generic text.
    zebCore::cStringBase toString() const override;

    // The number of the structure under the pointer (0: none), which the identify tool
    // writes and the views, tools and texts follow: the producer in front of the dataset's own
    // number.
    cCurrentIdentifiableObjectEventProducer* getCurrentIdentifiableObjectEventProducer() const
    {
        return mCurrentObjectProducer.get();
    }

    zebCore::cBoolean* getHasDefaultState() const { return mHasDefaultState.get(); }
    // The same boolean under the name the application's "Restore Default State" item uses.
    zebCore::cBoolean* getStateApplied() const { return getHasDefaultState(); }
    // Null is refused (false).
    bool setHasDefaultState(zebCore::cBoolean* flag);

    // Each setter stores the object with a property change when it differs; true.
    zebSomadex::cColorTable* getColorTable() const { return mColorTable.get(); }
    bool setColorTable(zebSomadex::cColorTable* table);
    zebImaging::cDataset* getDataset() const { return mDataset.get(); }
    bool setDataset(zebImaging::cDataset* dataset);
    tStateModel* getIdentifiableObjectStateModel() const { return mStateModel.get(); }
    // Null is refused (false); the structure state model is handed the model held.
    bool setIdentifiableObjectStateModel(tStateModel* model);
    zebSomadex::cAnatomicalStructureStateModel* getAnatomicalStructureStateModel() const
    {
        return mStructureStateModel.get();
    }
    // Connects the new model to the state model, the databases and the group controller and
    // disconnects the old one.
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
    // Also for the database held: every state is cleared and the database's identifiers are
    // made known again (a highlight is lost), and the structure state model gets the database.
    bool setAnatomicalStructureIdentifiableObjectDatabase(
        zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database);
    tModels* getRotationModels() const { return mRotationModels.get(); }
    bool setRotationModels(tModels* models);
    tModels* getSkinModels() const { return mSkinModels.get(); }
    bool setSkinModels(tModels* models);
    cState* getDefaultState() const { return mDefaultState.get(); }
    bool setDefaultState(cState* state);
    cPlanesState* getPlanesState() const { return mPlanesState.get(); }
    bool setPlanesState(cPlanesState* state);
    cPlaneState* getClippingPlaneState() const { return mClippingPlaneState.get(); }
    bool setClippingPlaneState(cPlaneState* state);

    // The views kept for the dataset while another one is shown; no events.
    cCrossSectionAreaState* getCrossSectionAreaState() const { return mCrossSectionAreaState.get(); }
    void setCrossSectionAreaState(cCrossSectionAreaState* state) { mCrossSectionAreaState = state; }
    cDissectionAreaState* getDissectionAreaState() const { return mDissectionAreaState.get(); }
    void setDissectionAreaState(cDissectionAreaState* state) { mDissectionAreaState = state; }

    // Whether the imaging dataset is set and complete and the colour table and structure
    // database are set.
    bool isComplete() const;

    // The identifiers to act on for one: its group's (the group controller's), or the
    // identifier alone. A new list.
    zebCore::cSimpleArrayList<int>* createGroupIdentifiers(const int& id) const;

    // Answers for the colour table, the structure database, the imaging dataset, the two model
    // lists and the default state only.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cPelorinDataset& operator=(const cPelorinDataset&) = delete;

    zebTypes::tPointer<zebCore::cBoolean> mHasDefaultState;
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
    zebTypes::tPointer<cPlanesState> mPlanesState;
    zebTypes::tPointer<cPlaneState> mClippingPlaneState;
    zebTypes::tPointer<tModels> mRotationModels;
    zebTypes::tPointer<tModels> mSkinModels;
    zebTypes::tPointer<cState> mDefaultState;
};

} // namespace Pelorin
