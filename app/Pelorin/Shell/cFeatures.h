#pragma once

#include "Core/Collections/cArrayListMap.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Pelorin/Shell/cFeatureType.h"

namespace Pelorin {

// The feature flags: one process-wide map from feature type to a boolean, built with its
// defaults by the application's run method and read everywhere after that without a null
// test (every flag that code reads has a default entry). Readers get the stored boolean
// object itself, so whoever keeps it sees later changes. Written on the main thread before
// the start-up thread begins; afterwards only read. The map's lists lock each access.
class cFeatures : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cFeatures)

    using tMap = zebCore::cArrayListMap<const cFeatureType*, zebCore::cObject*>;

    // An empty map.
    cFeatures();
    ~cFeatures() override;

    // Replaces the type's entry; the pair goes to the end of the entry order.
    void setFeature(const cFeatureType* type, zebCore::cObject* value);
    // The stored boolean; null for a null type, a type without entry or a value of another
    // class.
    zebCore::cBoolean* getFeature(const cFeatureType* type) const;
    tMap* getMap() const { return mMap.get(); }

    // The process-wide flags, null before setInstance.
    static cFeatures* getInstance();
    // Always true; null clears the process-wide flags.
    static bool setInstance(cFeatures* features);
    // New flags holding the defaults: every type but UPDATE_CHECK has an entry.
    static cFeatures* createDefaults();
    // The value of the process-wide flag; false without flags or without an entry.
    static bool isOn(const cFeatureType* type);

private:
    cFeatures(const cFeatures&) = delete;
    cFeatures& operator=(const cFeatures&) = delete;

    zebTypes::tPointer<tMap> mMap;
};

} // namespace Pelorin
