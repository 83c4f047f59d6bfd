/*
 * Keeps the selection list and the text formatter of a combo box and passes item refreshes on to
 * the native peer. Both objects exist from construction on and are never replaced by null, so the
 * other methods use them unchecked. The typed setters and the generic property access share one
 * observed store.
 */
#include "UI/Controls/cComboBox.h"

#include "UI/Controls/cNativeComboBox.h"

namespace zebUI {

cComboBox::cComboBox()
    : cComponent(false)
    , mSelectionList(new zebCore::cSelectionList<zebCore::cObject*>())
    , mStringFormatter(new zebCore::cObjectToStringFormatter())
{
    // Comes last, so the peer is handed a combo box that already has its list and formatter.
    setNativeComponent(new cNativeComboBox(this));
}

cComboBox::~cComboBox() = default;

bool cComboBox::setSelectionList(zebCore::cSelectionList<zebCore::cObject*>* list)
{
    return setNonNullObjectProperty(this, SELECTION_LIST_PROPERTY, mSelectionList, list);
}

bool cComboBox::setStringFormatter(zebCore::cStringFormatter* formatter)
{
    // Null is exchanged before the store, which accepts only non-null objects.
    if (formatter == nullptr)
        formatter = new zebCore::cObjectToStringFormatter();
    return setNonNullObjectProperty(this, STRING_FORMATTER_PROPERTY, mStringFormatter, formatter);
}

void cComboBox::refreshItems()
{
    // Without a peer of this class the call does nothing. The arguments are the first and last
    // index: three items give 0 and 2, an empty list 0 and -1.
    if (auto* peer = dynamic_cast<cNativeComboBox*>(getNativeComponent()))
        peer->refreshItems(0, mSelectionList->getSize()->get() - 1);
}

zebCore::cObject* cComboBox::getPropertyValue(const zebCore::cProperty* p)
{
    if (p == SELECTION_LIST_PROPERTY)
        return mSelectionList.get();
    if (p == STRING_FORMATTER_PROPERTY)
        return mStringFormatter.get();
    return cComponent::getPropertyValue(p);
}

// A value of the wrong class casts to null, so a wrong list is refused, while a wrong formatter
// brings in a new default one.
bool cComboBox::setPropertyValue(const zebCore::cProperty* p, zebCore::cObject* v)
{
    if (p == SELECTION_LIST_PROPERTY)
        return setSelectionList(dynamic_cast<zebCore::cSelectionList<zebCore::cObject*>*>(v));
    if (p == STRING_FORMATTER_PROPERTY)
        return setStringFormatter(dynamic_cast<zebCore::cStringFormatter*>(v));
    return cComponent::setPropertyValue(p, v);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cComboBox, ZEB_FACTORY(zebUI::cComboBox), zebUI::cComponent)
ZEB_DEFINE_PROPERTY(zebUI::cComboBox, SELECTION_LIST_PROPERTY, "selection list",
                    zebCore::cSelectionList<zebCore::cObject*>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cComboBox, STRING_FORMATTER_PROPERTY, "string formatter", zebCore::cStringFormatter,
                    &typeid(zebCore::cObjectToStringFormatter), nullptr)
