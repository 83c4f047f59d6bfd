#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Models/cModel.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "IO/Locations/cURI.h"
#include "Pelorin/Models/cModelState.h"

namespace Pelorin {

// The additional models that can be placed in the dissection view: the models read from the
// models file, the placed models' states in order, and a scene graph of its own with one
// subtree per placement (a named model node carrying the state's position and orientation,
// a material of the state's colour when it has one, then the model's own scene graph, shared
// by every placement of that model). Adding a state to the list places its model; removing
// it takes the model away. A state whose model the file does not list is placed without a
// subtree.
//
// Made on the initializer thread (the file is read there); the list's events arrive on the
// thread that changes it, the main thread for the authoring view, where a model's files are
// parsed at its first placement. No lock of its own.
class cModelManager : public virtual zebCore::cObject, public zebCore::cListListener<cModelState*>
{
public:
    ZEB_DECLARE_CLASS(cModelManager)

    using tModels = zebCore::cList<zebGraphics::cModel*>;
    using tStates = zebCore::cArrayList<cModelState*>;

    // Reads the models file at the location (no models when it gives none or for null).
    explicit cModelManager(const zebIO::cURI& location);
    explicit cModelManager(const zebIO::cURI* location);
    // Over models read elsewhere (null: none).
    explicit cModelManager(tModels* models);
    ~cModelManager() override;

    tModels* getModels() const { return mModels.get(); }
    // The first model of that identifier (exactly); null when none.
    zebGraphics::cModel* getModel(const zebCore::cString& identifier) const;
    tStates* getModelStates() const { return mModelStates.get(); }
    zebGraphics::cSceneGraph* getSceneGraph() const { return mSceneGraph.get(); }
    cModelState* getSelectedModelState() const { return mSelectedModelState.get(); }
    // Shows the selected placement's bounding box; true.
    bool setSelectedModelState(cModelState* state);

    void modelStatesAdded(zebCore::cListEvent<cModelState*>* event);
    void modelStatesRemoving(zebCore::cListEvent<cModelState*>* event);
    void listAdded(zebCore::cListEvent<cModelState*>* event) override { modelStatesAdded(event); }
    void listRemoving(zebCore::cListEvent<cModelState*>* event) override { modelStatesRemoving(event); }

private:
    cModelManager(const cModelManager&) = delete;
    cModelManager& operator=(const cModelManager&) = delete;

    void readModels(const zebIO::cURI& location);
    void setUp();
    void repaintDissectionView();
    static void showBoundingBox(cModelState* state, const bool& show);

    zebTypes::tPointer<tModels> mModels;
    zebTypes::tPointer<tStates> mModelStates;
    zebTypes::tPointer<zebGraphics::cSceneGraph> mSceneGraph;
    zebTypes::tPointer<cModelState> mSelectedModelState;
};

} // namespace Pelorin
