#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Somadex/Formatters/cAnatomicalStructureIdentifiableObjectStringFormatter.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "Utilities/Collections/cInvertedList.h"

namespace Pelorin {

// The identifiable objects of the current dataset in one state of the scene: the highlighted
// ones (mode 0) or the removed ones (mode 1), newest first, following the state model event by
// event (changes inside a state change are applied at its end, as one removal and one
// insertion). Objects of structures that are not enabled are never listed. Main thread only.
class cSceneStatusList : public zebCore::cObservablePropertyListener,
                         public zebSomadex::cIdentifiableObjectStateModelEventListener<int>,
                         public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cSceneStatusList)

    static constexpr int HIGHLIGHTED_MODE = 0;
    static constexpr int REMOVED_MODE = 1;

    using tStateModel = zebSomadex::cIdentifiableObjectStateModel<int>;
    using tEvent = zebSomadex::cIdentifiableObjectStateModelEvent<int>;
    using tEntries = zebCore::cArrayList<zebCore::cObject*>;

    // Takes the current dataset at once when there is one.
    explicit cSceneStatusList(const int& mode);
    ~cSceneStatusList() override;

    // The name.
    zebCore::cStringBase toString() const override;

    int getMode() const { return mMode; }
    zebCore::cString* getName() const { return mName.get(); }
    // Null refused.
    bool setName(zebCore::cString* name);
    zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter* getStringFormatter() const
    {
        return mFormatter.get();
    }
    // The listed objects, the most recently listed first.
    zebCore::cList<zebCore::cObject*>* getList() const { return mShown.get(); }

    tStateModel* getIdentifiableObjectStateModel() const { return mStateModel.get(); }
    // Listens to the model (afresh, also for the same one) and lists its objects again. True.
    bool setIdentifiableObjectStateModel(tStateModel* model);
    zebSomadex::cAnatomicalStructureStateModel* getAnatomicalStructureStateModel() const
    {
        return mStructureStateModel.get();
    }
    bool setAnatomicalStructureStateModel(zebSomadex::cAnatomicalStructureStateModel* model);
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* getAnatomicalStructureIdentifiableObjectDatabase() const
    {
        return mDatabase.get();
    }
    // Lists the objects again; the formatter takes its side words from the database's terms.
    bool setAnatomicalStructureIdentifiableObjectDatabase(zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database);

    // A structure action (types of cRenderingAction) on the chosen objects.
    void performRenderingAction(const int& type, const zebCore::cList<zebCore::cObject*>* objects);

    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;

    void objectsSelected(tEvent* event) override;
    void objectsDeselected(tEvent* event) override;
    void objectsAdded(tEvent* event) override;
    void objectsRemoved(tEvent* event) override;
    void stateChangeBegin(tEvent* event) override;
    void stateChangeEnd(tEvent* event) override;

private:
    cSceneStatusList(const cSceneStatusList&) = delete;
    cSceneStatusList& operator=(const cSceneStatusList&) = delete;

    void rebuild();
    // The entry of an id: its identifiable object when that has an enabled structure.
    zebCore::cObject* entryOf(const int& id) const;
    tEntries* entriesOf(const tEvent* event) const;
    // Appended to the list, or (in a state change) held for its end.
    void list(const tEvent* event);
    void unlist(const tEvent* event);
    void clearAll();

    int mMode;
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<tStateModel> mStateModel;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureStateModel> mStructureStateModel;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase> mDatabase;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter> mFormatter;
    zebTypes::tPointer<tEntries> mEntries;
    zebTypes::tPointer<zebUtilities::cInvertedList<zebCore::cObject*>> mShown;
    zebTypes::tPointer<tEntries> mPendingAdditions;
    zebTypes::tPointer<tEntries> mPendingRemovals;
    bool mInStateChange = false;
};

} // namespace Pelorin
