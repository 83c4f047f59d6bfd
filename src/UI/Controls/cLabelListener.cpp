/*
 * Ties each bit and handler of the label listener to a property of the label through one constant
 * table. A plain row carries just a handler for replacement, while a value row also names the
 * getter of the object held and may add modifiable or vetoable handlers. The constructor gives the
 * table and a new inner change listener to the adaptor, and setLabel hands that adaptor the label
 * to follow.
 */
#include "UI/Controls/cLabelListener.h"

#include "UI/Controls/cLabel.h"

namespace zebUI {

// Adds the modifiable and vetoable routes to the adaptor's change listener: the text and text
// colour rows need the first, the two boolean rows the second.
class cLabelListener::cLabelListenerChangeListener final
    : public cListenerAdaptorChangeListener<cLabelListener, cLabel>,
      public cModifiableRoute<cLabelListener::cLabelListenerChangeListener>,
      public cVetoableRoute<cLabelListener::cLabelListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cLabelListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace labelListenerFile {
namespace {

using tRow = cLabelListener::Adaptor::tRow;
using L = cLabelListener;

// The value objects in the order they are joined, left and asked.
constexpr tRow ROWS[] = {
    tRow::value<&cLabel::getText>(&cLabel::TEXT_PROPERTY)
        .changed(L::TEXT, &L::textChanged)
        .modifiable(L::TEXT_MODIFIABLE, &L::textModifiableChange),
    tRow::plain(&cLabel::HORIZONTAL_TEXT_ALIGNMENT_PROPERTY)
        .changed(L::HORIZONTAL_TEXT_ALIGNMENT, &L::horizontalTextAlignmentChanged),
    tRow::plain(&cLabel::VERTICAL_TEXT_ALIGNMENT_PROPERTY)
        .changed(L::VERTICAL_TEXT_ALIGNMENT, &L::verticalTextAlignmentChanged),
    tRow::value<&cLabel::getTransparentBackgroundEnabled>(&cLabel::TRANSPARENT_BACKGROUND_ENABLED_PROPERTY)
        .changed(L::TRANSPARENT_BACKGROUND_ENABLED, &L::transparentBackgroundEnabledChanged)
        .vetoable(L::TRANSPARENT_BACKGROUND_ENABLED_VETO, &L::transparentBackgroundEnabledVetoableChange,
                  &L::transparentBackgroundEnabledVetoableChangeCancelled),
    tRow::value<&cLabel::getTextColor>(&cLabel::TEXT_COLOR_PROPERTY)
        .changed(L::TEXT_COLOR, &L::textColorChanged)
        .modifiable(L::TEXT_COLOR_MODIFIABLE, &L::textColorModifiableChange),
    tRow::value<&cLabel::getTextWrapEnabled>(&cLabel::TEXT_WRAP_ENABLED_PROPERTY)
        .changed(L::TEXT_WRAP_ENABLED, &L::textWrapEnabledChanged)
        .vetoable(L::TEXT_WRAP_ENABLED_VETO, &L::textWrapEnabledVetoableChange,
                  &L::textWrapEnabledVetoableChangeCancelled),
};

} // namespace
} // namespace labelListenerFile

// constinit makes the build fail if the table ever needs run-time initialisation, so a listener
// constructed during another file's static initialisation already finds its rows.
constinit const cLabelListener::Adaptor::tTable cLabelListener::TABLE{.rows = labelListenerFile::ROWS};

cLabelListener::cLabelListener()
    : Adaptor(TABLE, new cLabelListenerChangeListener(this))
{
}

cLabelListener::~cLabelListener()
{
    // Lets go of the label while the adaptor base is still whole, since base destructors run after
    // this body. An override in a subclass is no longer reached from here.
    setLabel(nullptr);
}

void cLabelListener::setLabel(cLabel* label)
{
    Adaptor::retarget(label);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cLabelListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cLabelListener::cLabelListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener, zebCore::cVetoableChangeListener)
