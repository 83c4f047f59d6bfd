/*
 * Keeps one process-wide set of flags behind a function-local holder and answers questions about
 * single flags from it. createDefaults builds a filled set but does not install it; setInstance
 * does that, and from then on getInstance and isOn see it. The null checks sit in getFeature and
 * isOn, so asking for a flag early or for one without an entry gives null or false instead of a
 * crash.
 */
#include "Pelorin/Shell/cFeatures.h"

namespace Pelorin {

namespace {

// The holder is created on the first call, so it does not depend on the order in which static
// objects of different source files are set up. It is returned by reference because setInstance
// assigns through it.
zebTypes::tPointer<cFeatures>& featuresInstance()
{
    static zebTypes::tPointer<cFeatures> instance;
    return instance;
}

} // namespace

cFeatures::cFeatures()
    : mMap(new tMap(100))
{
}

cFeatures::~cFeatures() = default;

void cFeatures::setFeature(const cFeatureType* type, zebCore::cObject* value)
{
    // The map's put replaces an entry of the same type and moves it to the end.
    mMap->put(type, value);
}

zebCore::cBoolean* cFeatures::getFeature(const cFeatureType* type) const
{
    if (type == nullptr)
        return nullptr;
    return dynamic_cast<zebCore::cBoolean*>(mMap->get(type));
}

cFeatures* cFeatures::getInstance()
{
    return featuresInstance().get();
}

bool cFeatures::setInstance(cFeatures* features)
{
    featuresInstance() = features;
    return true;
}

bool cFeatures::isOn(const cFeatureType* type)
{
    const cFeatures* features = getInstance();
    const zebCore::cBoolean* flag = features != nullptr ? features->getFeature(type) : nullptr;
    return flag != nullptr && flag->get();
}

cFeatures* cFeatures::createDefaults()
{
    auto* features = new cFeatures();
    const std::pair<const cFeatureType*, bool> defaults[] = {
        {cFeatureType::LESSON_DEVELOPMENT.get(), false},
        {cFeatureType::ADVANCED_LESSON_DEVELOPMENT.get(), true},
        {cFeatureType::LESSON_MANAGEMENT.get(), true},
        {cFeatureType::EXPORT_IMAGES.get(), true},
        {cFeatureType::STEREO.get(), false},
        {cFeatureType::STATE_SHARING.get(), true},
        {cFeatureType::SHOW_PARENTS_IN_INDEX.get(), true},
        {cFeatureType::SAVE_OLD_LESSON_VERSIONS.get(), false},
        {cFeatureType::COMPRESSED_LESSON_SCRIPTS.get(), true},
        {cFeatureType::SHOW_LESSON_STATE_ERROR.get(), true},
        {cFeatureType::PRONUNCIATIONS.get(), true},
        {cFeatureType::FORCE_UPDATE_CHECK.get(), false},
        {cFeatureType::DISABLE_2D_FALLBACK.get(), false},
        {cFeatureType::MODELS.get(), true},
        {cFeatureType::DISABLE_HIDE_TEXT.get(), false},
        {cFeatureType::DEBUG_OPTIONS.get(), false},
        {cFeatureType::VIEWS_IN_TOOLBAR.get(), false},
        {cFeatureType::TABLE_GESTURES.get(), false},
        {cFeatureType::TABLE_LAYOUT.get(), false},
        {cFeatureType::VARMEL.get(), false},
        {cFeatureType::FULLSCREEN.get(), false},
    };
    // Each entry gets a boolean object of its own, so setting one flag later changes no other.
    // LESSON_DEVELOPMENT, for example, enters the map as false from the table and leaves this
    // method as true.
    for (const auto& [type, value] : defaults)
        features->setFeature(type, new zebCore::cBoolean(value));
    // Lesson development is on in this edition: switched through its setter, as a change.
    features->getFeature(cFeatureType::LESSON_DEVELOPMENT)->set(true);
    return features;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cFeatures, ZEB_FACTORY(Pelorin::cFeatures), zebCore::cObject)
