#pragma once

#include "Core/Collections/cSelectionList.h"
#include "Core/Events/cActivatableObject.h"
#include "Utilities/Controllers/cController.h"

namespace zebUtilities {

// Keeps the selected element of a selection list the only active one: whenever the selected
// object changes while the list is not adjusting, and when adjusting ends, the other elements
// are deactivated and then the selected one activated. At construction the first element
// already active becomes the selection. T is a pointer to a cActivatableObject class.
template <class T>
class cActivatableObjectSelectionListController : public cController, public zebCore::cSelectionListListener<T>
{
public:
    ZEB_DECLARE_CLASS(cActivatableObjectSelectionListController)

    explicit cActivatableObjectSelectionListController(zebCore::cSelectionList<T>* selectionList)
    {
        this->setListensToSelectedObjectChanged(true);
        this->setListensToSelectionAdjustingChanged(true);
        if (selectionList != nullptr) {
            for (int i = 0; i < selectionList->size(); ++i) {
                T element = selectionList->get(i);
                if (element != nullptr && element->getActive()->get()) {
                    selectionList->getSelectedIndex()->set(i);
                    break;
                }
            }
        }
        this->setSelectionList(selectionList);
        activateSelected();
    }
    ~cActivatableObjectSelectionListController() override { this->setSelectionList(nullptr); }

    void selectedObjectChanged(zebCore::cPropertyChangeEvent*) override
    {
        if (!isAdjusting())
            activateSelected();
    }
    void selectionAdjustingChanged(zebCore::cPropertyChangeEvent*) override
    {
        if (!isAdjusting())
            activateSelected();
    }

private:
    bool isAdjusting() const
    {
        const zebCore::cSelectionList<T>* list = this->getSelectionList();
        return list != nullptr && list->getSelectedIndexIsAdjusting()->get();
    }

    void activateSelected()
    {
        zebCore::cSelectionList<T>* list = this->getSelectionList();
        if (list == nullptr || !this->getEnabled()->get())
            return;
        const T selected = list->getSelectedObject();
        // Deactivated first: the previous element lets go before the next one takes hold.
        for (int i = 0; i < list->size(); ++i) {
            T element = list->get(i);
            if (element != nullptr && element != selected)
                element->getActive()->set(false);
        }
        if (selected != nullptr)
            selected->getActive()->set(true);
    }
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cActivatableObjectSelectionListController<T>),
                          ZEB_NO_FACTORY, zebUtilities::cController, zebCore::cSelectionListListener<T>)
