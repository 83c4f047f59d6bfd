#include "UI/Controls/cTextFieldListener.h"

#include "UI/Controls/cTextField.h"

namespace zebUI {

class cTextFieldListener::cTextFieldListenerChangeListener final
    : public cListenerAdaptorChangeListener<cTextFieldListener, cTextField>,
      public cModifiableRoute<cTextFieldListener::cTextFieldListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cTextFieldListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace textFieldListenerFile {
namespace {

using tRow = cTextFieldListener::Adaptor::tRow;
using L = cTextFieldListener;

constexpr tRow ROWS[] = {
    tRow::value<&cTextField::getText>(&cTextField::TEXT_PROPERTY)
        .changed(L::TEXT, &L::textChanged)
        .modifiable(L::TEXT_MODIFIABLE, &L::modifiableTextChange),
    tRow::value<&cTextField::getCaretPosition>(&cTextField::CARET_POSITION_PROPERTY)
        .changed(L::CARET_POSITION, &L::caretPositionChanged)
        .modifiable(L::CARET_POSITION_MODIFIABLE, &L::modifiableCaretPositionChange),
    tRow::value<&cTextField::getSelectionAnchorPosition>(&cTextField::SELECTION_ANCHOR_POSITION_PROPERTY)
        .changed(L::SELECTION_ANCHOR_POSITION, &L::selectionAnchorPositionChanged)
        .modifiable(L::SELECTION_ANCHOR_POSITION_MODIFIABLE, &L::modifiableSelectionAnchorPositionChange),
    tRow::value<&cTextField::getSelectionActivePosition>(&cTextField::SELECTION_ACTIVE_POSITION_PROPERTY)
        .changed(L::SELECTION_ACTIVE_POSITION, &L::selectionActivePositionChanged)
        .modifiable(L::SELECTION_ACTIVE_POSITION_MODIFIABLE, &L::modifiableSelectionActivePositionChange),
    tRow::value<&cTextField::getPlaceHolderText>(&cTextField::PLACE_HOLDER_TEXT_PROPERTY)
        .changed(L::PLACE_HOLDER_TEXT, &L::placeHolderTextChanged)
        .modifiable(L::PLACE_HOLDER_TEXT_MODIFIABLE, &L::modifiablePlaceHolderTextChange),
    tRow::plain(&cTextField::DRAG_DROP_OPTIONS_PROPERTY).changed(L::DRAG_DROP_OPTIONS, &L::dragDropOptionsChanged),
    tRow::plain(&cTextField::LINE_BREAK_MODE_PROPERTY).changed(L::LINE_BREAK_MODE, &L::lineBreakModeChanged),
};

} // namespace
} // namespace textFieldListenerFile

constinit const cTextFieldListener::Adaptor::tTable cTextFieldListener::TABLE{.rows = textFieldListenerFile::ROWS};

cTextFieldListener::cTextFieldListener()
    : Adaptor(TABLE, new cTextFieldListenerChangeListener(this))
{
}

cTextFieldListener::~cTextFieldListener()
{
    setTextField(nullptr);
}

void cTextFieldListener::setTextField(cTextField* field)
{
    Adaptor::retarget(field);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTextFieldListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cTextFieldListener::cTextFieldListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener)
