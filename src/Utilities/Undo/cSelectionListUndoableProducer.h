#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Values/cNumber.h"
#include "Core/Collections/cSelectionList.h"
#include "Utilities/Undo/cValueUndoableProducer.h"

namespace zebUtilities {

template <class T> class cSelectionListUndoableProducer;

// A recorded change of a selection list's selected index.
template <class T>
class cSelectionListUndoable
    : public cValueUndoable<cSelectionListUndoableProducer<T>, zebCore::cSelectionList<T>, zebCore::cNumber<int>>
{
    using tBase = cValueUndoable<cSelectionListUndoableProducer<T>, zebCore::cSelectionList<T>, zebCore::cNumber<int>>;

public:
    ZEB_DECLARE_CLASS(cSelectionListUndoable)

    using tBase::tBase;

    bool isScalarChange() const override { return true; }
};

// Watches the selected index of one selection list and records each finished change; changes
// made while the list's selected-index-is-adjusting flag is true are recorded once, when the
// flag turns false.
template <class T>
class cSelectionListUndoableProducer
    : public cValueUndoableProducer<cSelectionListUndoableProducer<T>, zebCore::cSelectionList<T>,
                                    zebCore::cNumber<int>>,
      public zebCore::cSelectionListListener<T>
{
    using tBase =
        cValueUndoableProducer<cSelectionListUndoableProducer<T>, zebCore::cSelectionList<T>, zebCore::cNumber<int>>;

public:
    ZEB_DECLARE_CLASS(cSelectionListUndoableProducer)
    using tUndoable = cSelectionListUndoable<T>;

    cSelectionListUndoableProducer()
        : tBase("Undo Selected Index Changed", "Redo Selected Index Changed")
    {
        this->setListensToSelectedIndexChanged(true);
        this->setListensToSelectionAdjustingChanged(true);
    }

    // Watches the list (null: nothing) and takes its selected index as the last value.
    bool setSelectionList(zebCore::cSelectionList<T>* list)
    {
        return this->watch(list,
                           [this](auto*, auto* now) { zebCore::cSelectionListListener<T>::setSelectionList(now); });
    }

    void selectedIndexChanged(zebCore::cPropertyChangeEvent* event) override { this->recordChange(); }
    void selectionAdjustingChanged(zebCore::cPropertyChangeEvent* event) override { selectedIndexChanged(nullptr); }

    bool isAdjusting() const
    {
        const zebCore::cBoolean* adjusting = this->getWatched()->getSelectedIndexIsAdjusting();
        return adjusting != nullptr && adjusting->get();
    }
    bool isCurrentValue(const zebCore::cNumber<int>* index) const { return index->get() == selectedIndex(); }
    zebCore::cNumber<int>* copyCurrentValue() const { return new zebCore::cNumber<int>(selectedIndex()); }
    static void applyValue(zebCore::cSelectionList<T>* list, const zebCore::cNumber<int>* index)
    {
        if (zebCore::cNumber<int>* number = list->getSelectedIndex())
            number->set(index->get());
    }

private:
    int selectedIndex() const
    {
        const zebCore::cNumber<int>* index = this->getWatched()->getSelectedIndex();
        return index != nullptr ? index->get() : -1;
    }
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cSelectionListUndoable<T>), ZEB_NO_FACTORY,
                          zebUtilities::cUndoable)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cSelectionListUndoableProducer<T>),
                          ZEB_FACTORY(zebUtilities::cSelectionListUndoableProducer<T>),
                          zebUtilities::cUndoableEventProducer, zebCore::cSelectionListListener<T>)
