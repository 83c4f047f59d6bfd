/*
 * Lets an author place and remove model states. The button handlers change the model manager's
 * state list, while the panel itself listens to the list pane's selected list, and each selection
 * event ends in setSelectedModelState. That method hands the state to the manager and moves the
 * property listener to the position of the state the manager then reports; changes of that
 * position refill the label. The constructor attaches the selection last, and the destructor lets
 * go of it first.
 */
#include "Pelorin/Areas/cAuthoringView.h"

#include "Core/Collections/cCastList.h"
#include "Math/Matrices/cQuaternion.h"
#include "Pelorin/Models/cModelManager.h"
#include "Pelorin/Models/cModelStateStringFormatter.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cPelorin.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cColumnLayoutManager.h"

namespace Pelorin {

namespace authoringView {

// Looks the manager up afresh on each call and gives null without an application, so callers have
// a single pointer to test.
cModelManager* modelManager()
{
    cPelorin* application = cPelorin::getInstance();
    return application != nullptr ? application->getModelManager() : nullptr;
}

} // namespace authoringView

cAuthoringView::cAuthoringView()
    : mModelChooser(new zebUI::cComboBox())
    , mAddButton(new zebUI::cButton("Add Model"))
    , mStateList(new zebUI::cListPane())
    , mRemoveButton(new zebUI::cButton("Remove Model"))
    , mPositionLabel(new zebUI::cLabel())
{
    cModelManager* manager = authoringView::modelManager();
    setLayoutManager(new zebUI::cBorderLayoutManager(4));

    zebTypes::tPointer<zebUI::cPanel> top(new zebUI::cPanel());
    top->setLayoutManager(new zebUI::cBorderLayoutManager(4));
    mModelChooser->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    top->getComponents()->add(mModelChooser);
    mAddButton->setConstraint(zebUI::cBorderLayoutLocation::EAST);
    mAddButton->addActionEventListener(this);
    top->getComponents()->add(mAddButton);
    // The cast list presents the manager's typed models as plain objects, the element type the
    // chooser takes. Without a manager or model list the chooser keeps the list it was made with.
    if (manager != nullptr && manager->getModels() != nullptr)
        mModelChooser->getSelectionList()->setUnderlyingList(
            zebTypes::tPointer<zebCore::cList<zebCore::cObject*>>(
                new zebCore::cCastList<zebCore::cObject*, zebGraphics::cModel*>(manager->getModels())));
    top->setConstraint(zebUI::cBorderLayoutLocation::NORTH);
    getComponents()->add(top);

    mStateList->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    getComponents()->add(mStateList);
    if (manager != nullptr && manager->getModelStates() != nullptr)
        mStateList->setList(zebTypes::tPointer<zebCore::cList<zebCore::cObject*>>(
            new zebCore::cCastList<zebCore::cObject*, cModelState*>(manager->getModelStates())));
    mStateList->setStringFormatter(zebTypes::tPointer<zebCore::cStringFormatter>(new cModelStateStringFormatter(manager)));

    // Derived from the size of the selection and handed to the button as its enabled flag, so no
    // handler here has to switch the button.
    mRemoveEnabled = new zebUtilities::cBooleanSizeController<int>(mStateList->getSelectedList()->getSize());

    zebTypes::tPointer<zebUI::cPanel> bottom(new zebUI::cPanel());
    bottom->setLayoutManager(new zebUI::cColumnLayoutManager(4));
    mRemoveButton->setEnabled(mRemoveEnabled);
    mRemoveButton->addActionEventListener(this);
    bottom->getComponents()->add(mRemoveButton);
    mPositionLabel->getTransparentBackgroundEnabled()->set(true);
    bottom->getComponents()->add(mPositionLabel);
    bottom->setConstraint(zebUI::cBorderLayoutLocation::SOUTH);
    getComponents()->add(bottom);

    // All four kinds of event are needed: added and changed take up a new state, removing and
    // changing let go of the old one.
    setListensToAdded(true);
    setListensToRemoving(true);
    setListensToElementChanging(true);
    setListensToElementChanged(true);
    setList(mStateList->getSelectedList());
}

cAuthoringView::~cAuthoringView()
{
    setList(nullptr);
    // The position belongs to a model state that can outlive this panel, so the listener must come
    // off here.
    if (mWatchedPosition)
        mWatchedPosition->removePropertyChangeListener(this);
    mAddButton->removeActionEventListener(this);
    mRemoveButton->removeActionEventListener(this);
}

void cAuthoringView::actionPerformed(const zebUI::cActionEvent* event)
{
    if (event == nullptr)
        return;
    cModelManager* manager = authoringView::modelManager();
    const zebCore::cEventProducer* source = event->getSource();
    // Compared as cEventProducer pointers because, with several base classes, the address of a
    // button and that of its event producer part can differ.
    if (source == static_cast<zebCore::cEventProducer*>(mAddButton.get())) {
        cFeatures* features = cFeatures::getInstance();
        if (features == nullptr || !features->getFeature(cFeatureType::MODELS)->get() || manager == nullptr)
            return;
        // The cast gives null both when nothing is chosen and when the object is not a model, so
        // one test covers both.
        auto* model = dynamic_cast<zebGraphics::cModel*>(mModelChooser->getSelectionList()->getSelectedObject());
        if (model == nullptr || manager->getModelStates() == nullptr)
            return;
        // The state names its model by identifier only. Position and orientation are new objects
        // for each state, so moving one state cannot move another or set off its listeners.
        zebTypes::tPointer<cModelState> state(new cModelState());
        state->setModelIdentifier(model->getIdentifier());
        state->setPosition(zebTypes::tPointer<zebMath::cPoint3<float>>(new zebMath::cPoint3<float>(0, 0, 0)));
        state->setOrientation(zebTypes::tPointer<zebMath::cQuaternion<float>>(new zebMath::cQuaternion<float>()));
        manager->getModelStates()->add(state);
    } else if (source == static_cast<zebCore::cEventProducer*>(mRemoveButton.get())) {
        if (manager == nullptr || manager->getModelStates() == nullptr)
            return;
        // Taken from the selection but removed from the manager's list, which is the one the pane
        // shows through its cast list.
        auto* state = dynamic_cast<cModelState*>(mStateList->getSelectedList()->get(0));
        if (state != nullptr)
            manager->getModelStates()->remove(state);
    }
}

void cAuthoringView::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // Events from anything but the position watched now are dropped, so a late event from an
    // earlier state cannot overwrite the label.
    if (event == nullptr || !mWatchedPosition ||
        event->getSource() != static_cast<zebCore::cEventProducer*>(mWatchedPosition.get()))
        return;
    mPositionLabel->getText()->set(zebCore::cString(mWatchedPosition->toString()));
}

// Uses the event's first index: if several states are added to the selection at once, the first of
// them becomes current.
void cAuthoringView::listAdded(zebCore::cListEvent<zebCore::cObject*>* event)
{
    if (event != nullptr)
        setSelectedModelState(dynamic_cast<cModelState*>(mStateList->getSelectedList()->get(event->getFromIndex())));
}

// A replaced element is treated like an added one, since the event's index now holds the new
// state.
void cAuthoringView::listElementChanged(zebCore::cListEvent<zebCore::cObject*>* event)
{
    listAdded(event);
}

// Clears the current state whichever element is leaving, even if others stay selected.
void cAuthoringView::listRemoving(zebCore::cListEvent<zebCore::cObject*>*)
{
    setSelectedModelState(nullptr);
}

void cAuthoringView::listElementChanging(zebCore::cListEvent<zebCore::cObject*>*)
{
    setSelectedModelState(nullptr);
}

// The old listener comes off before the new one goes on, so at most one position is watched. A
// null state clears the manager's current state.
void cAuthoringView::setSelectedModelState(cModelState* state)
{
    cModelManager* manager = authoringView::modelManager();
    if (manager == nullptr)
        return;
    if (mWatchedPosition) {
        mWatchedPosition->removePropertyChangeListener(this);
        mWatchedPosition = nullptr;
    }
    manager->setSelectedModelState(state);
    // Asked back from the manager instead of using the argument, so the watch follows what the
    // manager really holds. If it reports no state, or one without a position, nothing is watched.
    if (cModelState* current = manager->getSelectedModelState())
        if (zebMath::cPoint3<float>* position = current->getPosition()) {
            mWatchedPosition = position;
            position->addPropertyChangeListener(this);
        }
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cAuthoringView, ZEB_NO_FACTORY, zebUI::cPanel, zebUI::cActionEventListener,
                 zebCore::cListListener<zebCore::cObject*>)
