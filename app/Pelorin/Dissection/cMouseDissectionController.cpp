/*
 * Turns clicks on the current structure into changes of the state model's added and selected
 * flags. handleMouseEvent() filters the events and mouseClicked() acts by the click mode, the
 * Shift key and the state of the structure. The structure does not come from the event but from a
 * shared number, which has to be up to date when the click arrives. Changes of several steps run
 * between beginStateChange() and endStateChange(), which must stay paired on each path.
 */
#include "Pelorin/Dissection/cMouseDissectionController.h"

#include "UI/Component/cMouseEvent.h"

namespace Pelorin {

cMouseDissectionController::cMouseDissectionController()
    : mCurrent(new zebCore::cNumber<int>(0))
    , mSingleClick(new zebCore::cBoolean(true))
{
    setMouseButtonType(zebUI::cMouseButtonType::LEFT.get());
}

cMouseDissectionController::~cMouseDissectionController() = default;

bool cMouseDissectionController::setCurrentIdentifiableObject(zebCore::cNumber<int>* current)
{
    // Null is refused here and for the single click flag, so mouseClicked() reads both without a
    // test. The state model and the group controller may be null.
    return setNonNullObjectProperty(this, CURRENT_IDENTIFIABLE_OBJECT_PROPERTY, mCurrent, current);
}

bool cMouseDissectionController::setIdentifiableObjectStateModel(tStateModel* model)
{
    return setObjectProperty(this, IDENTIFIABLE_OBJECT_STATE_MODEL_PROPERTY, mStateModel, model);
}

bool cMouseDissectionController::setSingleClickDissection(zebCore::cBoolean* singleClick)
{
    return setNonNullObjectProperty(this, SINGLE_CLICK_DISSECTION_PROPERTY, mSingleClick, singleClick);
}

bool cMouseDissectionController::setStructureGroupController(zebSomadex::cAnatomicalStructureGroupController* groups)
{
    return setObjectProperty(this, STRUCTURE_GROUP_CONTROLLER_PROPERTY, mGroups, groups);
}

zebCore::cSimpleArrayList<int>* cMouseDissectionController::groupOf(const int& id) const
{
    zebCore::cSimpleArrayList<int>* group = mGroups ? mGroups->getGroupIdentifiableObjectIds(id) : nullptr;
    // A structure without a group is treated as a group of one: id 42 gives a list holding just
    // 42. The callers can therefore work on lists throughout.
    if (group == nullptr || group->size() == 0) {
        group = new zebCore::cSimpleArrayList<int>(0);
        group->add(id);
    }
    return group;
}

void cMouseDissectionController::handleMouseEvent(zebUI::cMouseEvent* event)
{
    if (event == nullptr || event->isAltDown())
        return;
    const zebUI::cMouseEventType* type = event->getType();
    // The second of two quick clicks may arrive as a double click, so both types count.
    if (type == zebUI::cMouseEventType::CLICKED.get() || type == zebUI::cMouseEventType::DOUBLE_CLICKED.get())
        mouseClicked(event->isShiftDown());
}

void cMouseDissectionController::mouseClicked(const bool& shift)
{
    // A missing enabled flag counts as enabled.
    if (!mStateModel || (getEnabled() != nullptr && !getEnabled()->get()))
        return;
    tStateModel* model = mStateModel.get();
    const int id = mCurrent->get();
    // Id 0 means that no structure is under the pointer. A plain click there clears the selection,
    // while Shift keeps it.
    if (id == 0) {
        if (!shift)
            model->setAllSelected(false);
        return;
    }
    // The list may have been made just for this click, so a counted pointer holds it until the
    // end.
    zebTypes::tPointer<zebCore::cSimpleArrayList<int>> group(groupOf(id));
    const bool added = model->isAdded(id);
    if (mSingleClick->get()) {
        if (shift && added) {
            // The clicked structure decides for its whole group: if 42 is not selected but 43 of
            // the same group is, both end up selected.
            model->setObjectsSelected(group.get(), !model->isSelected(id), false);
        } else if (shift) {
            model->beginStateChange();
            model->setObjectsAdded(group.get(), true);
            model->setObjectsSelected(group.get(), true, false);
            model->endStateChange();
        } else if (added) {
            model->beginStateChange();
            model->setObjectsAdded(group.get(), false);
            model->setObjectAdded(0, false);
            model->endStateChange();
        } else {
            model->beginStateChange();
            // The old selection is cleared before the group is added.
            model->setAllSelected(false);
            model->setObjectsAdded(group.get(), true);
            model->endStateChange();
        }
        return;
    }
    // In this mode a first click adds and selects, and only a structure that is already selected
    // takes this branch.
    if (model->isSelected(id)) {
        if (shift)
            model->setObjectsSelected(group.get(), false, false);
        else
            model->setObjectAdded(0, false);
        return;
    }
    model->beginStateChange();
    model->setObjectsAdded(group.get(), true);
    model->setObjectsSelected(group.get(), true, !shift);
    model->endStateChange();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cMouseDissectionController, ZEB_FACTORY(Pelorin::cMouseDissectionController),
                 zebUI::cMouseController)
ZEB_DEFINE_PROPERTY(Pelorin::cMouseDissectionController, CURRENT_IDENTIFIABLE_OBJECT_PROPERTY, "current identifiable object",
                    zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cMouseDissectionController, IDENTIFIABLE_OBJECT_STATE_MODEL_PROPERTY,
                    "identifiable object state model", zebSomadex::cIdentifiableObjectStateModel<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cMouseDissectionController, SINGLE_CLICK_DISSECTION_PROPERTY, "single click dissection",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cMouseDissectionController, STRUCTURE_GROUP_CONTROLLER_PROPERTY, "structure group controller",
                    zebSomadex::cAnatomicalStructureGroupController, nullptr, nullptr)
