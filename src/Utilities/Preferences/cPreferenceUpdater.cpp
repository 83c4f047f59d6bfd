#include "Utilities/Preferences/cPreferenceUpdater.h"

#include <memory>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventProducer.h"

namespace zebUtilities {

using Inner = cPreferenceUpdater::cPreferenceUpdaterInner;

Inner::cPreferenceUpdaterInner(cPreferenceUpdater* updater, zebCore::cObject* stored, zebCore::cObject* bound)
    : mUpdater(updater)
    , mStored(stored)
    , mBound(bound)
{
    if (auto* producer = dynamic_cast<zebCore::cEventProducer*>(stored))
        producer->addPropertyChangeListener(this);
    if (auto* producer = dynamic_cast<zebCore::cEventProducer*>(bound))
        producer->addPropertyChangeListener(this);
    if (stored != nullptr && bound != nullptr && !stored->equals(static_cast<const zebCore::cObjectBase*>(bound)))
        copyProperties(stored, bound);
}

Inner::~cPreferenceUpdaterInner()
{
    if (auto* producer = dynamic_cast<zebCore::cEventProducer*>(mStored.get()))
        producer->removePropertyChangeListener(this);
    if (auto* producer = dynamic_cast<zebCore::cEventProducer*>(mBound.get()))
        producer->removePropertyChangeListener(this);
}

void Inner::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    zebCore::cObject* source = event->getSource();
    const zebCore::cProperty* property = event->getProperty();
    if (source == mBound.get()) {
        zebTypes::tPointer<zebCore::cObject> value(mBound->getPropertyValue(property));
        if (value)
            mStored->setPropertyValue(property, value.get());
        if (mUpdater != nullptr)
            mUpdater->save();
    } else if (source == mStored.get()) {
        zebTypes::tPointer<zebCore::cObject> value(mStored->getPropertyValue(property));
        if (value)
            mBound->setPropertyValue(property, value.get());
    }
}

cPreferenceUpdater::cPreferenceUpdater(cPreferences* store)
    : mStore(store)
    , mBindings(new zebCore::cArrayList<cPreferenceUpdaterInner*>(0))
{
}

cPreferenceUpdater::~cPreferenceUpdater()
{
    mBindings = nullptr;
}

void cPreferenceUpdater::bind(zebCore::cObject* object, const zebCore::cString& name)
{
    if (object == nullptr || !mStore || name.isEmpty())
        return;
    zebCore::cObject* stored = mStore->getObject(name);
    if (stored == nullptr) {
        stored = object->getClass()->createInstance();
        if (stored == nullptr)
            return;
        copyProperties(object, stored);
        mStore->setObject(name, stored);
        mStore->save();
    }
    mBindings->add(new cPreferenceUpdaterInner(this, stored, object));
}

void cPreferenceUpdater::save()
{
    if (mStore)
        mStore->save();
}

void cPreferenceUpdater::copyProperties(zebCore::cObject* source, zebCore::cObject* target)
{
    if (source == nullptr || target == nullptr)
        return;
    std::unique_ptr<zebCore::cRawArray<const zebCore::cProperty*>> properties(source->getClass()->getProperties());
    for (int i = 0; properties && i < properties->getCount(); ++i) {
        const zebCore::cProperty* property = properties->get(i);
        zebTypes::tPointer<zebCore::cObject> value(source->getPropertyValue(property));
        if (value)
            target->setPropertyValue(property, value.get());
    }
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cPreferenceUpdater, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebUtilities::cPreferenceUpdater::cPreferenceUpdaterInner, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener)
