/*
 * Records what happens to a state model as undoable steps and plays them back. The producer
 * listens to the model given to setStateModel, wraps an incoming event in an undoable, and either
 * fires that at once or collects it in the open group until the state change ends. An undoable
 * later calls the model's own setters to repeat or invert its event. Those calls can raise events
 * again, so undoable and producer share the producer's busy flag, which keeps a replay from being
 * recorded as a new step.
 */
#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Text/cNativeLocalization.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "Utilities/Undo/cGroupUndoable.h"
#include "Utilities/Undo/cUndoable.h"
#include "Utilities/Undo/cUndoableEventProducer.h"

namespace zebSomadex {

// Declared ahead because the undoable names the producer in its constructor and in a field, while
// the producer creates undoables.
template <class T> class cIdentifiableObjectStateModelUndoableProducer;

// One recorded event of a state model, replayed on redo and inverted on undo.
template <class T>
class cIdentifiableObjectStateModelUndoable : public zebUtilities::cUndoable
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectStateModelUndoable)

    cIdentifiableObjectStateModelUndoable(cIdentifiableObjectStateModelUndoableProducer<T>* producer,
                                          cIdentifiableObjectStateModel<T>* model,
                                          const cIdentifiableObjectStateModelEvent<T>* event)
        : cUndoable(producer)
        , mType(event != nullptr ? event->getType() : nullptr)
        , mIds(0)
        , mModel(model)
        , mProducer(producer)
    {
        // A null event leaves the type null and the id list empty. Otherwise the ids go into this
        // object's own list, so the step does not depend on the event's list afterwards.
        if (event != nullptr)
            mIds.addAll(event->getIds());
    }

    bool isSignificant() const override { return true; }
    bool isScalarChange() const override { return false; }
    zebCore::cString* getRedoPresentationName() const override { return presentationName(false); }
    zebCore::cString* getUndoPresentationName() const override { return presentationName(true); }
    void redo() override { replay(false); }
    void undo() override { replay(true); }

    const cIdentifiableObjectStateModelEventType* getType() const { return mType.get(); }
    const zebCore::cSimpleArrayList<T>* getIds() const { return &mIds; }

private:
    enum eAction { NONE, SELECT, DESELECT, ADD, REMOVE, SELECT_ALL, DESELECT_ALL, ADD_ALL, REMOVE_ALL, OPEN, CLOSE };

    // By event type: what redo and undo do, and the message numbers of the names (undo for
    // one identifier, undo for more, redo for one, redo for more).
    struct sRow
    {
        // Compared by address, so an event type is recognised only if it is the very instance
        // named in the table.
        const cIdentifiableObjectStateModelEventType* type;
        eAction redo;
        eAction undo;
        int undoOne, undoMany, redoOne, redoMany;
    };

    // Finds the row by a linear scan. The table is a local static, so the type constants are read
    // on the first call and not during start-up.
    static const sRow* rowOf(const cIdentifiableObjectStateModelEventType* type)
    {
        using E = cIdentifiableObjectStateModelEventType;
        // The rows for "all" events are not symmetric: redo acts on everything, but undo acts on
        // the recorded ids only, so an object the event did not list is left as it is. Begin and
        // end swap on undo: undoing the end opens a state change and undoing the begin closes it,
        // which brackets the changes again when a group is undone from last to first.
        static const sRow rows[] = {
            {E::OBJECTS_SELECTED.get(), SELECT, DESELECT, 129, 130, 168, 169},
            {E::OBJECTS_DESELECTED.get(), DESELECT, SELECT, 131, 132, 170, 171},
            {E::OBJECTS_ADDED.get(), ADD, REMOVE, 133, 134, 172, 173},
            {E::OBJECTS_REMOVED.get(), REMOVE, ADD, 135, 136, 174, 175},
            {E::ALL_OBJECTS_SELECTED.get(), SELECT_ALL, DESELECT, 137, 137, 176, 176},
            {E::ALL_OBJECTS_DESELECTED.get(), DESELECT_ALL, SELECT, 138, 138, 177, 177},
            {E::ALL_OBJECTS_ADDED.get(), ADD_ALL, REMOVE, 139, 139, 178, 178},
            {E::ALL_OBJECTS_REMOVED.get(), REMOVE_ALL, ADD, 140, 140, 179, 179},
            {E::STATE_CHANGE_BEGIN.get(), OPEN, CLOSE, 0, 0, 0, 0},
            {E::STATE_CHANGE_END.get(), CLOSE, OPEN, 0, 0, 0, 0},
        };
        for (const sRow& row : rows)
            if (row.type == type)
                return &row;
        // Callers take null as an unknown type: replay then does nothing and the presentation name
        // is empty.
        return nullptr;
    }

    zebCore::cString* presentationName(bool undo) const
    {
        const sRow* row = rowOf(mType.get());
        // An empty id list counts as one, not many. For a removal, three ids give message 136 for
        // undo and 175 for redo; a single id gives 135 and 174.
        const bool many = mIds.size() > 1;
        const int message = row == nullptr ? 0 : undo ? (many ? row->undoMany : row->undoOne)
                                                      : (many ? row->redoMany : row->redoOne);
        // Zero marks a step without a name, which covers both an unknown type and the begin and
        // end rows.
        if (message == 0)
            return new zebCore::cString();
        return zebCore::cNativeLocalization::getLocalizedString(message);
    }

    void replay(bool undo)
    {
        const sRow* row = rowOf(mType.get());
        // All three are needed: the producer for its busy flag, the model to act on, and the row
        // to choose the action.
        if (!mProducer || !mModel || row == nullptr)
            return;
        // The model's events caused here are the replay, not new changes.
        const bool wasBusy = mProducer->mBusy;
        // The former value is put back afterwards instead of a plain false, so a replay that runs
        // inside another one does not switch recording on again too early.
        mProducer->mBusy = true;
        perform(undo ? row->undo : row->redo);
        mProducer->mBusy = wasBusy;
    }

    void perform(eAction action)
    {
        // The plain actions hand over the recorded ids. The "all" actions pass none, so what they
        // reach is decided by the model at the time of the replay, not at the time of recording.
        cIdentifiableObjectStateModel<T>* model = mModel.get();
        switch (action) {
        case SELECT: model->setObjectsSelected(&mIds, true, false); break;
        case DESELECT: model->setObjectsSelected(&mIds, false, false); break;
        case ADD: model->setObjectsAdded(&mIds, true); break;
        case REMOVE: model->setObjectsAdded(&mIds, false); break;
        case SELECT_ALL: model->setAllSelected(true); break;
        case DESELECT_ALL: model->setAllSelected(false); break;
        case ADD_ALL: model->setAllAdded(true); break;
        case REMOVE_ALL: model->setAllAdded(false); break;
        case OPEN: model->beginStateChange(); break;
        case CLOSE: model->endStateChange(); break;
        case NONE: break;
        }
    }

    zebTypes::tPointer<const cIdentifiableObjectStateModelEventType> mType;
    zebCore::cSimpleArrayList<T> mIds;
    // The model the event was recorded from. Undo and redo keep acting on it even if the producer
    // has since been given another model.
    zebTypes::tPointer<cIdentifiableObjectStateModel<T>> mModel;
    // Needed during a replay to raise the busy flag.
    zebTypes::tPointer<cIdentifiableObjectStateModelUndoableProducer<T>> mProducer;
};

// Records the events of one state model. Everything between a state-change begin and its end
// becomes one group (named after its only change when it holds one; dropped when it holds
// none); other events are recorded one by one.
template <class T>
class cIdentifiableObjectStateModelUndoableProducer : public zebUtilities::cUndoableEventProducer,
                                                      public cIdentifiableObjectStateModelEventListener<T>
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectStateModelUndoableProducer)

    static constexpr int GROUP_UNDO_NAME = 120;
    static constexpr int GROUP_REDO_NAME = 159;

    cIdentifiableObjectStateModelUndoableProducer()
    {
    }
    // Detaches from the model, so that it does not go on sending events to a listener that no
    // longer exists.
    ~cIdentifiableObjectStateModelUndoableProducer() override { setStateModel(nullptr); }

    cIdentifiableObjectStateModel<T>* getStateModel() const { return mModel.get(); }

    bool setStateModel(cIdentifiableObjectStateModel<T>* model)
    {
        // Without this exit, setting the same model again would needlessly remove and re-add the
        // listener.
        if (model == mModel.get())
            return true;
        // Keeps hold of the previous model, since mModel is overwritten before the listener is
        // taken off it.
        zebTypes::tPointer<cIdentifiableObjectStateModel<T>> old(mModel);
        mModel = model;
        if (old)
            old->removeIdentifiableObjectStateModelEventListener(this);
        if (model != nullptr)
            model->addIdentifiableObjectStateModelEventListener(this);
        return true;
    }

    // The four change events share one path, because the undoable reads the kind of change from
    // the event's type.
    void objectsSelected(cIdentifiableObjectStateModelEvent<T>* event) override { recordChange(event); }
    void objectsDeselected(cIdentifiableObjectStateModelEvent<T>* event) override { recordChange(event); }
    void objectsAdded(cIdentifiableObjectStateModelEvent<T>* event) override { recordChange(event); }
    void objectsRemoved(cIdentifiableObjectStateModelEvent<T>* event) override { recordChange(event); }

    void stateChangeBegin(cIdentifiableObjectStateModelEvent<T>* event) override
    {
        // A begin that arrives while a group is open is dropped, so a group never holds a second
        // begin.
        if (mBusy || mOpenGroup)
            return;
        using zebCore::cNativeLocalization;
        // The group has to exist before recordChange runs; that way the begin event becomes its
        // first member instead of being fired alone.
        mOpenGroup = new zebUtilities::cGroupUndoable(cNativeLocalization::getLocalizedString(GROUP_UNDO_NAME),
                                                      cNativeLocalization::getLocalizedString(GROUP_REDO_NAME));
        recordChange(event);
    }

    void stateChangeEnd(cIdentifiableObjectStateModelEvent<T>* event) override
    {
        // An end with no group open (the producer joined the model in the middle of a change)
        // is not recorded: alone in the history, its undo would open a bracket that nothing
        // closes.
        if (mBusy || !mOpenGroup)
            return;
        // Recorded while the group is still open, so the end becomes its last member.
        recordChange(event);
        // The field is cleared before the group is fired, so an event that arrives while listeners
        // handle it cannot be added to the finished group.
        zebTypes::tPointer<zebUtilities::cGroupUndoable> group(mOpenGroup);
        mOpenGroup = nullptr;
        zebCore::cArrayList<zebUtilities::cUndoable*>* members = group->getUndoables();
        if (members->size() == 2)
            return; // begin and end only: nothing changed
        // Begin, one change, end: the change sits at index 1 and lends the group its names. If it
        // added two objects, the group shows message 134 for undo and 173 for redo. Larger groups
        // keep the general names 120 and 159.
        if (members->size() == 3) {
            const zebUtilities::cUndoable* only = members->get(1);
            group->setRedoPresentationName(only->getRedoPresentationName());
            group->setUndoPresentationName(only->getUndoPresentationName());
        }
        fireUndoableEvent(group.get());
    }

private:
    // Lets an undoable set the private busy flag while it replays.
    friend class cIdentifiableObjectStateModelUndoable<T>;

    void recordChange(cIdentifiableObjectStateModelEvent<T>* event)
    {
        // Covers the change events, which come here directly; begin and end test the busy flag
        // themselves before they touch the group.
        if (mBusy || !mModel)
            return;
        auto* undoable = new cIdentifiableObjectStateModelUndoable<T>(this, mModel.get(), event);
        if (mOpenGroup)
            mOpenGroup->getUndoables()->add(undoable);
        else
            fireUndoableEvent(undoable);
    }

    zebTypes::tPointer<cIdentifiableObjectStateModel<T>> mModel;
    // True while an undoable of this producer is replaying; events received meanwhile are ignored.
    bool mBusy = false;
    // Set from a recorded begin until its end, null otherwise. It decides whether a change is
    // collected or fired.
    zebTypes::tPointer<zebUtilities::cGroupUndoable> mOpenGroup;
};

} // namespace zebSomadex

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebSomadex::cIdentifiableObjectStateModelUndoable<T>), ZEB_NO_FACTORY,
                          zebUtilities::cUndoable)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebSomadex::cIdentifiableObjectStateModelUndoableProducer<T>),
                          ZEB_NO_FACTORY, zebUtilities::cUndoableEventProducer,
                          zebSomadex::cIdentifiableObjectStateModelEventListener<T>)
