#include "UI/Controls/cImageButtonListener.h"

#include "UI/Controls/cImageButton.h"

namespace zebUI {

class cImageButtonListener::cImageButtonListenerChangeListener final
    : public cListenerAdaptorChangeListener<cImageButtonListener, cImageButton>,
      public cModifiableRoute<cImageButtonListener::cImageButtonListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cImageButtonListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace imageButtonListenerFile {
namespace {

using tRow = cImageButtonListener::Adaptor::tRow;

constexpr tRow ROWS[] = {
    tRow::value<&cImageButton::getDrawBackground>(&cImageButton::DRAW_BACKGROUND_PROPERTY)
        .changed(cImageButtonListener::DRAW_BACKGROUND, &cImageButtonListener::drawBackgroundChanged),
    tRow::plain(&cImageButton::IMAGE_SET_PROPERTY)
        .changed(cImageButtonListener::IMAGE_SET, &cImageButtonListener::imageSetChanged),
    tRow::plain(&cImageButton::TEXT_ALIGNMENT_PROPERTY)
        .changed(cImageButtonListener::TEXT_ALIGNMENT, &cImageButtonListener::textAlignmentChanged),
    tRow::value<&cImageButton::getSpacing>(&cImageButton::SPACING_PROPERTY)
        .changed(cImageButtonListener::SPACING, &cImageButtonListener::spacingChanged)
        .modifiable(cImageButtonListener::SPACING_MODIFIABLE, &cImageButtonListener::modifiableSpacingChange),
};

} // namespace
} // namespace imageButtonListenerFile

constinit const cImageButtonListener::Adaptor::tTable cImageButtonListener::TABLE{
    .rows = imageButtonListenerFile::ROWS,
};

cImageButtonListener::cImageButtonListener()
    : Adaptor(TABLE, new cImageButtonListenerChangeListener(this))
{
}

cImageButtonListener::~cImageButtonListener()
{
    setImageButton(nullptr);
}

void cImageButtonListener::setImageButton(cImageButton* button)
{
    Adaptor::retarget(button);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cImageButtonListener, ZEB_FACTORY(zebUI::cImageButtonListener), zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cImageButtonListener::cImageButtonListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener)
