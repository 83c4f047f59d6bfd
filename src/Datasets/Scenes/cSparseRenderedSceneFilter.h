#pragma once

#include "Core/Values/cNumber.h"
#include "Datasets/Scenes/cRenderedSceneFilter.h"

namespace zebImaging {

// Keeps the angles on a grid of degrees: every interval-th degree from the start (defaults 0
// and 5). An interval below 1 (which would step for ever) counts as the default 5. The new
// scene shares the source's version, render parameters and angle objects.
class cSparseRenderedSceneFilter : public cRenderedSceneFilter
{
public:
    ZEB_DECLARE_CLASS(cSparseRenderedSceneFilter)
    static const zebCore::cProperty* START_PROPERTY;
    static const zebCore::cProperty* INTERVAL_PROPERTY;

    static constexpr int DEFAULT_START = 0;
    static constexpr int DEFAULT_INTERVAL = 5;

    cSparseRenderedSceneFilter();
    ~cSparseRenderedSceneFilter() override;

    zebCore::cNumber<int>* getStart() const { return mStart.get(); }
    bool setStart(zebCore::cNumber<int>* start);
    zebCore::cNumber<int>* getInterval() const { return mInterval.get(); }
    bool setInterval(zebCore::cNumber<int>* interval);

    cRenderedScene* filter(cRenderedScene* scene) override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mStart;
    zebTypes::tPointer<zebCore::cNumber<int>> mInterval;
};

} // namespace zebImaging
