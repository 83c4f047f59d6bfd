/*
 * Keeps the program's settings as value objects in a map keyed by option, and makes one such map
 * reachable process-wide. Start-up calls createDefaults, installs the result with setInstance, and
 * only then parses the launch options, which look it up through getInstance. The typed getters go
 * through getOption and a dynamic_cast, so an entry must be stored in exactly the class its
 * readers ask for. Settings are normally changed inside the stored object, not by storing a new
 * one.
 */
#include "Pelorin/Shell/cOptions.h"

#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cInfo.h"

namespace Pelorin {

namespace {

// A function-local static is built on the first call, so the holder is ready even for code that
// runs during static initialization. It is returned by reference so that setInstance can assign
// through it.
zebTypes::tPointer<cOptions>& optionsInstance()
{
    static zebTypes::tPointer<cOptions> instance;
    return instance;
}

} // namespace

// The map exists from construction on, so no method here checks mMap for null. The getters return
// null until options are set; the defaults come only from createDefaults.
cOptions::cOptions()
    : mMap(new tMap(100))
{
}

// The copy has a map of its own, so a later setOption on one object leaves the other's entries as
// they were.
cOptions::cOptions(const cOptions& other)
    : cObjectBase()
    , cObject(other)
    , mMap(new tMap(100))
{
    mMap->putAll(other.mMap.get());
}

cOptions::~cOptions() = default;

// Code that fetched the key's earlier value object still points at that one and does not follow
// the replacement.
void cOptions::setOption(const cOptionType* type, zebCore::cObject* value)
{
    // The map's put replaces an entry of the same key and moves it to the end.
    mMap->put(type, value);
}

zebCore::cObject* cOptions::getOption(const cOptionType* type) const
{
    if (type == nullptr)
        return nullptr;
    return mMap->get(type);
}

zebCore::cBoolean* cOptions::getBooleanOption(const cOptionType* type) const
{
    return getOptionAs<zebCore::cBoolean>(type);
}

// The number type must match exactly: SELECTED_CROSS_SECTION_INDEX is stored as a cNumber<int>, so
// asking for it here gives null instead of a converted 0.0.
zebCore::cNumber<float>* cOptions::getNumberOption(const cOptionType* type) const
{
    return getOptionAs<zebCore::cNumber<float>>(type);
}

zebCore::cNumber<int>* cOptions::getIntegerOption(const cOptionType* type) const
{
    return getOptionAs<zebCore::cNumber<int>>(type);
}

zebUI::cFont* cOptions::getFontOption(const cOptionType* type) const
{
    return getOptionAs<zebUI::cFont>(type);
}

zebMath::cColor4<float>* cOptions::getColorOption(const cOptionType* type) const
{
    return getOptionAs<zebMath::cColor4<float>>(type);
}

zebMath::cPoint2<float>* cOptions::getPoint2Option(const cOptionType* type) const
{
    return getOptionAs<zebMath::cPoint2<float>>(type);
}

zebMath::cPoint3<int>* cOptions::getPoint3Option(const cOptionType* type) const
{
    return getOptionAs<zebMath::cPoint3<int>>(type);
}

zebIO::cURI* cOptions::getURIOption(const cOptionType* type) const
{
    return getOptionAs<zebIO::cURI>(type);
}

zebGraphics::cGLCapabilities* cOptions::getGLCapabilitiesOption(const cOptionType* type) const
{
    return getOptionAs<zebGraphics::cGLCapabilities>(type);
}

cOptions* cOptions::getInstance()
{
    return optionsInstance().get();
}

bool cOptions::setInstance(cOptions* options)
{
    optionsInstance() = options;
    return true;
}

cOptions* cOptions::createDefaults()
{
    using zebCore::cBoolean;
    auto* options = new cOptions();
    options->setOption(cOptionType::IDENTIFICATION_TEXT_ENABLED, new cBoolean(true));
    options->setOption(cOptionType::IDENTIFICATION_TEXT_FONT, new zebUI::cFont());
    options->setOption(cOptionType::TEXT_BACKGROUND_COLOR, new zebMath::cColor4<float>(0.4f, 0.4f, 0.4f, 0.8f));
    options->setOption(cOptionType::TEXT_BACKGROUND_BORDER_COLOR,
                       new zebMath::cColor4<float>(0.1f, 0.1f, 0.1f, 0.8f));
    // Changes the stored font in place. The font must have been set before this line, since the
    // getter's result is used without a null check.
    options->getFontOption(cOptionType::IDENTIFICATION_TEXT_FONT)->getSize()->set(14);
    options->setOption(cOptionType::LESSON_DEVELOPMENT_ENABLED, new cBoolean(false));
    options->setOption(cOptionType::IS_LESSON_INSTALLING, new cBoolean(false));
    options->setOption(cOptionType::LEFT_STRUCTURES_ENABLED, new cBoolean(true));
    options->setOption(cOptionType::RIGHT_STRUCTURES_ENABLED, new cBoolean(true));
    options->setOption(cOptionType::UNILATERAL_STRUCTURES_ENABLED, new cBoolean(true));
    options->setOption(cOptionType::LESSON_VIEW_SWITCHING_ENABLED, new cBoolean(true));
    options->setOption(cOptionType::CONTINUOUS_CROSS_SECTION_LOADING_ENABLED, new cBoolean(false));
    options->setOption(cOptionType::STEREO_ENABLED, new cBoolean(false));
    options->setOption(cOptionType::STEREO_SUPPORTED, new cBoolean(false));
    options->setOption(cOptionType::FULLSCREEN_ENABLED, new cBoolean(false));
    options->setOption(cOptionType::FIRST_TIME_USER, new cBoolean(true));
    options->setOption(cOptionType::GL_GRAPHICS_SUPPORTED, new cBoolean(false));
    // The feature flags must be installed before this runs; without them GL_GRAPHICS_ENABLED
    // starts false.
    const cFeatures* features = cFeatures::getInstance();
    const cBoolean* noFallback = features != nullptr ? features->getFeature(cFeatureType::DISABLE_2D_FALLBACK) : nullptr;
    // Copies the flag's value into a new object: a flag that is true now gives true, and switching
    // it later does not change this option.
    options->setOption(cOptionType::GL_GRAPHICS_ENABLED, new cBoolean(noFallback != nullptr && noFallback->get()));
    options->setOption(cOptionType::CROSS_SECTION_SCALE, new zebCore::cNumber<float>(1.0f));
    options->setOption(cOptionType::CROSS_SECTION_MIN_SCALE, new zebCore::cNumber<float>(0.2f));
    options->setOption(cOptionType::CROSS_SECTION_MAX_SCALE, new zebCore::cNumber<float>(4.0f));
    options->setOption(cOptionType::CROSS_SECTION_SCALE_IS_ADJUSTING, new cBoolean(false));
    options->setOption(cOptionType::CROSS_SECTION_LOCATION, new zebMath::cPoint3<int>(0, 0, 0));
    options->setOption(cOptionType::CROSS_SECTION_LOCATION_IS_ADJUSTING, new cBoolean(false));
    options->setOption(cOptionType::AXIAL_CROSS_SECTION_LOCATION, new zebMath::cPoint2<float>(0.0f, 0.0f));
    options->setOption(cOptionType::SELECTED_CROSS_SECTION_INDEX, new zebCore::cNumber<int>(0));
    options->setOption(cOptionType::CROSS_SECTION_NUMBER_ALWAYS_VISIBLE_ENABLED, new cBoolean(false));
    options->setOption(cOptionType::SURFACE_OPACITY_OVERRIDE_ENABLED, new cBoolean(false));
    // Must be a cURI, because the "domain" launch argument overwrites it in place through
    // getURIOption.
    options->setOption(cOptionType::WEB_SERVICES_DOMAIN, cInfo::getWebSite());
    options->setOption(cOptionType::DEFAULT_PLANES_HIDDEN, new cBoolean(true));
    options->setOption(cOptionType::TOGGLE_DEPTH_PEEL_LAYER_DISPLAY_ENABLED, new cBoolean(false));
    options->setOption(cOptionType::DEPTH_PEEL_LAYER_DISPLAY_ENABLED, new cBoolean(false));
    options->setOption(cOptionType::RIGHT_STEREO_VIEW_ENABLED, new cBoolean(false));
    // Not yet the process-wide options: the caller keeps the result and passes it to setInstance.
    return options;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cOptions, ZEB_FACTORY(Pelorin::cOptions), zebCore::cObject)
