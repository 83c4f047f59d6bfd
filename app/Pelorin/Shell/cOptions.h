#pragma once

#include "Core/Collections/cArrayListMap.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Graphics/Rendering/cGLCapabilities.h"
#include "IO/Locations/cURI.h"
#include "Math/Tuples/cColor.h"
#include "Math/Tuples/cPoint.h"
#include "Pelorin/Shell/cOptionType.h"
#include "UI/Controls/cFont.h"

namespace Pelorin {

// The application's options: one process-wide map from option key to a value object (a boxed
// observable value, a colour, a font, a point, a URI or an OpenGL capabilities record).
// Consumers fetch a key's value object once and hold, observe, bind or change it in place; a
// key's value object is replaced only during start-up. Adds no lock: each list of the map
// locks itself for every single operation.
class cOptions : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cOptions)

    using tMap = zebCore::cArrayListMap<const cOptionType*, zebCore::cObject*>;

    // An empty map.
    cOptions();
    // The other's entries, in its order.
    cOptions(const cOptions& other);
    ~cOptions() override;

    // Replaces the key's entry (the pair goes to the end).
    void setOption(const cOptionType* type, zebCore::cObject* value);
    // The key's value object; null for a null key or a key without entry.
    zebCore::cObject* getOption(const cOptionType* type) const;

    // getOption cast to the class asked for: null also for a value of another class.
    zebCore::cBoolean* getBooleanOption(const cOptionType* type) const;
    zebCore::cNumber<float>* getNumberOption(const cOptionType* type) const;
    zebCore::cNumber<int>* getIntegerOption(const cOptionType* type) const;
    zebUI::cFont* getFontOption(const cOptionType* type) const;
    zebMath::cColor4<float>* getColorOption(const cOptionType* type) const;
    zebMath::cPoint2<float>* getPoint2Option(const cOptionType* type) const;
    zebMath::cPoint3<int>* getPoint3Option(const cOptionType* type) const;
    zebIO::cURI* getURIOption(const cOptionType* type) const;
    zebGraphics::cGLCapabilities* getGLCapabilitiesOption(const cOptionType* type) const;

    tMap* getMap() const { return mMap.get(); }

    // The process-wide options, null before setInstance.
    static cOptions* getInstance();
    // Always true; null clears the process-wide options.
    static bool setInstance(cOptions* options);
    // New options holding the defaults, each a fresh object. GL_GRAPHICS_ENABLED takes the
    // current value of the feature flag DISABLE_2D_FALLBACK (false without feature flags); the
    // two capabilities keys have no entry until the OpenGL probe has run.
    static cOptions* createDefaults();

private:
    cOptions& operator=(const cOptions&) = delete;

    template <class T>
    T* getOptionAs(const cOptionType* type) const
    {
        return dynamic_cast<T*>(getOption(type));
    }

    zebTypes::tPointer<tMap> mMap;
};

} // namespace Pelorin
