/*
 * Turns clicks and one-touch gestures into changes of visibility or highlight for the group of the
 * current structure, and chooses a cursor to match. The structure's id, the state model and the
 * groups are taken together from the published current dataset, and are empty without one. Mouse
 * and gesture input both end in the same click, which the tool's mode directs to one of two swaps.
 * Changes of the id or of the enable flag come back as property changes and refresh the cursor.
 */
#include "Pelorin/CrossSections/cHighlightDissectTool.h"

#include "Core/Events/cEvent.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "UI/Graphics2D/cMouseCursorType.h"

namespace Pelorin {

namespace highlightDissectParts {

zebCore::cString toolName(const int& mode)
{
    return *zebTypes::tPointer<zebCore::cString>(
        zebCore::cNativeLocalization::getLocalizedString(mode == cHighlightDissectTool::DISSECT_MODE ? 467 : 279));
}

// Without a group controller a structure is a group of its own: id 42 gives the list {42}. The
// callers hold the result in a pointer for the length of the change.
zebCore::cSimpleArrayList<int>* groupOf(const zebSomadex::cAnatomicalStructureGroupController* groups, const int& id)
{
    if (groups != nullptr)
        return groups->getGroupIdentifiableObjectIds(id);
    auto* ids = new zebCore::cSimpleArrayList<int>(0);
    ids->add(id);
    return ids;
}

} // namespace highlightDissectParts

cHighlightDissectTool::cHighlightDissectTool(const int& mode)
    : zebUI::cInputTool(highlightDissectParts::toolName(mode), mode == DISSECT_MODE ? zebUI::cKeyType::D.get() : zebUI::cKeyType::H.get())
    , mMode(mode)
{
    // A false flag stands in until the component supplies one. The other methods use mEnableFlag
    // without testing it, so it must never be empty.
    setEnableFlag(new zebCore::cBoolean(false));
    zebCore::cObservablePropertyStore::getInstance()->addObservablePropertyListener(
        cObservedObjectType::CURRENT_DATASET, this, false);
    // Called by hand once, to take a dataset that was published before the tool existed.
    observablePropertyChanged(cObservedObjectType::CURRENT_DATASET, nullptr);
}

cHighlightDissectTool::~cHighlightDissectTool()
{
    zebCore::cObservablePropertyStore::getInstance()->removeObservablePropertyListener(
        cObservedObjectType::CURRENT_DATASET, this);
    mEnableFlag->removePropertyChangeListener(this);
    if (mCurrentId)
        mCurrentId->removePropertyChangeListener(this);
}

// Moves the listener from the old flag to the new one, so only the flag in use refreshes the
// cursor. The flag must not be null.
void cHighlightDissectTool::setEnableFlag(zebCore::cBoolean* flag)
{
    if (mEnableFlag)
        mEnableFlag->removePropertyChangeListener(this);
    mEnableFlag = flag;
    mEnableFlag->addPropertyChangeListener(this);
}

void cHighlightDissectTool::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event)
{
    if (key != cObservedObjectType::CURRENT_DATASET.get())
        return;
    // The listener must come off the old id before the pointer is let go. All three members are
    // then cleared, so without a dataset no state of the former one is left to act on.
    if (mCurrentId)
        mCurrentId->removePropertyChangeListener(this);
    mCurrentId = nullptr;
    mStateModel = nullptr;
    mGroupController = nullptr;
    cPelorinDataset* dataset =
        zebCore::cObservablePropertyStore::getInstance()->getValueAs<cPelorinDataset>(cObservedObjectType::CURRENT_DATASET);
    if (dataset == nullptr)
        return;
    mCurrentId = dataset->getCurrentIdentifiableObjectEventProducer();
    mCurrentId->addPropertyChangeListener(this);
    mStateModel = dataset->getIdentifiableObjectStateModel();
    mGroupController = dataset->getAnatomicalStructureGroupController();
}

void cHighlightDissectTool::swapDissection(zebSomadex::cIdentifiableObjectStateModel<int>* model,
                                           const zebSomadex::cAnatomicalStructureGroupController* groups, const int& id)
{
    // The clicked structure decides for its whole group. If 5 is shown and its group is {5, 6, 7}
    // with 6 hidden, the click hides all three, and the next click on 5 shows all three.
    const bool visible = model->isAdded(id);
    zebTypes::tPointer<zebCore::cSimpleArrayList<int>> group(highlightDissectParts::groupOf(groups, id));
    model->setObjectsAdded(group.get(), !visible);
}

void cHighlightDissectTool::swapHighlighting(zebSomadex::cIdentifiableObjectStateModel<int>* model,
                                             const zebSomadex::cAnatomicalStructureGroupController* groups,
                                             const int& id)
{
    zebTypes::tPointer<zebCore::cSimpleArrayList<int>> group(highlightDissectParts::groupOf(groups, id));
    // Highlight is tested before visibility, so a structure that is highlighted but hidden only
    // loses its highlight and stays hidden.
    if (model->isSelected(id)) {
        model->setObjectsSelected(group.get(), false, false);
    } else if (model->isAdded(id)) {
        model->setObjectsSelected(group.get(), true, false);
    } else {
        // Both changes belong to one batch, which has to be closed after the second.
        model->beginStateChange();
        model->setObjectsAdded(group.get(), true);
        model->setObjectsSelected(group.get(), true, false);
        model->endStateChange();
    }
}

void cHighlightDissectTool::click()
{
    if (!mStateModel)
        return;
    // An id of 0 means no current structure. In dissect mode such a click changes nothing; in
    // highlight mode it clears the highlights.
    const int id = mCurrentId ? mCurrentId->get() : 0;
    if (id != 0) {
        if (mMode == DISSECT_MODE)
            swapDissection(mStateModel.get(), mGroupController.get(), id);
        else
            swapHighlighting(mStateModel.get(), mGroupController.get(), id);
    } else if (mMode == HIGHLIGHT_MODE) {
        mStateModel->setAllSelected(false);
    }
    // The click changes the structure's state but not its id, so no id change would refresh the
    // cursor; a plus has to become a minus here.
    refreshMouseCursor();
}

void cHighlightDissectTool::handleMouseEvent(zebUI::cMouseEvent* event)
{
    const zebUI::cMouseEventType* type = event->getType();
    // A double click swaps just as a click does.
    if (mEnableFlag->get() && event->getButton() == zebUI::cMouseButtonType::LEFT.get() &&
        (type == zebUI::cMouseEventType::CLICKED.get() || type == zebUI::cMouseEventType::DOUBLE_CLICKED.get()))
        click();
}

unsigned cHighlightDissectTool::handleGestureEvent(const zebUI::cGestureEvent* event)
{
    // The base decides first, and any answer other than none ends the handling. Gestures of more
    // or fewer than one touch are left alone.
    const unsigned unavailable = zebUI::cInputTool::handleGestureEvent(event);
    if (unavailable != zebUI::cGestureEventListener::RESULT_NONE)
        return unavailable;
    if (event->getTouchCount() != 1)
        return zebUI::cGestureEventListener::RESULT_NONE;
    const zebUI::cGestureEventType* type = event->getType();
    if (type == zebUI::cGestureEventType::BEGIN.get()) {
        mLastGestureValue = 0;
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    }
    if (type == zebUI::cGestureEventType::END.get()) {
        // A long gesture over nothing keeps the highlights.
        const bool overNothing = !mCurrentId || mCurrentId->get() == 0;
        // In highlight mode, a last value of 150 over nothing does no click, while 99 over nothing
        // clears the highlights and 150 over a structure still swaps it. Dissect mode clicks in
        // each case.
        if (mMode == DISSECT_MODE || !(mLastGestureValue >= 100 && overNothing))
            click();
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    }
    // Kept for the end of the gesture, which is judged by the last value seen before it; with none
    // in between it stays 0.
    mLastGestureValue = event->getValue2();
    return zebUI::cGestureEventListener::RESULT_NONE;
}

// A boolean becomes the enable flag, and null brings a new false one, which disables mouse clicks.
// An object of another type leaves the present flag in place.
void cHighlightDissectTool::componentObjectChanged(zebCore::cObject* object)
{
    if (auto* flag = dynamic_cast<zebCore::cBoolean*>(object))
        setEnableFlag(flag);
    else if (object == nullptr)
        setEnableFlag(new zebCore::cBoolean(false));
}

void cHighlightDissectTool::updateMouseCursor()
{
    zebUI::cComponent* component = getComponent();
    if (component == nullptr)
        return;
    if (!mEnableFlag->get()) {
        component->setMouseCursor(zebUI::cMouseCursorType::ARROW.get());
        return;
    }
    const int id = mCurrentId ? mCurrentId->get() : 0;
    const char* name = nullptr;
    // These tests mirror the swaps: in dissect mode a shown structure gets the minus and a hidden
    // one the plus; in highlight mode the highlight decides.
    if (mMode == DISSECT_MODE)
        name = id == 0 ? "DissectInvalid" : (mStateModel && mStateModel->isAdded(id) ? "DissectMinus" : "DissectPlus");
    else
        name = id == 0 ? "HighlightInvalid"
                       : (mStateModel && mStateModel->isSelected(id) ? "HighlightMinus" : "HighlightPlus");
    component->setMouseCursor(zebUI::cMouseCursorType::forName(zebCore::cString(name)));
}

void cHighlightDissectTool::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    const zebCore::cEventProducer* source = event->getSource();
    // The tool's own two sources are handled here and not passed on; other events go to the base.
    // The cursor is touched only while the tool itself is enabled, which is a separate flag from
    // mEnableFlag.
    if ((mCurrentId && source == mCurrentId.get()) || source == mEnableFlag.get()) {
        if (getEnabled()->get())
            refreshMouseCursor();
        return;
    }
    zebUI::cInputTool::propertyChange(event);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cHighlightDissectTool, ZEB_NO_FACTORY, zebUI::cInputTool,
                 zebCore::cObservablePropertyListener)
