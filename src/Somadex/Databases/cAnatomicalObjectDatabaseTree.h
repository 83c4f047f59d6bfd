#pragma once

#include "Core/Collections/cTree.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "Utilities/Models/cColorModel.h"

namespace zebSomadex {

class cAnatomicalObjectContainer;
class cAnatomicalObjectDatabase;
class cAnatomicalStructureIdentifiableObjectDatabase;
class cAnatomicalStructureStateModel;

// An object database as a tree for tree panes (the database is the root, its anatomical
// objects the nodes below it), and at the same time the colour model of its rows: a row is
// shown when something below it is shown on any side, hidden when something below it is
// known and all of it hidden, dimmed otherwise or when it leads to no usable structure. The
// tree cannot be edited and fires no tree events.
class cAnatomicalObjectDatabaseTree : public zebCore::cTree<cAnatomicalObjectContainer*>,
                                      public zebUtilities::cColorModel,
                                      public cIdentifiableObjectStateModelEventListener<int>
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalObjectDatabaseTree)
    static const zebCore::cProperty* ANATOMICAL_OBJECT_DATABASE_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_STATE_MODEL_PROPERTY;

    using tNode = cAnatomicalObjectContainer*;

    cAnatomicalObjectDatabaseTree();
    ~cAnatomicalObjectDatabaseTree() override;

    cAnatomicalObjectDatabase* getAnatomicalObjectDatabase() const { return mDatabase.get(); }
    bool setAnatomicalObjectDatabase(cAnatomicalObjectDatabase* database);
    cAnatomicalStructureIdentifiableObjectDatabase* getAnatomicalStructureIdentifiableObjectDatabase() const
    {
        return mObjectDatabase.get();
    }
    bool setAnatomicalStructureIdentifiableObjectDatabase(cAnatomicalStructureIdentifiableObjectDatabase* database);
    cAnatomicalStructureStateModel* getAnatomicalStructureStateModel() const { return mStateModel.get(); }
    // Follows the state model's identifiable-object state model (also when the same model is
    // set again) and fires a colour change.
    bool setAnatomicalStructureStateModel(cAnatomicalStructureStateModel* model);

    // cTree
    tNode getRoot() const override;
    tNode getParent(tNode node) const override;
    int getChildCount(tNode node) const override;
    tNode getChild(const int& index, tNode parent) const override;
    int getIndexOfChild(tNode child) const override;
    // The tree cannot be edited: null, nothing changes.
    tNode removeChild(const int& index, tNode parent) override;

    // cColorModel
    zebMath::cColor4<float> getColor(const zebCore::cObject* object) override;
    // Whether the row leads to a usable structure (always without an identifiable-object
    // database, for the root and for nodes that are no anatomical objects).
    bool isAvailable(const cAnatomicalObjectContainer* container) const;
    // 2 something below is shown, 1 known and all hidden, 3 nothing known.
    int getState(const cAnatomicalObjectContainer* container) const;

    static const zebMath::cColor4<float>& getDimmedColor();

    void objectsSelected(cIdentifiableObjectStateModelEvent<int>* event) override;
    void objectsDeselected(cIdentifiableObjectStateModelEvent<int>* event) override;
    void objectsAdded(cIdentifiableObjectStateModelEvent<int>* event) override;
    void objectsRemoved(cIdentifiableObjectStateModelEvent<int>* event) override;
    void stateChangeBegin(cIdentifiableObjectStateModelEvent<int>* event) override;
    void stateChangeEnd(cIdentifiableObjectStateModelEvent<int>* event) override;

private:
    bool hasIdentifiableObjects(const cAnatomicalObjectContainer* object) const;
    int computeState(const cAnatomicalObjectContainer* object) const;

    zebTypes::tPointer<cAnatomicalObjectDatabase> mDatabase;
    zebTypes::tPointer<cAnatomicalStructureIdentifiableObjectDatabase> mObjectDatabase;
    zebTypes::tPointer<cAnatomicalStructureStateModel> mStateModel;
    bool mInStateChange = false;
};

} // namespace zebSomadex
