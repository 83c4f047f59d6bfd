/*
 * Answers one of two fixed colours for an object, depending on whether isShown finds it visible in
 * the structure state model. The model set here is only the way in: the listener itself is
 * attached to the identifiable-object state model inside it, whose add and remove callbacks
 * trigger the colour change events. mInStateChange holds those back between the begin and end
 * callbacks of a compound change.
 */
#include "Somadex/States/cAnatomicalStructureIdentifiableObjectColorModel.h"

#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObject.h"
#include "Somadex/Objects/cAnatomicalObject.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"

namespace zebSomadex {

using tColor = zebMath::cColor4<float>;
using tObject = cAnatomicalStructureIdentifiableObject;

cAnatomicalStructureIdentifiableObjectColorModel::cAnatomicalStructureIdentifiableObjectColorModel() = default;

cAnatomicalStructureIdentifiableObjectColorModel::~cAnatomicalStructureIdentifiableObjectColorModel()
{
    // Takes this listener off the inner model, which would otherwise keep calling a destroyed
    // object.
    cAnatomicalStructureStateModel::moveListener(mStateModel.get(), nullptr, this);
}

const tColor& cAnatomicalStructureIdentifiableObjectColorModel::getShownColor()
{
    // Built once on the first call, so the returned reference stays valid afterwards.
    static const tColor shown(0.2f, 0.2f, 1.0f, 1.0f);
    return shown;
}

const tColor& cAnatomicalStructureIdentifiableObjectColorModel::getHiddenColor()
{
    static const tColor hidden(0.0f, 0.0f, 0.0f, 1.0f);
    return hidden;
}

bool cAnatomicalStructureIdentifiableObjectColorModel::setAnatomicalStructureStateModel(
    cAnatomicalStructureStateModel* model)
{
    // The old model is still needed after the property has changed, to take the listener off it.
    zebTypes::tPointer<cAnatomicalStructureStateModel> old(mStateModel);
    setObjectProperty(this, ANATOMICAL_STRUCTURE_STATE_MODEL_PROPERTY, mStateModel, model);
    cAnatomicalStructureStateModel::moveListener(old.get(), mStateModel.get(), this);
    fireColorsChanged();
    return true;
}

bool cAnatomicalStructureIdentifiableObjectColorModel::isShown(const zebCore::cObject* object) const
{
    if (object == nullptr || !mStateModel)
        return false;
    // An object with an identifier of its own is judged by that alone. One without falls back on
    // its structure's codes, where every side asked for must be above 1: left 2 with right 1
    // counts as hidden.
    if (const tObject* identifiable = kindOf<const tObject>(object)) {
        if (const zebCore::cNumber<int>* id = identifiable->getId()) {
            const cIdentifiableObjectStateModel<int>* states = mStateModel->getIdentifiableObjectStateModel();
            return states != nullptr && states->isAdded(id->get());
        }
        if (const zebCore::cNumber<int>* structureId = identifiable->getAnatomicalStructureId())
            return mStateModel->isAllVisible(structureId->get(), identifiable->getSide());
        return false;
    }
    if (const cAnatomicalObject* anatomical = kindOf<const cAnatomicalObject>(object)) {
        // The filter is compared with isEnabled, so false selects the disabled structures.
        const bool disabled = false;
        return mStateModel->isObjectVisible(anatomical, tObject::ALL_SIDES, &disabled);
    }
    return false;
}

tColor cAnatomicalStructureIdentifiableObjectColorModel::getColor(const zebCore::cObject* object)
{
    return tColor(isShown(object) ? getShownColor() : getHiddenColor());
}

void cAnatomicalStructureIdentifiableObjectColorModel::objectsSelected(cIdentifiableObjectStateModelEvent<int>*)
{
}

void cAnatomicalStructureIdentifiableObjectColorModel::objectsDeselected(cIdentifiableObjectStateModelEvent<int>*)
{
}

void cAnatomicalStructureIdentifiableObjectColorModel::objectsAdded(cIdentifiableObjectStateModelEvent<int>*)
{
    if (!mInStateChange)
        fireColorsChanged();
}

void cAnatomicalStructureIdentifiableObjectColorModel::objectsRemoved(cIdentifiableObjectStateModelEvent<int>*)
{
    if (!mInStateChange)
        fireColorsChanged();
}

void cAnatomicalStructureIdentifiableObjectColorModel::stateChangeBegin(cIdentifiableObjectStateModelEvent<int>*)
{
    mInStateChange = true;
}

void cAnatomicalStructureIdentifiableObjectColorModel::stateChangeEnd(cIdentifiableObjectStateModelEvent<int>*)
{
    // Sent while the flag is still set, so an add or remove that a listener makes in response
    // fires no second event. The event comes even when the bracket changed nothing.
    fireColorsChanged();
    mInStateChange = false;
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalStructureIdentifiableObjectColorModel,
                 ZEB_FACTORY(zebSomadex::cAnatomicalStructureIdentifiableObjectColorModel), zebUtilities::cColorModel,
                 zebSomadex::cIdentifiableObjectStateModelEventListener<int>)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureIdentifiableObjectColorModel,
                    ANATOMICAL_STRUCTURE_STATE_MODEL_PROPERTY, "anatomical structure state model",
                    zebSomadex::cAnatomicalStructureStateModel, nullptr, nullptr)
