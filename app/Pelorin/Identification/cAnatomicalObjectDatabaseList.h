#pragma once

#include "Core/Collections/cCastTree.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/Databases/cAnatomicalObjectDatabaseTree.h"
#include "Somadex/Formatters/cAnatomicalObjectStringFormatter.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"

namespace Pelorin {

// The model of one object database view (regions, systems or tissues): the database as a
// coloured tree bound to the current dataset's structure state model and identifiable objects,
// the formatter of its rows, and the structure actions on chosen anatomical objects for the
// sides the user has switched on (the options "left/right/unilateral structures enabled",
// read at each action). Main thread only.
class cAnatomicalObjectDatabaseList : public virtual zebCore::cObject, public zebCore::cObservablePropertyListener
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalObjectDatabaseList)

    using tCastTree = zebCore::cCastTree<zebCore::cObject*, zebSomadex::cAnatomicalObjectContainer*>;

    // Takes the current dataset at once when there is one.
    cAnatomicalObjectDatabaseList();
    ~cAnatomicalObjectDatabaseList() override;

    // The name.
    zebCore::cStringBase toString() const override;

    zebSomadex::cAnatomicalObjectDatabase* getAnatomicalObjectDatabase() const { return mDatabase.get(); }
    // The tree shows the database (a null database lets the tree go). True.
    bool setAnatomicalObjectDatabase(zebSomadex::cAnatomicalObjectDatabase* database);
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* getAnatomicalStructureIdentifiableObjectDatabase() const
    {
        return mObjectDatabase.get();
    }
    bool setAnatomicalStructureIdentifiableObjectDatabase(zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database);
    zebSomadex::cAnatomicalStructureStateModel* getAnatomicalStructureStateModel() const { return mStateModel.get(); }
    bool setAnatomicalStructureStateModel(zebSomadex::cAnatomicalStructureStateModel* model);

    zebSomadex::cAnatomicalObjectStringFormatter* getStringFormatter() const { return mFormatter.get(); }
    zebSomadex::cAnatomicalObjectDatabaseTree* getAnatomicalObjectDatabaseTree() const { return mTree.get(); }
    // A new tree of the same nodes, for a tree pane; null without a tree.
    tCastTree* createTree() const;

    // A structure action (types of cRenderingAction) on the chosen objects, for the sides
    // switched on now.
    void performRenderingAction(const int& type, const zebCore::cList<zebSomadex::cAnatomicalObject*>* objects);

    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;

private:
    cAnatomicalObjectDatabaseList(const cAnatomicalObjectDatabaseList&) = delete;
    cAnatomicalObjectDatabaseList& operator=(const cAnatomicalObjectDatabaseList&) = delete;

    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebSomadex::cAnatomicalObjectStringFormatter> mFormatter;
    zebTypes::tPointer<zebSomadex::cAnatomicalObjectDatabase> mDatabase;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase> mObjectDatabase;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureStateModel> mStateModel;
    zebTypes::tPointer<zebSomadex::cAnatomicalObjectDatabaseTree> mTree;
    zebTypes::tPointer<zebCore::cBoolean> mLeft;
    zebTypes::tPointer<zebCore::cBoolean> mRight;
    zebTypes::tPointer<zebCore::cBoolean> mUnilateral;
};

} // namespace Pelorin
