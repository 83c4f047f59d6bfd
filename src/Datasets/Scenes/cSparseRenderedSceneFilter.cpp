/*
 * Thins out a scene by copying into a new one the angles that lie on a grid of degrees, in their
 * original order. Start and interval are number objects read on each call of filter, so changing
 * one affects later results but not scenes already returned. The source scene itself is not
 * changed.
 */
#include "Datasets/Scenes/cSparseRenderedSceneFilter.h"

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionBase.h"

namespace zebImaging {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

cSparseRenderedSceneFilter::cSparseRenderedSceneFilter() = default;

cSparseRenderedSceneFilter::~cSparseRenderedSceneFilter() = default;

bool cSparseRenderedSceneFilter::setStart(zebCore::cNumber<int>* start)
{
    return tSetter::setObjectProperty(this, START_PROPERTY, mStart, start);
}

bool cSparseRenderedSceneFilter::setInterval(zebCore::cNumber<int>* interval)
{
    return tSetter::setObjectProperty(this, INTERVAL_PROPERTY, mInterval, interval);
}

cRenderedScene* cSparseRenderedSceneFilter::filter(cRenderedScene* scene)
{
    if (scene == nullptr)
        return nullptr;
    // In 64 bits the subtraction below cannot overflow, even for a start near the lowest int. An
    // unset start or interval gives the default.
    const long long start = mStart ? mStart->get() : DEFAULT_START;
    const long long interval = mInterval && mInterval->get() >= 1 ? mInterval->get() : DEFAULT_INTERVAL;
    auto* filtered = new cRenderedScene();
    // setVersion and setRenderParameters refuse null, so what the source lacks stays unset in the
    // new scene.
    filtered->setVersion(scene->getVersion());
    filtered->setRenderParameters(scene->getRenderParameters());
    auto* angles = new zebCore::cArrayList<cRenderedAngle*>(0);
    for (auto it = scene->getRenderedAngles()->begin(); it.isValid(); it.next()) {
        cRenderedAngle* angle = it.current();
        if (angle == nullptr)
            continue;
        // On the grid: not below the start and a whole number of intervals past it (the
        // stepping from start - interval upwards, worked out at once).
        const long long a = angle->getAngle()->get();
        // With start 10 and interval 5, angle 20 is kept (10 % 5 = 0) and 22 dropped (12 % 5 = 2).
        // Angle 5 also leaves no remainder, so only the first test drops it. The grid does not
        // wrap at 360: start 350 with interval 20 leaves out angle 10.
        if (a >= start && (a - start) % interval == 0)
            angles->add(angle);
    }
    filtered->setRenderedAngles(angles);
    return filtered;
}

zebCore::cObject* cSparseRenderedSceneFilter::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == START_PROPERTY)
        return mStart.get();
    if (property != nullptr && property == INTERVAL_PROPERTY)
        return mInterval.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cSparseRenderedSceneFilter::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // Goes through the setter, so setting by property and by method act alike.
    if (property != nullptr && property == START_PROPERTY)
        return setStart(castElement<zebCore::cNumber<int>*>(value));
    if (property != nullptr && property == INTERVAL_PROPERTY)
        return setInterval(castElement<zebCore::cNumber<int>*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cSparseRenderedSceneFilter, ZEB_FACTORY(zebImaging::cSparseRenderedSceneFilter),
                 zebImaging::cRenderedSceneFilter)
ZEB_DEFINE_PROPERTY(zebImaging::cSparseRenderedSceneFilter, START_PROPERTY, "start", zebCore::cNumber<int>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cSparseRenderedSceneFilter, INTERVAL_PROPERTY, "interval", zebCore::cNumber<int>,
                    nullptr, nullptr)
