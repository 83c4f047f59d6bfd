/*
 * Follows a combo box in two ways: a table row reports a replaced formatter, and the inherited
 * selection-list listener is kept on the box's current list. Two functions in the table do the
 * latter, one when the combo box is set and one when a property is replaced.
 */
#include "UI/Controls/cComboBoxListener.h"

#include "UI/Controls/cComboBox.h"

namespace zebUI {

class cComboBoxListener::cComboBoxListenerChangeListener final
    : public cListenerAdaptorChangeListener<cComboBoxListener, cComboBox>
{
public:
    ZEB_DECLARE_CLASS(cComboBoxListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace comboBoxListenerFile {
namespace {

using tRow = cComboBoxListener::Adaptor::tRow;

// The row names no getter, and its single bit and hook concern the formatter's replacement.
constexpr tRow ROWS[] = {
    tRow::plain(&cComboBox::STRING_FORMATTER_PROPERTY)
        .changed(cComboBoxListener::STRING_FORMATTER, &cComboBoxListener::stringFormatterChanged),
};

} // namespace
} // namespace comboBoxListenerFile

// The selection-list part follows the combo box's list, also a replaced one.
constinit const cComboBoxListener::Adaptor::tTable cComboBoxListener::TABLE{
    .rows = comboBoxListenerFile::ROWS,
    .follow =
        [](cComboBoxListener* adaptor, cComboBox* comboBox) {
            // Without a combo box the list is let go of too, so no callbacks arrive from a list
            // whose box is no longer followed.
            adaptor->setSelectionList(comboBox != nullptr ? comboBox->getSelectionList() : nullptr);
        },
    .replaced =
        [](cComboBoxListener* adaptor, zebCore::cPropertyChangeEvent* event) {
            // Other properties pass by here, and the null test guards the dereference that
            // follows.
            if (event->getProperty() != cComboBox::SELECTION_LIST_PROPERTY || adaptor->getComboBox() == nullptr)
                return;
            // The new list is followed before the hook runs, so an override of
            // selectionListReplaced already works with it.
            adaptor->setSelectionList(adaptor->getComboBox()->getSelectionList());
            adaptor->selectionListReplaced(event);
        },
};

cComboBoxListener::cComboBoxListener()
    : Adaptor(TABLE, new cComboBoxListenerChangeListener(this))
{
}

cComboBoxListener::~cComboBoxListener()
{
    // Done in the destructor body, while the selection-list base that the table's functions call
    // into still exists.
    setComboBox(nullptr);
}

void cComboBoxListener::setComboBox(cComboBox* comboBox)
{
    Adaptor::retarget(comboBox);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cComboBoxListener, ZEB_NO_FACTORY, zebCore::cEventListener,
                 zebCore::cSelectionListListener<zebCore::cObject*>)
ZEB_DEFINE_CLASS(zebUI::cComboBoxListener::cComboBoxListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener)
