/*
 * Keeps a list of rows, one for each user-configurable plane taken in, and builds a dock's toggle
 * buttons from it. planeAdded and planeRemoved change the list and then call rebuildDock, which
 * empties the dock and lets each row make its buttons again. Within a row, a press runs through
 * propertyChange to updatePlane, and a change of a plane flag runs to updateButtons. mUpdating is
 * raised during both writes so that neither sets off the other.
 */
#include "Pelorin/CrossSections/cPlanesDock.h"

#include <algorithm>

#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Math/Tuples/cColor.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Overlay/cOverlayControlButton.h"
#include "UI/Overlay/cOverlayControlDockSeparator.h"
#include "Volume/cVolumeBrowserType.h"

namespace Pelorin {

namespace planesDockParts {

using tType = zebImaging::cVolumeBrowserType;

// Serves as the first part of the button picture names; a plane without a type or type name gives
// an empty string.
zebCore::cString typeName(const cPlane* plane)
{
    const tType* type = plane != nullptr ? plane->getType() : nullptr;
    return type != nullptr && type->getName() != nullptr ? zebCore::cString(*type->getName()) : zebCore::cString();
}

// The left and right buttons' texts: the side of the body each cut keeps, per orientation.
zebCore::cString sideText(const cPlane* plane, const bool& left)
{
    // Types are compared by pointer with the shared type objects. Without a plane, or for another
    // type, the text is empty.
    const tType* type = plane != nullptr ? plane->getType() : nullptr;
    if (type == tType::AXIAL.get())
        return localizedText(left ? 649 : 650);
    if (type == tType::SAGITTAL.get())
        return localizedText(left ? 651 : 652);
    if (type == tType::CORONAL.get())
        return localizedText(left ? 653 : 654);
    return zebCore::cString();
}

// A plane that has no such flag counts as not configurable and gets no row.
bool configurable(const cPlane* plane)
{
    return plane != nullptr && plane->getUserConfigurable() != nullptr && plane->getUserConfigurable()->get();
}

bool flag(const zebCore::cBoolean* value) { return value != nullptr && value->get(); }

void setState(zebUI::cOverlayControlDockButton* button, const bool& on)
{
    if (button != nullptr && button->getToggleState() != nullptr)
        button->getToggleState()->set(on);
}

bool stateOf(const zebUI::cOverlayControlDockButton* button)
{
    return button != nullptr && flag(button->getToggleState());
}

} // namespace planesDockParts

// --- one row -----------------------------------------------------------------------------------

cPlanesDock::cPlanesDockOptions::cPlanesDockOptions() = default;

// Buttons and plane can outlive the row, so it leaves their listener lists before it goes.
cPlanesDock::cPlanesDockOptions::~cPlanesDockOptions()
{
    for (const auto* button : {&mFilledButton, &mLeftButton, &mRightButton})
        if (*button && (*button)->getToggleState() != nullptr)
            (*button)->getToggleState()->removePropertyChangeListener(this);
    watchPlane(mPlane.get(), false);
}

// Gate for copying in either direction: with a button missing, its state would read as off and be
// written to the plane as if the user had chosen it.
bool cPlanesDock::cPlanesDockOptions::complete() const
{
    return mPlane && mFilledButton && mLeftButton && mRightButton;
}

// Joining and leaving go through the same list of flags, so a flag added for one is covered for
// the other. Flags the plane lacks are passed over.
void cPlanesDock::cPlanesDockOptions::watchPlane(cPlane* plane, const bool& watch)
{
    if (plane == nullptr)
        return;
    for (zebCore::cBoolean* value :
         {plane->getOutline(), plane->getFilled(), plane->getAnatomy(), plane->getClip(), plane->getClipInvert()}) {
        if (value == nullptr)
            continue;
        if (watch)
            value->addPropertyChangeListener(this);
        else
            value->removePropertyChangeListener(this);
    }
}

void cPlanesDock::cPlanesDockOptions::setPlane(cPlane* plane)
{
    // Holds the old plane until its listeners are removed, since the next line may drop the last
    // other reference to it. The buttons are refreshed between leaving the old plane and joining
    // the new one; with null only the leaving takes effect.
    const zebTypes::tPointer<cPlane> old(mPlane.get());
    mPlane = plane;
    watchPlane(old.get(), false);
    updateButtons();
    watchPlane(plane, true);
}

void cPlanesDock::cPlanesDockOptions::createButtons(zebUI::cOverlayControlDock* dock)
{
    namespace parts = planesDockParts;
    if (dock == nullptr || !mPlane)
        return;
    const zebCore::cString type = parts::typeName(mPlane.get());
    const struct
    {
        zebTypes::tPointer<zebUI::cOverlayControlDockButton>* button;
        zebCore::cString text;
        const char* suffix;
    } buttons[] = {{&mFilledButton, localizedText(465), "PlaneFilledOverlay"},
                   {&mLeftButton, parts::sideText(mPlane.get(), true), "PlaneLeftOverlay"},
                   {&mRightButton, parts::sideText(mPlane.get(), false), "PlaneRightOverlay"}};
    // Runs again at each rebuild of the dock, so the row first leaves the toggle state of its
    // former button and forgets that button.
    for (const auto& b : buttons) {
        if (*b.button && (*b.button)->getToggleState() != nullptr)
            (*b.button)->getToggleState()->removePropertyChangeListener(this);
        *b.button = nullptr;
        zebTypes::tPointer<zebUI::cImageToggleButtonImageSet> images(
            zebUI::cImageToggleButtonImageSet::createWithDefaultColors(type + zebCore::cString(b.suffix)));
        // Without its picture the button is not made; the row then stays inert.
        zebUI::cOverlayControlDockButton* button =
            images ? dock->addButton(b.text, images.get(), zebUI::cOverlayControlButton::TOGGLE, 1.0f) : nullptr;
        if (button == nullptr)
            continue;
        *b.button = button;
        button->setClosesDock(new zebCore::cBoolean(false));
        if (button->getToggleState() != nullptr)
            button->getToggleState()->addPropertyChangeListener(this);
    }
    updateButtons();
}

void cPlanesDock::cPlanesDockOptions::updateButtons()
{
    namespace parts = planesDockParts;
    if (!complete())
        return;
    mUpdating = true;
    const bool anatomy = parts::flag(mPlane->getAnatomy());
    const bool clip = parts::flag(mPlane->getClip());
    const bool invert = parts::flag(mPlane->getClipInvert());
    parts::setState(mFilledButton.get(), parts::flag(mPlane->getFilled()));
    // The side buttons need anatomy and clip together, and invert picks between them: all three
    // flags on lights the left button, anatomy and clip alone the right one, anatomy without clip
    // neither.
    parts::setState(mLeftButton.get(), anatomy && clip && invert);
    parts::setState(mRightButton.get(), anatomy && clip && !invert);
    mUpdating = false;
}

void cPlanesDock::cPlanesDockOptions::updatePlane()
{
    namespace parts = planesDockParts;
    if (!complete())
        return;
    mUpdating = true;
    const bool filled = parts::stateOf(mFilledButton.get());
    const bool left = parts::stateOf(mLeftButton.get());
    const bool right = parts::stateOf(mRightButton.get());
    const bool side = left || right;
    // The first argument is true only when no button is on. Left on gives (false, false, false,
    // true) with clip and invert both true; right on differs only in invert being false. Filled
    // gives (false, false, true, false) and turns clip off.
    mPlane->setDisplayState(!(filled || side), false, filled, side);
    if (mPlane->getClip() != nullptr)
        mPlane->getClip()->set(side);
    if (mPlane->getClipInvert() != nullptr)
        mPlane->getClipInvert()->set(left);
    mUpdating = false;
}

void cPlanesDock::cPlanesDockOptions::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    namespace parts = planesDockParts;
    if (mUpdating || event == nullptr)
        return;
    const zebCore::cEventProducer* source = event->getSource();
    zebUI::cOverlayControlDockButton* buttons[] = {mFilledButton.get(), mLeftButton.get(), mRightButton.get()};
    // Stays -1 when the event comes from one of the plane's flags; the buttons then follow the
    // plane.
    int pressed = -1;
    for (int i = 0; i < 3; ++i)
        if (buttons[i] != nullptr && source == buttons[i]->getToggleState())
            pressed = i;
    if (pressed < 0) {
        updateButtons();
        return;
    }
    const auto* value = dynamic_cast<const zebCore::cBoolean*>(event->getNewValue());
    // Switching one button on switches the other two off, under mUpdating so that the plane is
    // written once, from the final states. With left on and right pressed, left goes off silently,
    // then updatePlane writes clip true and invert false. Switching a button off skips this step.
    if (value != nullptr && value->get()) {
        const bool updating = mUpdating;
        mUpdating = true;
        for (int i = 0; i < 3; ++i)
            if (i != pressed)
                parts::setState(buttons[i], false);
        mUpdating = updating;
    }
    updatePlane();
}

// --- the dock --------------------------------------------------------------------------------------

cPlanesDock::cPlanesDock(zebUI::cOverlayControlDock* dock)
    : mDock(dock)
    , mOptions(new tOptionsList(0))
{
    // The base joined the plane manager before this class's hooks were in place: the planes
    // listed then get their rows now.
    if (tPlanes* planes = getPlanes())
        for (int i = 0; i < planes->size(); ++i)
            planeAdded(planes->get(i));
}

// Rows may be held elsewhere, so each lets go of its plane here and stops hearing its flags.
cPlanesDock::~cPlanesDock()
{
    for (int i = 0; i < mOptions->size(); ++i)
        if (cPlanesDockOptions* row = mOptions->get(i))
            row->setPlane(nullptr);
}

cPlanesDock::cPlanesDockOptions* cPlanesDock::findOptions(const cPlane* plane) const
{
    if (plane == nullptr)
        return nullptr;
    for (int i = 0; i < mOptions->size(); ++i)
        if (cPlanesDockOptions* row = mOptions->get(i); row != nullptr && row->getPlane() == plane)
            return row;
    return nullptr;
}

int cPlanesDock::getOptionsIndex(const cPlane* plane) const
{
    using tType = zebImaging::cVolumeBrowserType;
    if (plane == nullptr)
        return -1;
    // The cap at the list size keeps the insert position valid: a sagittal plane goes to 0 in an
    // empty list, to 1 after a single row and to 2 from two rows on.
    const int n = mOptions->size();
    if (plane->getType() == tType::AXIAL.get())
        return 0;
    if (plane->getType() == tType::CORONAL.get())
        return std::min(n, 1);
    if (plane->getType() == tType::SAGITTAL.get())
        return std::min(n, 2);
    return n;
}

void cPlanesDock::planeAdded(cPlane* plane)
{
    // Also keeps a plane announced twice from getting a second row.
    if (!planesDockParts::configurable(plane) || findOptions(plane) != nullptr)
        return;
    const int index = getOptionsIndex(plane);
    zebTypes::tPointer<cPlanesDockOptions> row(new cPlanesDockOptions());
    // The plane must be set before the rebuild, because createButtons does nothing for a row
    // without one.
    row->setPlane(plane);
    mOptions->insert(index, row.get());
    rebuildDock();
}

void cPlanesDock::planeRemoved(cPlane* plane)
{
    if (!planesDockParts::configurable(plane))
        return;
    // This pointer keeps the row alive after removeAt takes it from the list.
    zebTypes::tPointer<cPlanesDockOptions> row(findOptions(plane));
    if (!row)
        return;
    row->setPlane(nullptr);
    mOptions->removeAt(mOptions->indexOf(row.get()));
    rebuildDock();
}

void cPlanesDock::rebuildDock()
{
    // Without a dock the rows still exist but have no buttons, so they never write to their
    // planes.
    if (!mDock)
        return;
    mDock->getControls()->clear();
    for (int i = 0; i < mOptions->size(); ++i) {
        cPlanesDockOptions* row = mOptions->get(i);
        if (row == nullptr)
            continue;
        // Testing the controls, not the row number, avoids a leading separator when earlier rows
        // made no button. Two full rows give 3 + 1 + 3 = 7 controls.
        if (mDock->getControls()->size() > 0)
            if (zebUI::cOverlayControlDockSeparator* separator = mDock->addSeparator())
                separator->setColor(new zebMath::cColor4<float>(0.41f, 0.41f, 0.41f, 1.0f));
        row->createButtons(mDock.get());
    }
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPlanesDock, ZEB_NO_FACTORY, Pelorin::cPlaneView)
ZEB_DEFINE_CLASS(Pelorin::cPlanesDock::cPlanesDockOptions, ZEB_NO_FACTORY, zebCore::cObject,
                 zebCore::cPropertyChangeListener)
