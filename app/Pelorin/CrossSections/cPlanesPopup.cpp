/*
 * Builds a popup with one row of display choices per plane and keeps each row and its plane in
 * step in both directions. The plane callbacks edit the list of rows first, and the panel is then
 * refilled from that list, so the list decides what is shown. A row listens to its own buttons and
 * to its plane's flags, and a guard flag stops a change made by one side from echoing back from
 * the other. The GL option's boolean object is shared by the rows and the popup as their
 * visibility, so switching that one value changes which controls appear.
 */
#include "Pelorin/CrossSections/cPlanesPopup.h"

#include <array>

#include "Pelorin/CrossSections/CrossSectionPopupLayout.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Core/Events/cEvent.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/CrossSections/cLabeledSliderPopup.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cOptions.h"
#include "UI/Application/cStandardControls.h"
#include "UI/Controls/cArrowStyleType.h"
#include "UI/Controls/cFont.h"
#include "UI/Controls/cSeparator.h"
#include "UI/Controls/cStandardButtonType.h"
#include "UI/Dialogs/cOptionPane.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Dialogs/cOptionType.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cColumnLayoutManager.h"
#include "UI/Layout/cOrientationType.h"
#include "UI/Layout/cRowLayoutManager.h"
#include "Utilities/Operators/cBooleanOperators.h"
#include "Utilities/Text/cNumberString.h"

namespace Pelorin {

namespace planesPopupParts {

constexpr int CHOICE_MESSAGES[4] = {463, 464, 465, 466};

// The same level goes into all three colour channels, so 255 gives white text and 200 a light grey
// for secondary text.
zebUI::cLabel* whiteLabel(const int& grey)
{
    auto* label = new zebUI::cLabel();
    label->getTransparentBackgroundEnabled()->set(true);
    label->setTextColor(new zebMath::cColor3<int>(grey, grey, grey));
    label->setHorizontalTextAlignment(zebUI::cHorizontalAlignmentType::LEFT.get());
    label->setVerticalTextAlignment(zebUI::cVerticalAlignmentType::CENTER.get());
    return label;
}

zebUI::cSeparator* separator(const zebUI::cOrientationType* orientation)
{
    auto* line = new zebUI::cSeparator(orientation);
    line->setColor(new zebMath::cColor4<unsigned char>(127, 127, 127, 255));
    return line;
}

// Hands out the option's boolean object, not its value, so that components can take it as their
// visibility and actionPerformed can set it. Null when there is no options instance, which callers
// have to check.
zebCore::cBoolean* glGraphicsEnabled()
{
    const cOptions* options = cOptions::getInstance();
    return options != nullptr ? options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED) : nullptr;
}

// Unlike glGraphicsEnabled this gives a plain value read at the time of the call, so nothing built
// from it follows a later change. A missing options object or option counts as unsupported.
bool glGraphicsSupported()
{
    const cOptions* options = cOptions::getInstance();
    const zebCore::cBoolean* supported =
        options != nullptr ? options->getBooleanOption(cOptionType::GL_GRAPHICS_SUPPORTED) : nullptr;
    return supported != nullptr && supported->get();
}

zebUI::cPanel* columnPanel(const int& border, const bool& preferredSize)
{
    auto* panel = new zebUI::cPanel();
    auto* layout = new zebUI::cColumnLayoutManager(border);
    layout->getPreferredSizeMode()->set(preferredSize);
    panel->setLayoutManager(layout);
    return panel;
}

} // namespace planesPopupParts

// --- cPlanesPopupOptions ----------------------------------------------------------------------

cPlanesPopup::cPlanesPopupOptions::cPlanesPopupOptions(const zebCore::cString& name)
    : mPlaneSet(new zebCore::cBoolean(false))
    , mExclusivity(new zebUtilities::cStateExclusivityController())
{
    auto* layout = new zebUI::cBorderLayoutManager(2);
    // Hidden children take no part in the layout, so an invisible name label leaves no gap above
    // the choices.
    layout->getLayoutNonVisibleComponents()->set(false);
    setLayoutManager(layout);
    auto* white = new zebMath::cColor4<unsigned char>(255, 255, 255, 255);

    mNameLabel = planesPopupParts::whiteLabel(255);
    mNameLabel->getVisible()->set(false);
    mNameLabel->setConstraint(zebUI::cBorderLayoutLocation::NORTH);
    getComponents()->add(mNameLabel);

    zebUI::cPanel* buttons = planesPopupParts::columnPanel(2, true);
    buttons->getLayoutManager()->getLayoutNonVisibleComponents()->set(false);
    zebCore::cBoolean* gl = planesPopupParts::glGraphicsEnabled();
    // The index is the meaning of a choice throughout the class: updateButtons, updatePlane and
    // getChoice all rely on 0 hidden, 1 outline, 2 filled, 3 anatomy, and CHOICE_MESSAGES must
    // stay in that order.
    for (int i = 0; i < 4; ++i) {
        mChoices[i] = new zebUI::cRadioButton(localizedText(planesPopupParts::CHOICE_MESSAGES[i]));
        // Filled and anatomy are shown only while GL graphics are on. Without an options object
        // they keep their default visibility.
        if (i >= 2 && gl != nullptr)
            mChoices[i]->setVisible(gl);
        // All four choices share mPlaneSet as their enabled state. It starts false, so a new row
        // is inactive until setPlane gives it a plane.
        mChoices[i]->setEnabled(mPlaneSet);
        mChoices[i]->getToggleState()->addPropertyChangeListener(this);
        mChoices[i]->setTextColor(white);
        buttons->getComponents()->add(mChoices[i]);
        // Only one toggle state is ever switched on by this class; switching the other three off
        // is left to this controller, so every choice has to be added to it.
        mExclusivity->addState(mChoices[i]->getToggleState());
    }
    // Without this feature both boxes stay null, which is why later code tests them before use.
    // When they exist, they are enabled by the anatomy choice's toggle state, since clipping
    // applies to that display only.
    if (cFeatures::isOn(cFeatureType::TABLE_GESTURES)) {
        // The loop runs over the addresses of the two members, so assigning through box fills
        // mClipBox and then mClipInvertBox.
        for (zebTypes::tPointer<zebUI::cCheckBox>* box : {&mClipBox, &mClipInvertBox}) {
            *box = new zebUI::cCheckBox(localizedText(box == &mClipBox ? 634 : 635));
            if (gl != nullptr)
                (*box)->setVisible(gl);
            (*box)->setEnabled(mChoices[3]->getToggleState());
            (*box)->getToggleState()->addPropertyChangeListener(this);
            (*box)->setTextColor(white);
            buttons->getComponents()->add(box->get());
        }
    }
    placeChoicesAfterInset(this, buttons);

    if (!name.equals(zebCore::cString(""))) {
        mNameLabel->setText(new zebCore::cString(name));
        mNameLabel->getVisible()->set(true);
    }
}

// Takes back the registrations made in the constructor and in setPlane, so that a toggle state or
// plane flag that outlives the row does not keep a pointer to it.
cPlanesPopup::cPlanesPopupOptions::~cPlanesPopupOptions()
{
    watchPlane(mPlane.get(), false);
    for (const auto& choice : mChoices)
        choice->getToggleState()->removePropertyChangeListener(this);
    for (const auto& box : {mClipBox, mClipInvertBox})
        if (box)
            box->getToggleState()->removePropertyChangeListener(this);
}

zebUI::cRadioButton* cPlanesPopup::cPlanesPopupOptions::getChoice(const int& index) const
{
    return index >= 0 && index < 4 ? mChoices[index].get() : nullptr;
}

// Adds or removes this row as listener on all five display flags of the plane. A null plane is
// accepted, so setPlane and the destructor can call it without a check.
void cPlanesPopup::cPlanesPopupOptions::watchPlane(cPlane* plane, const bool& watch)
{
    if (plane == nullptr)
        return;
    for (zebCore::cBoolean* flag :
         {plane->getOutline(), plane->getFilled(), plane->getAnatomy(), plane->getClip(), plane->getClipInvert()}) {
        if (watch)
            flag->addPropertyChangeListener(this);
        else
            flag->removePropertyChangeListener(this);
    }
}

void cPlanesPopup::cPlanesPopupOptions::setPlane(cPlane* plane)
{
    // Holds the former plane while mPlane is replaced; otherwise dropping the last reference could
    // destroy it before its listeners are removed below.
    zebTypes::tPointer<cPlane> old(mPlane.get());
    if (plane != old.get())
        mPlane = plane;
    watchPlane(old.get(), false);
    // This switches the four choices on or off through their shared enabled state. With no plane,
    // updateButtons then returns at once, so the buttons keep their last selection but are
    // disabled.
    mPlaneSet->set(mPlane.get() != nullptr);
    updateButtons();
    // Listening starts only after the buttons show the plane's state, and the old plane was let go
    // before that. Setting the same plane again removes and adds the listeners once, so they do
    // not pile up.
    watchPlane(mPlane.get(), true);
}

void cPlanesPopup::cPlanesPopupOptions::updateButtons()
{
    if (!mPlane)
        return;
    // Setting toggle states fires propertyChange on this row. Without the guard, that would call
    // updatePlane and write half-updated buttons back to the plane.
    mUpdating = true;
    if (mPlane->getAnatomy()->get()) {
        mChoices[3]->getToggleState()->set(true);
        // The value is copied from the plane's flag into the box's own boolean; the two objects
        // stay separate, which lets updatePlane compare them later.
        if (mClipBox) {
            *mClipBox->getToggleState() = *mPlane->getClip();
            *mClipInvertBox->getToggleState() = *mPlane->getClipInvert();
        }
    } else {
        // When several flags are set, the stronger display wins: anatomy, then filled, then
        // outline. A plane with both outline and filled true selects choice 2, and one with no
        // flag set selects choice 0.
        const int on = mPlane->getFilled()->get() ? 2 : (mPlane->getOutline()->get() ? 1 : 0);
        mChoices[on]->getToggleState()->set(true);
        if (mClipBox) {
            // Clipping belongs to the anatomy display, so both boxes are cleared for any other
            // choice, whatever the plane's clip flags hold.
            mClipBox->getToggleState()->set(false);
            mClipInvertBox->getToggleState()->set(false);
        }
    }
    mUpdating = false;
}

void cPlanesPopup::cPlanesPopupOptions::updatePlane()
{
    if (!mPlane)
        return;
    // The plane's flags fire back into propertyChange while they are being written. The guard
    // keeps updateButtons from changing the buttons before all of them have been read.
    mUpdating = true;
    // The display state goes first because the clip flags written below depend on the anatomy
    // display being set.
    mPlane->setDisplayState(mChoices[0]->getToggleState()->get(), mChoices[1]->getToggleState()->get(),
                            mChoices[2]->getToggleState()->get(), mChoices[3]->getToggleState()->get());
    if (mClipBox) {
        // A flag that refuses the value (clip needs the anatomy display) shows its own again.
        const std::pair<zebUI::cCheckBox*, zebCore::cBoolean*> pairs[2] = {{mClipBox.get(), mPlane->getClip()},
                                                                           {mClipInvertBox.get(), mPlane->getClipInvert()}};
        for (const auto& [box, flag] : pairs) {
            *flag = *box->getToggleState();
            // For example, a ticked box writes true, the flag refuses and stays false, the two
            // differ, and the toggle unticks the box. The guard is still on, so this does not
            // start another round.
            if (flag->get() != box->getToggleState()->get())
                box->getToggleState()->toggle();
        }
    }
    mUpdating = false;
}

// The source decides the direction: a change from one of the row's own toggles is written to the
// plane, and anything else comes from the plane's flags and refreshes the buttons. Changes made
// during either update are dropped.
void cPlanesPopup::cPlanesPopupOptions::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (mUpdating)
        return;
    const zebCore::cEventProducer* source = event->getSource();
    bool fromButtons = false;
    for (const auto& choice : mChoices)
        fromButtons = fromButtons || source == choice->getToggleState();
    for (const auto& box : {mClipBox, mClipInvertBox})
        fromButtons = fromButtons || (box && source == box->getToggleState());
    if (fromButtons)
        updatePlane();
    else
        updateButtons();
}

// --- cPlanesPopup ---------------------------------------------------------------------------

cPlanesPopup::cVisibleListener::cVisibleListener(cPlanesPopup* popup)
    : mPopup(popup)
{
    setVisibleVetoListenerEnabled(true);
}

bool cPlanesPopup::cVisibleListener::visibleVetoableChange(zebCore::cPropertyChangeEvent* event)
{
    return mPopup->vetoableVisibleChange(event);
}

cPlanesPopup::cPlanesPopup()
    : mCaption(zebCore::cNativeLocalization::getLocalizedString(461))
    , mOptions(new zebCore::cArrayList<cPlanesPopupOptions*>(0))
{
    applyDarkStyle();

    zebCore::cBoolean* gl = planesPopupParts::glGraphicsEnabled();
    const int inset[4] = {6, 6, 6, 6};
    getInset()->setValues(inset, 4);
    auto* layout = new zebUI::cBorderLayoutManager(8);
    // The settings panel and the fallback panel are visible in opposite GL states, so leaving
    // hidden children out of the layout lets one disappear without reserving room for it.
    layout->getLayoutNonVisibleComponents()->set(false);
    setLayoutManager(layout);

    mSettingsPanel = planesPopupParts::columnPanel(8, true);
    if (gl != nullptr)
        mSettingsPanel->setVisible(gl);
    mValueLabel = planesPopupParts::whiteLabel(255);
    mSettingsPanel->getComponents()->add(mValueLabel);
    // One font object serves both the hint and the fallback text, so changing its size affects
    // both labels.
    auto* small = new zebUI::cFont();
    small->getSize()->set(9);
    mHintLabel = planesPopupParts::whiteLabel(200);
    mHintLabel->setText(zebCore::cNativeLocalization::getLocalizedString(476));
    mHintLabel->setFont(small);
    mSettingsPanel->getComponents()->add(mHintLabel);
    mSlider = new zebUI::cSlider();
    mSlider->setOrientation(zebUI::cOrientationType::HORIZONTAL.get());
    mSlider->getTicksVisible()->set(false);
    mSlider->setArrowStyle(zebUI::cArrowStyleType::NONE.get());
    mSettingsPanel->getComponents()->add(mSlider);
    mSettingsPanel->getComponents()->add(planesPopupParts::separator(zebUI::cOrientationType::HORIZONTAL.get()));
    mSettingsPanel->setConstraint(zebUI::cBorderLayoutLocation::NORTH);
    getComponents()->add(mSettingsPanel);

    mOptionsPanel = new zebUI::cPanel();
    mOptionsPanel->setLayoutManager(new zebUI::cRowLayoutManager(4));
    mOptionsPanel->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    getComponents()->add(mOptionsPanel);

    // Support and the feature are tested only here, once. If either rules the fallback out,
    // mFallbackPanel, its labels and mEnableButton stay null, and their getters return null for
    // the popup's whole life.
    if (planesPopupParts::glGraphicsSupported() && !cFeatures::isOn(cFeatureType::DISABLE_2D_FALLBACK)) {
        mFallbackPanel = planesPopupParts::columnPanel(8, true);
        // The negated boolean is derived from the same GL option that shows the settings panel, so
        // the two panels swap when the option changes.
        if (gl != nullptr)
            mFallbackPanel->setVisible(zebUtilities::cBooleanOperators::createNegation(gl));
        mFallbackPanel->getComponents()->add(planesPopupParts::separator(zebUI::cOrientationType::HORIZONTAL.get()));
        mFallbackTitleLabel = planesPopupParts::whiteLabel(255);
        mFallbackTitleLabel->setText(zebCore::cNativeLocalization::getLocalizedString(497));
        mFallbackPanel->getComponents()->add(mFallbackTitleLabel);
        mFallbackTextLabel = planesPopupParts::whiteLabel(200);
        mFallbackTextLabel->setText(zebCore::cNativeLocalization::getLocalizedString(499));
        mFallbackTextLabel->setFont(small);
        mFallbackPanel->getComponents()->add(mFallbackTextLabel);
        auto* buttonPanel = new zebUI::cPanel();
        buttonPanel->setLayoutManager(new zebUI::cBorderLayoutManager(0));
        buttonPanel->getInset()->setValue(1, 4);
        // A standard cancel button is used as the base, then given its own text and command.
        // actionPerformed does not look at the command, so it treats every action event alike.
        mEnableButton = dynamic_cast<zebUI::cButton*>(
            zebUI::cStandardControls::createStandardButton(zebUI::cStandardButtonType::CANCEL.get()));
        mEnableButton->setText(zebCore::cNativeLocalization::getLocalizedString(498));
        mEnableButton->getActionCommand()->set(zebCore::cString("Enable"));
        mEnableButton->addActionEventListener(this);
        mEnableButton->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
        buttonPanel->getComponents()->add(mEnableButton);
        mFallbackPanel->getComponents()->add(buttonPanel);
        mFallbackPanel->setConstraint(zebUI::cBorderLayoutLocation::SOUTH);
        getComponents()->add(mFallbackPanel);
    }

    mVisibleListener = new cVisibleListener(this);
    mVisibleListener->setComponent(this);
}

cPlanesPopup::~cPlanesPopup()
{
    // The listener holds a plain pointer to this popup, so it is detached before the popup's
    // members go.
    mVisibleListener->setComponent(nullptr);
    // Rows may be referenced elsewhere, so each one is made to release its plane and stop
    // listening to it here.
    for (int i = 0; i < mOptions->size(); ++i)
        mOptions->get(i)->setPlane(nullptr);
}

bool cPlanesPopup::setOpacityModel(zebUtilities::cBoundedRangeModel<float>* model)
{
    if (model != mOpacityModel.get())
        mOpacityModel = model;
    bindSliderRangeInHundredths(mSlider->getRange(), model);
    // The text is built on the slider's value, not the model's, because the slider already counts
    // in hundredths: an opacity of 0.35 appears as 35 followed by the percent sign.
    auto* number = new zebUtilities::cNumberString<int>(mSlider->getRange()->getValue());
    number->getPrecision()->set(0);
    mValueLabel->setText(createLabelledNumberText(458, number, "%"));
    return true;
}

// Compares plane pointers, so two planes with equal contents are still different rows. planeAdded
// uses this to refuse duplicates, which keeps the match unique.
cPlanesPopup::cPlanesPopupOptions* cPlanesPopup::findOptions(const cPlane* plane) const
{
    if (plane == nullptr)
        return nullptr;
    for (int i = 0; i < mOptions->size(); ++i)
        if (mOptions->get(i)->getPlane() == plane)
            return mOptions->get(i);
    return nullptr;
}

int cPlanesPopup::getOptionsIndex(const cPlane* plane) const
{
    if (plane == nullptr)
        return -1;
    const int count = mOptions->size();
    const zebImaging::cVolumeBrowserType* type = plane->getType();
    if (type == zebImaging::cVolumeBrowserType::AXIAL.get())
        return 0;
    // The minimum keeps the index within the list, as insert must not go past its end: with no
    // rows yet a coronal plane gets 0, and with one or more rows it gets 1.
    if (type == zebImaging::cVolumeBrowserType::CORONAL.get())
        return std::min(count, 1);
    if (type == zebImaging::cVolumeBrowserType::SAGITTAL.get())
        return std::min(count, 2);
    return count;
}

void cPlanesPopup::planesChanged(zebCore::cListEvent<cPlane*>* event)
{
    // The text is set inside the existing string object instead of replacing it, so whoever holds
    // the pointer from getCaption sees the new wording.
    mCaption->set(*zebTypes::tPointer<zebCore::cString>(
        zebCore::cNativeLocalization::getLocalizedString(getPlanes()->size() < 2 ? 477 : 461)));
}

void cPlanesPopup::planeAdded(cPlane* plane)
{
    if (plane == nullptr || findOptions(plane) != nullptr)
        return;
    // The smart pointer keeps the new row alive until the list has it. The plane is set before
    // insertion, so the row already shows the right state when the panel is refilled.
    zebTypes::tPointer<cPlanesPopupOptions> row(new cPlanesPopupOptions(*plane->getDisplayName()));
    row->setPlane(plane);
    mOptions->insert(getOptionsIndex(plane), row.get());
    updateOptionsPanel();
}

void cPlanesPopup::planeRemoved(cPlane* plane)
{
    cPlanesPopupOptions* row = findOptions(plane);
    if (row == nullptr)
        return;
    // Removing the row from the list could drop its last reference while the panel still has to be
    // refilled, so it is held until the method ends.
    zebTypes::tPointer<cPlanesPopupOptions> keep(row);
    row->setPlane(nullptr);
    mOptions->remove(row);
    updateOptionsPanel();
}

void cPlanesPopup::updateOptionsPanel()
{
    if (!mOptionsPanel)
        return;
    // The panel is emptied and refilled on each change, since separators depend on the neighbours.
    // One is added only when something already stands before it, so three rows give five
    // components and a single row has no separator.
    mOptionsPanel->getComponents()->clear();
    if (auto* rows = dynamic_cast<zebUI::cRowLayoutManager*>(mOptionsPanel->getLayoutManager()))
        rows->getPreferredSizeMode()->set(mOptions->size() >= 2);
    for (int i = 0; i < mOptions->size(); ++i) {
        if (mOptionsPanel->getComponents()->size() > 0)
            mOptionsPanel->getComponents()->add(planesPopupParts::separator(zebUI::cOrientationType::VERTICAL.get()));
        mOptionsPanel->getComponents()->add(mOptions->get(i));
    }
}

bool cPlanesPopup::vetoableVisibleChange(zebCore::cPropertyChangeEvent* event)
{
    const auto* value = dynamic_cast<const zebCore::cBoolean*>(event->getNewValue());
    // Only a change to true resets the size; hiding the popup, or a new value that is not a
    // boolean, leaves it alone.
    if (value != nullptr && value->get())
        getBounds()->getSize()->setValues(std::array<int, 2>{0, 0}.data(), 2);
    return false;
}

void cPlanesPopup::actionPerformed(const zebUI::cActionEvent* event)
{
    zebCore::cBoolean* gl = planesPopupParts::glGraphicsEnabled();
    // Does nothing when GL is unsupported, has no option, or is already on, so a repeated action
    // shows no second message.
    if (!planesPopupParts::glGraphicsSupported() || gl == nullptr || gl->get())
        return;
    getVisible()->set(false);
    zebTypes::tPointer<zebUI::cOptionPaneOptions> alert(new zebUI::cOptionPaneOptions(
        getParentWindow(), 500, 497, zebUI::cOptionType::OK_OPTION.get(), zebUI::cOptionPaneMessageType::INFORMATION_MESSAGE.get()));
    zebUI::cOptionPane::show(alert.get());
    // Because the option's boolean is shared, this one call hides the fallback panel, shows the
    // slider panel and reveals the filled and anatomy choices in every row.
    gl->set(true);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPlanesPopup, ZEB_NO_FACTORY, zebUI::cPopupWindow, Pelorin::cPlaneView)
ZEB_DEFINE_CLASS(Pelorin::cPlanesPopup::cPlanesPopupOptions, ZEB_NO_FACTORY, zebUI::cPanel,
                 zebCore::cPropertyChangeListener)
