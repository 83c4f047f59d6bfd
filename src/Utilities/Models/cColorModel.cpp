/*
 * Passes colour changes on to the registered listeners: fireColorsChanged wraps the model in an
 * event, and the listener list calls colorChanged with it.
 */
#include "Utilities/Models/cColorModel.h"

namespace zebUtilities {

cColorEvent::cColorEvent(cColorModel* source)
    : zebCore::cEvent(source)
{
}

cColorModel::cColorModel() = default;

cColorModel::~cColorModel() = default;

void cColorModel::addColorEventListener(cColorEventListener* listener)
{
    mColorListeners.add(listener);
}

void cColorModel::removeColorEventListener(cColorEventListener* listener)
{
    mColorListeners.remove(listener);
}

bool cColorModel::hasColorEventListeners() const
{
    return mColorListeners.hasListeners();
}

void cColorModel::fireColorsChanged()
{
    // The test stands before the allocation, so a model that nobody listens to can fire often at
    // little cost.
    if (!mColorListeners.hasListeners())
        return;
    mColorListeners.tell(new cColorEvent(this), &cColorEventListener::colorChanged);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cColorEvent, ZEB_NO_FACTORY, zebCore::cEvent)
ZEB_DEFINE_CLASS(zebUtilities::cColorEventListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUtilities::cColorModel, ZEB_NO_FACTORY, zebCore::cEventProducer)
