/*
 * Translates structure commands into calls on the structure state model. Both perform methods
 * gather the chosen structures into lists and pass them to applyType, which maps the type to an
 * add step, a select step or both. They differ in where the sides come from: one sorts the
 * structures by each object's own side, the other builds a single mask from the caller's switches.
 * Nothing is kept between calls.
 */
#include "Pelorin/Identification/cRenderingAction.h"

#include "Core/Collections/cArrayList.h"
#include "Somadex/Objects/cAnatomicalStructure.h"

namespace Pelorin {

namespace {

using tObject = zebSomadex::cAnatomicalStructureIdentifiableObject;
using tStructures = zebCore::cArrayList<zebSomadex::cAnatomicalObject*>;
using tModel = zebSomadex::cAnatomicalStructureStateModel;

// One structure step: the objects and their descendants on the mask, enabled structures only.
void addStep(tModel* model, const tStructures* structures, bool added, int mask, bool widen)
{
    model->setStructuresAdded(structures, added, mask, widen, false);
}

void selectStep(tModel* model, const tStructures* structures, bool selected, int mask, bool widen)
{
    // widen is the fifth argument here but the fourth in setStructuresAdded. Its neighbor is a
    // bool as well, so a swapped pair would still compile.
    model->setStructuresSelected(structures, selected, mask, false, widen, false);
}

void applyType(tModel* model, int type, const tStructures* structures, int mask, bool widen)
{
    switch (type) {
    case cRenderingAction::ADD:
        addStep(model, structures, true, mask, widen);
        break;
    case cRenderingAction::REMOVE:
        addStep(model, structures, false, mask, widen);
        break;
    case cRenderingAction::HIGHLIGHT:
        selectStep(model, structures, true, mask, widen);
        break;
    case cRenderingAction::DE_HIGHLIGHT:
        selectStep(model, structures, false, mask, widen);
        break;
    case cRenderingAction::ADD_AND_HIGHLIGHT:
        addStep(model, structures, true, mask, widen);
        selectStep(model, structures, true, mask, widen);
        break;
    // Type 0, which typeOfCommand gives for an unknown command, ends here without a step.
    default:
        break;
    }
}

} // namespace

int cRenderingAction::typeOfCommand(const zebCore::cString* command)
{
    if (command == nullptr)
        return 0;
    // The order must follow the type constants, because the result is the position plus one:
    // "Highlight" at position 2 gives 3, which is HIGHLIGHT.
    static const char* const names[] = {"Add", "Remove", "Highlight", "De-Highlight", "Add & Highlight"};
    for (int i = 0; i < 5; ++i)
        if (command->equals(zebCore::cString(names[i])))
            return i + 1;
    return 0;
}

void cRenderingAction::performIdentifiableObjectRenderingAction(
    const int& type, const zebCore::cList<zebCore::cObject*>* objects,
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database,
    zebSomadex::cAnatomicalStructureStateModel* stateModel)
{
    if (objects == nullptr || database == nullptr || stateModel == nullptr || objects->size() == 0)
        return;
    zebTypes::tPointer<tStructures> left(new tStructures(0));
    zebTypes::tPointer<tStructures> right(new tStructures(0));
    zebTypes::tPointer<tStructures> unilateral(new tStructures(0));
    for (int i = 0; i < objects->size(); ++i) {
        // The list holds plain objects, so null entries, objects of another type and objects
        // without a structure are skipped, and the rest are still carried out.
        const auto* object = dynamic_cast<const tObject*>(objects->get(i));
        if (object == nullptr || object->getAnatomicalStructure() == nullptr)
            continue;
        zebSomadex::cAnatomicalStructure* structure = object->getAnatomicalStructure();
        const int side = object->getSide();
        // The side is tested bit by bit, not as one value: an object with both LEFT_SIDE and
        // RIGHT_SIDE goes into both lists and is handled once for each side.
        if ((side & tObject::LEFT_SIDE) != 0)
            left->add(structure);
        if ((side & tObject::RIGHT_SIDE) != 0)
            right->add(structure);
        if ((side & tObject::UNILATERAL_SIDE) != 0)
            unilateral->add(structure);
    }
    // One state change: one undoable step, one repaint. A unilateral choice acts on every side.
    stateModel->beginStateChange();
    applyType(stateModel, type, left, tObject::LEFT_SIDE, true);
    applyType(stateModel, type, right, tObject::RIGHT_SIDE, true);
    applyType(stateModel, type, unilateral, tObject::UNILATERAL_SIDE, true);
    stateModel->endStateChange();
}

void cRenderingAction::performAnatomicalObjectRenderingAction(
    const int& type, const zebCore::cList<zebSomadex::cAnatomicalObject*>* objects,
    zebSomadex::cAnatomicalStructureStateModel* stateModel, const bool& left, const bool& right,
    const bool& unilateral)
{
    if (objects == nullptr || stateModel == nullptr || objects->size() == 0)
        return;
    // Left and unilateral on with right off gives LEFT_SIDE | UNILATERAL_SIDE; with all three off
    // the mask is 0.
    const int mask = (left ? tObject::LEFT_SIDE : 0) | (right ? tObject::RIGHT_SIDE : 0) |
                     (unilateral ? tObject::UNILATERAL_SIDE : 0);
    zebTypes::tPointer<tStructures> chosen(new tStructures(0));
    for (int i = 0; i < objects->size(); ++i)
        chosen->add(objects->get(i));
    // This type makes two model calls, an add and a select, and the bracket joins them into one
    // state change. The other types make at most one call and go without it.
    if (type == ADD_AND_HIGHLIGHT) {
        stateModel->beginStateChange();
        applyType(stateModel, type, chosen, mask, false);
        stateModel->endStateChange();
    } else {
        applyType(stateModel, type, chosen, mask, false);
    }
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cRenderingAction, ZEB_NO_FACTORY, zebCore::cObject)
