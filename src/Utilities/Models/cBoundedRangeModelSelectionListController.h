/*
 * Turns the selected index of a list into the value of a range model and back. A separate listener
 * object follows both sides and hands what it hears to private methods of the controller, which
 * read one side and write the other under mUpdating, so that the events set off by the write are
 * dropped. Proposed changes to the model's interval and bounds take another path, through
 * boundProposed, which corrects the proposed value itself.
 */
#pragma once

#include "Core/Collections/cSelectionList.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Controllers/cController.h"
#include "Utilities/Models/cBoundedRangeModel.h"
#include "Utilities/Models/cBoundedRangeModelListener.h"

namespace zebUtilities {

// Keeps an integer range model and a selection list in step: the model spans the list's
// indices (minimum 0, maximum size - 1, interval 1, held there against other writers) and its
// value is the selected index, its adjusting flag the selection's. A change on either side is
// copied to the other once; the controller's own writes are not passed back. Nothing depends
// on the list's element type. Main thread only.
template <class T, class E>
class cBoundedRangeModelSelectionListController : public cController
{
public:
    ZEB_DECLARE_CLASS(cBoundedRangeModelSelectionListController)

    // Follows the model (value, adjusting flag, and the proposed bounds and interval) and the
    // list (selected index, adjusting flag, contents and a replaced underlying list).
    class cBoundedRangeModelSelectionListControllerChangeListener : public cBoundedRangeModelListener<T>,
                                                                    public zebCore::cSelectionListListener<E>,
                                                                    public zebCore::cModifiableChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cBoundedRangeModelSelectionListControllerChangeListener)

        explicit cBoundedRangeModelSelectionListControllerChangeListener(cBoundedRangeModelSelectionListController* owner)
            : mOwner(owner)
        {
            // The this-> is needed because the bases depend on the template parameters. The
            // interval and bound switches stay off, since those numbers are watched through
            // modifiable changes instead.
            this->setListeningToValue(true);
            this->setListeningToValueIsAdjusting(true);
            this->setListensToSelectedIndexChanged(true);
            this->setListensToSelectionAdjustingChanged(true);
            this->setListensToAdded(true);
            this->setListensToRemoved(true);
            this->setListensToElementChanged(true);
        }
        ~cBoundedRangeModelSelectionListControllerChangeListener() override
        {
            // The three numbers have this object itself registered, not the inner listener that
            // the base class uses, so the base cannot take these registrations back.
            watchBounds(nullptr);
            this->setBoundedRangeModel(nullptr);
            this->setSelectionList(nullptr);
        }

        // The model followed, with the modifiable changes of its interval and bounds.
        void followModel(cBoundedRangeModel<T>* model)
        {
            watchBounds(model);
            this->setBoundedRangeModel(model);
        }

        void valueChanged(zebCore::cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr)
                mOwner->modelValueChanged();
        }
        void valueIsAdjustingChanged(zebCore::cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr)
                mOwner->modelAdjustingChanged();
        }
        void selectedIndexChanged(zebCore::cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr)
                mOwner->listIndexChanged();
        }
        void selectionAdjustingChanged(zebCore::cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr)
                mOwner->listAdjustingChanged();
        }
        void underlyingListChanged(zebCore::cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr)
                mOwner->underlyingListReplaced();
        }
        void listAdded(zebCore::cListEvent<E>* event) override { contentsChanged(); }
        void listRemoved(zebCore::cListEvent<E>* event) override { contentsChanged(); }
        void listElementChanged(zebCore::cListEvent<E>* event) override { contentsChanged(); }

        bool modifiableChange(zebCore::cModifiableChangeEvent* event) override
        {
            return mOwner != nullptr && mOwner->boundProposed(event);
        }

        void detach() { mOwner = nullptr; }

    private:
        void contentsChanged()
        {
            if (mOwner != nullptr)
                mOwner->listContentsChanged();
        }
        void watchBounds(cBoundedRangeModel<T>* model)
        {
            // The old numbers are left through the held pointers, since by now the model may be
            // gone.
            for (auto& held : mBounds)
                if (held)
                    held->removeModifiableChangeListener(this);
            for (auto& held : mBounds)
                held = nullptr;
            if (model == nullptr)
                return;
            mBounds[0] = model->getInterval();
            mBounds[1] = model->getMaximum();
            mBounds[2] = model->getMinimum();
            for (auto& held : mBounds)
                held->addModifiableChangeListener(this);
        }

        cBoundedRangeModelSelectionListController* mOwner;
        // Interval, maximum, minimum.
        zebTypes::tPointer<zebCore::cNumber<T>> mBounds[3];
    };

    cBoundedRangeModelSelectionListController()
        : mChangeListener(new cBoundedRangeModelSelectionListControllerChangeListener(this))
    {
    }
    ~cBoundedRangeModelSelectionListController() override
    {
        // Cut first, so that nothing set off by the two calls below reaches a controller that is
        // being destroyed.
        mChangeListener->detach();
        mChangeListener->followModel(nullptr);
        mChangeListener->setSelectionList(nullptr);
    }

    cBoundedRangeModel<T>* getBoundedRangeModel() const { return mModel.get(); }
    zebCore::cSelectionList<E>* getSelectionList() const { return mList.get(); }
    // Stays false during setBoundedRangeModel, which silences its writes by following no model
    // instead of by the flag.
    bool isUpdating() const { return mUpdating; }

    // With a list set, the model takes the list's span and selected index (its own echo
    // reaches nobody: the listener follows no model while writing).
    bool setBoundedRangeModel(cBoundedRangeModel<T>* model)
    {
        if (model != mModel.get())
            mModel = model;
        mChangeListener->followModel(nullptr);
        if (mModel && mList) {
            // The value goes last, when the new span already stands. A list of 5 with index 2
            // gives minimum 0, maximum 4 and value 2; an empty list gives a maximum of -1.
            mModel->getInterval()->set(T(1));
            mModel->getMinimum()->set(T(0));
            mModel->getMaximum()->set(static_cast<T>(mList->size() - 1));
            mModel->getValue()->set(static_cast<T>(mList->getSelectedIndex()->get()));
        }
        mChangeListener->followModel(mModel.get());
        return true;
    }

    // With a model set, the model takes the list's span and the list the model's value.
    bool setSelectionList(zebCore::cSelectionList<E>* list)
    {
        if (list != mList.get())
            mList = list;
        // The list is not followed while its index is written. The model still is, and mUpdating
        // in spanAndSelect silences that side. With model value 3, a list of 5 sets maximum 4 and
        // gets index 3.
        mChangeListener->setSelectionList(nullptr);
        if (mModel && mList)
            spanAndSelect();
        mChangeListener->setSelectionList(mList.get());
        return true;
    }

private:
    friend class cBoundedRangeModelSelectionListControllerChangeListener;

    int count() const { return mList ? mList->size() : 0; }

    void spanAndSelect()
    {
        mUpdating = true;
        mModel->getInterval()->set(T(1));
        mModel->getMinimum()->set(T(0));
        mModel->getMaximum()->set(static_cast<T>(count() - 1));
        // The value is read after the bounds were written, so the list gets it as the model holds
        // it under the new span.
        mList->getSelectedIndex()->set(static_cast<int>(mModel->getValue()->get()));
        mUpdating = false;
    }

    // Rewrites a proposed interval, minimum or maximum that differs from the one the list calls
    // for; true means it was rewritten. With 5 elements a proposed maximum of 9 becomes 4 and the
    // result is true, while a proposed 4 passes with false.
    bool boundProposed(zebCore::cModifiableChangeEvent* event)
    {
        auto* proposed = dynamic_cast<zebCore::cNumber<T>*>(event->getModifiedValue());
        if (proposed == nullptr || !mModel)
            return false;
        const zebCore::cEventProducer* source = event->getSource();
        T wanted;
        // The source tells which number is about to change. Interval and minimum are held even
        // without a list, but the maximum is free then, as there is no size to hold it to. The
        // controller's own bound writes pass while mUpdating is set.
        if (source == static_cast<zebCore::cEventProducer*>(mModel->getInterval()))
            wanted = T(1);
        else if (source == static_cast<zebCore::cEventProducer*>(mModel->getMaximum()) && mList && !mUpdating)
            wanted = static_cast<T>(count() - 1);
        else if (source == static_cast<zebCore::cEventProducer*>(mModel->getMinimum()) && !mUpdating)
            wanted = T(0);
        else
            return false;
        if (proposed->get() == wanted)
            return false;
        proposed->set(wanted);
        return true;
    }

    void modelValueChanged()
    {
        // The flag is a plain bool and not a counter, so a handler must leave before setting it: a
        // nested call would clear it while the outer write is still under way.
        if (!mList || mUpdating)
            return;
        mUpdating = true;
        mList->getSelectedIndex()->set(static_cast<int>(mModel->getValue()->get()));
        mUpdating = false;
    }
    void modelAdjustingChanged()
    {
        if (!mList || mUpdating)
            return;
        mUpdating = true;
        mList->getSelectedIndexIsAdjusting()->set(mModel->getValueIsAdjusting()->get());
        mUpdating = false;
    }
    void listIndexChanged()
    {
        if (!mModel || mUpdating)
            return;
        mUpdating = true;
        mModel->getValue()->set(static_cast<T>(mList->getSelectedIndex()->get()));
        mUpdating = false;
    }
    void listAdjustingChanged()
    {
        if (!mModel || mUpdating)
            return;
        mUpdating = true;
        mModel->getValueIsAdjusting()->set(mList->getSelectedIndexIsAdjusting()->get());
        mUpdating = false;
    }
    void listContentsChanged()
    {
        if (!mModel || !mList || mUpdating)
            return;
        mUpdating = true;
        // The span comes first, then the index as the list now has it, since a change of contents
        // may have moved the selection. Removing one of 5 elements gives maximum 3. The interval
        // needs no write, as boundProposed holds it at 1.
        mModel->getMaximum()->set(static_cast<T>(count() - 1));
        mModel->getMinimum()->set(T(0));
        mModel->getValue()->set(static_cast<T>(mList->getSelectedIndex()->get()));
        mUpdating = false;
    }
    void underlyingListReplaced()
    {
        if (!mModel || !mList)
            return;
        // Here the model's value decides and the list's index follows it, the reverse of
        // listContentsChanged.
        spanAndSelect();
    }

    zebTypes::tPointer<cBoundedRangeModel<T>> mModel;
    zebTypes::tPointer<zebCore::cSelectionList<E>> mList;
    zebTypes::tPointer<cBoundedRangeModelSelectionListControllerChangeListener> mChangeListener;
    // Marks events as the controller's own doing. This relies on them arriving before the set call
    // returns, since the flag is cleared right after it.
    bool mUpdating = false;
};

} // namespace zebUtilities

// The inner parentheses keep the commas of the template lists from being read as separators of
// macro arguments.
ZEB_DEFINE_TEMPLATE_CLASS((template <class T, class E>), (zebUtilities::cBoundedRangeModelSelectionListController<T, E>),
                          ZEB_FACTORY(zebUtilities::cBoundedRangeModelSelectionListController<T, E>),
                          zebUtilities::cController)
ZEB_DEFINE_TEMPLATE_CLASS(
    (template <class T, class E>),
    (zebUtilities::cBoundedRangeModelSelectionListController<T, E>::cBoundedRangeModelSelectionListControllerChangeListener),
    ZEB_NO_FACTORY, zebUtilities::cBoundedRangeModelListener<T>, zebCore::cSelectionListListener<E>)
