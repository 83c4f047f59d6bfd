#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCastList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Somadex/Formatters/cAnatomicalStructureIdentifiableObjectStringFormatter.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/States/cAnatomicalStructureIdentifiableObjectColorModel.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"
#include "Utilities/Collections/cConcatenatedList.h"
#include "Utilities/Collections/cFilteredList.h"
#include "Utilities/Collections/cSortedList.h"
#include "Utilities/Filters/cFilter.h"

namespace Pelorin {

// The model of the alphabetical structure index: for the current dataset, every identifiable
// object of its database (one entry per structure side) whose structure is enabled, in the
// order of its display text in the user's language, ignoring case; with the feature "show
// parents in index" also entries for parent structures that stand on a side for several listed
// children (or an only child) without an object of their own. It follows the current dataset by
// itself and carries out the structure actions on the chosen entries. Main thread only.
class cAnatomicalStructureIdentifiableObjectDatabaseList : public zebCore::cObservablePropertyListener,
                                                           public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureIdentifiableObjectDatabaseList)

    using tObject = zebSomadex::cAnatomicalStructureIdentifiableObject;
    using tObjects = zebCore::cList<tObject*>;

    // Passes the entries of enabled structures.
    class cEnabledFilter : public zebUtilities::cFilter<tObject*>
    {
    public:
        ZEB_DECLARE_CLASS(cEnabledFilter)
        // An entry without a structure is not listed.
        bool accept(tObject* object) const override;
    };

    // With a colour model for the rows; with the line separator between a name and its side.
    cAnatomicalStructureIdentifiableObjectDatabaseList(const bool& withColorModel, const bool& lineBreakSeparator);
    ~cAnatomicalStructureIdentifiableObjectDatabaseList() override;

    // The name.
    zebCore::cStringBase toString() const override;

    zebCore::cString* getName() const { return mName.get(); }
    // Null refused.
    bool setName(zebCore::cString* name);
    zebSomadex::cAnatomicalStructureStateModel* getAnatomicalStructureStateModel() const { return mStateModel.get(); }
    bool setAnatomicalStructureStateModel(zebSomadex::cAnatomicalStructureStateModel* model);
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* getAnatomicalStructureIdentifiableObjectDatabase() const
    {
        return mDatabase.get();
    }
    // Rebuilds the entries, also for the same database.
    bool setAnatomicalStructureIdentifiableObjectDatabase(zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database);

    zebSomadex::cAnatomicalStructureIdentifiableObjectColorModel* getColorModel() const { return mColorModel.get(); }
    zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter* getStringFormatter() const
    {
        return mFormatter.get();
    }
    // The entries in order, as objects: what the view shows.
    zebCore::cList<zebCore::cObject*>* getObjectList() const { return mObjectList.get(); }
    // The parent entries of the last rebuild; null when there are none.
    zebCore::cArrayList<tObject*>* getParentEntries() const { return mParentEntries.get(); }

    // A structure action (types of cRenderingAction) on the chosen entries.
    void performRenderingAction(const int& type, const zebCore::cList<zebCore::cObject*>* objects);

    // Follows the current dataset; a change to none changes nothing.
    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;

private:
    cAnatomicalStructureIdentifiableObjectDatabaseList(const cAnatomicalStructureIdentifiableObjectDatabaseList&) = delete;
    cAnatomicalStructureIdentifiableObjectDatabaseList& operator=(const cAnatomicalStructureIdentifiableObjectDatabaseList&) =
        delete;

    struct sCounts
    {
        int left = 0;
        int right = 0;
        int unilateral = 0;
    };
    void rebuild();
    void makeParentEntries();
    void visit(zebSomadex::cAnatomicalStructure* structure, sCounts& parent);
    void addParentEntry(zebSomadex::cAnatomicalStructure* structure, const int& side);

    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureStateModel> mStateModel;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase> mDatabase;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectColorModel> mColorModel;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter> mFormatter;
    zebTypes::tPointer<zebUtilities::cFilteredList<tObject*>> mFilteredList;
    zebTypes::tPointer<zebUtilities::cSortedList<tObject*>> mSortedList;
    zebTypes::tPointer<zebUtilities::cConcatenatedList<tObject*>> mAllEntries;
    zebTypes::tPointer<zebCore::cArrayList<tObject*>> mParentEntries;
    zebTypes::tPointer<zebUtilities::cConcatenatedList<zebCore::cObject*>> mObjectList;
};

} // namespace Pelorin
