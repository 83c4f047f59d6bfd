#pragma once

#include "Core/Collections/cSelectionList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringFormatter.h"
#include "UI/Component/cComponent.h"

namespace zebUI {

// A component that lets the user pick one object of a list: a selection list of objects and
// the formatter that gives each its item's text. A choice is written into the list's
// selected index; the application listens to the list.
class cComboBox : public cComponent
{
public:
    ZEB_DECLARE_CLASS(cComboBox)
    static const zebCore::cProperty* SELECTION_LIST_PROPERTY;
    static const zebCore::cProperty* STRING_FORMATTER_PROPERTY;

    // An empty selection list and the objects' own texts, with its peer.
    cComboBox();
    ~cComboBox() override;

    zebCore::cSelectionList<zebCore::cObject*>* getSelectionList() const { return mSelectionList.get(); }
    // Null is refused (false).
    bool setSelectionList(zebCore::cSelectionList<zebCore::cObject*>* list);
    zebCore::cStringFormatter* getStringFormatter() const { return mStringFormatter.get(); }
    // Null stands for a new formatter of the objects' own texts.
    bool setStringFormatter(zebCore::cStringFormatter* formatter);

    // Asks the peer to give every item its title again, for objects whose text changed.
    void refreshItems();

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cSelectionList<zebCore::cObject*>> mSelectionList;
    zebTypes::tPointer<zebCore::cStringFormatter> mStringFormatter;
};

} // namespace zebUI
