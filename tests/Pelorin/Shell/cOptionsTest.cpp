// The options: the keys, the defaults with their classes and values, the typed getters'
// null answers, replacing and copying, and the one default that follows a feature flag.

#include <gtest/gtest.h>

#include <string>

#include "Core/Objects/tPointer.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cOptions.h"

using Pelorin::cFeatures;
using Pelorin::cFeatureType;
using Pelorin::cOptions;
using Pelorin::cOptionType;
using zebTypes::tPointer;

namespace optionsTest {

// The options test's own process-wide feature flags, given back at the end.
class OptionsTest : public ::testing::Test
{
protected:
    // The flags are shared by the whole process; without this, flags set by one test would still
    // decide the defaults that the next one creates.
    void TearDown() override { cFeatures::setInstance(nullptr); }
};

} // namespace optionsTest

using optionsTest::OptionsTest;

TEST_F(OptionsTest, ThirtyFourKeysInOrderKeepTheirDisplayNames)
{
    // Fatal, because the reads at fixed positions below go up to 33, the last index of 34 keys.
    ASSERT_EQ(cOptionType::getValues()->getCount(), 34);
    // Two positions are pinned, one inside the list and its last one, so a key put in before
    // either of them shifts it and fails here.
    EXPECT_EQ(cOptionType::getValues()->get(15), cOptionType::GL_GRAPHICS_CAPABILITIES.get());
    EXPECT_EQ(cOptionType::getValues()->get(33), cOptionType::RIGHT_STEREO_VIEW_ENABLED.get());
    EXPECT_EQ(cOptionType::RIGHT_STEREO_VIEW_ENABLED->toString().toStdString(), "right stereo voew enabled");
    EXPECT_EQ(cOptionType::ZEB_CLASS->getField(zebCore::cStringBase("WEB_SERVICES_DOMAIN"))->getObject(),
              cOptionType::WEB_SERVICES_DOMAIN.get());
}

TEST_F(OptionsTest, TheDefaultsHoldThirtyTwoFreshValuesOfTheirClasses)
{
    tPointer<cOptions> options(cOptions::createDefaults());
    // Two of the 34 keys have no default, the two OpenGL capabilities checked at the end of this
    // test, which leaves 32. The checks below add up to the same number: 22 booleans, a font, two
    // colours, three numbers, an integer, two points and an address.
    EXPECT_EQ(options->getMap()->size(), 32);
    struct sBooleanCase
    {
        const cOptionType* type;
        bool value;
    };
    // A new boolean default needs a row here as well as a higher count above; the count alone
    // would not show a wrong value.
    const sBooleanCase booleans[] = {
        {cOptionType::IDENTIFICATION_TEXT_ENABLED, true},   {cOptionType::LESSON_DEVELOPMENT_ENABLED, false},
        {cOptionType::IS_LESSON_INSTALLING, false},         {cOptionType::LEFT_STRUCTURES_ENABLED, true},
        {cOptionType::RIGHT_STRUCTURES_ENABLED, true},      {cOptionType::UNILATERAL_STRUCTURES_ENABLED, true},
        {cOptionType::LESSON_VIEW_SWITCHING_ENABLED, true}, {cOptionType::CONTINUOUS_CROSS_SECTION_LOADING_ENABLED, false},
        {cOptionType::STEREO_ENABLED, false},               {cOptionType::STEREO_SUPPORTED, false},
        {cOptionType::FULLSCREEN_ENABLED, false},           {cOptionType::FIRST_TIME_USER, true},
        {cOptionType::GL_GRAPHICS_SUPPORTED, false},        {cOptionType::GL_GRAPHICS_ENABLED, false},
        {cOptionType::CROSS_SECTION_SCALE_IS_ADJUSTING, false}, {cOptionType::CROSS_SECTION_LOCATION_IS_ADJUSTING, false},
        {cOptionType::CROSS_SECTION_NUMBER_ALWAYS_VISIBLE_ENABLED, false},
        {cOptionType::SURFACE_OPACITY_OVERRIDE_ENABLED, false}, {cOptionType::DEFAULT_PLANES_HIDDEN, true},
        {cOptionType::TOGGLE_DEPTH_PEEL_LAYER_DISPLAY_ENABLED, false},
        {cOptionType::DEPTH_PEEL_LAYER_DISPLAY_ENABLED, false}, {cOptionType::RIGHT_STEREO_VIEW_ENABLED, false},
    };
    for (const auto& c : booleans) {
        // The getter gives null for a missing value and for one of another class, so this must
        // pass before the value is read; the key's text is added to tell which row failed.
        ASSERT_NE(options->getBooleanOption(c.type), nullptr) << c.type->toString().toStdString();
        EXPECT_EQ(options->getBooleanOption(c.type)->get(), c.value) << c.type->toString().toStdString();
    }
    // No two keys share a value object.
    EXPECT_NE(options->getBooleanOption(cOptionType::STEREO_ENABLED),
              options->getBooleanOption(cOptionType::STEREO_SUPPORTED));

    zebUI::cFont* font = options->getFontOption(cOptionType::IDENTIFICATION_TEXT_FONT);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getSize()->get(), 14);
    EXPECT_TRUE(font->getFace()->isEmpty());
    EXPECT_FALSE(font->getBold()->get());
    // The value exists but is a font, so the boolean getter answers null instead of converting it.
    EXPECT_EQ(options->getBooleanOption(cOptionType::IDENTIFICATION_TEXT_FONT), nullptr);

    const zebMath::cColor4<float>* background = options->getColorOption(cOptionType::TEXT_BACKGROUND_COLOR);
    const zebMath::cColor4<float>* border = options->getColorOption(cOptionType::TEXT_BACKGROUND_BORDER_COLOR);
    // Both colours are read right after this, so a missing one has to end the test here.
    ASSERT_TRUE(background != nullptr && border != nullptr);
    // The components are compared with a small tolerance, as 0.4 and 0.8 have no exact float form.
    // A few are sampled, not the whole colour.
    EXPECT_FLOAT_EQ(background->x, 0.4f);
    EXPECT_FLOAT_EQ(background->w, 0.8f);
    EXPECT_FLOAT_EQ(border->z, 0.1f);

    struct sNumberCase
    {
        const cOptionType* type;
        float value;
    };
    // The default scale has to lie between its limits: 0.2 is below 1.0, and 1.0 is below 4.0.
    for (const auto& c : {sNumberCase{cOptionType::CROSS_SECTION_SCALE, 1.0f},
                          sNumberCase{cOptionType::CROSS_SECTION_MIN_SCALE, 0.2f},
                          sNumberCase{cOptionType::CROSS_SECTION_MAX_SCALE, 4.0f}}) {
        ASSERT_NE(options->getNumberOption(c.type), nullptr);
        EXPECT_FLOAT_EQ(options->getNumberOption(c.type)->get(), c.value);
    }
    ASSERT_NE(options->getIntegerOption(cOptionType::SELECTED_CROSS_SECTION_INDEX), nullptr);
    EXPECT_EQ(options->getIntegerOption(cOptionType::SELECTED_CROSS_SECTION_INDEX)->get(), 0);
    // An integer option is not a number option: the getter for numbers answers null here, so code
    // that reads this index has to use getIntegerOption.
    EXPECT_EQ(options->getNumberOption(cOptionType::SELECTED_CROSS_SECTION_INDEX), nullptr);
    ASSERT_NE(options->getPoint3Option(cOptionType::CROSS_SECTION_LOCATION), nullptr);
    EXPECT_EQ(options->getPoint3Option(cOptionType::CROSS_SECTION_LOCATION)->z, 0);
    ASSERT_NE(options->getPoint2Option(cOptionType::AXIAL_CROSS_SECTION_LOCATION), nullptr);

    const zebIO::cURI* domain = options->getURIOption(cOptionType::WEB_SERVICES_DOMAIN);
    ASSERT_NE(domain, nullptr);
    // The host itself is left open and must just not be empty, so changing the default server does
    // not break the test; the path is fixed to the root.
    EXPECT_FALSE(domain->getHost().isEmpty());
    EXPECT_EQ(domain->getRawPath().toStdString(), "/");

    // No capabilities until the OpenGL probe has run.
    EXPECT_EQ(options->getOption(cOptionType::GL_GRAPHICS_CAPABILITIES), nullptr);
    EXPECT_EQ(options->getGLCapabilitiesOption(cOptionType::GL_CORE_GRAPHICS_CAPABILITIES), nullptr);
}

TEST_F(OptionsTest, GraphicsAreEnabledByDefaultOnlyWhenTheTwoDimensionalFallbackIsOff)
{
    tPointer<cFeatures> features(cFeatures::createDefaults());
    // The flags have to be in place before createDefaults runs, because it reads them from the
    // process-wide instance while it builds the options.
    cFeatures::setInstance(features);
    // Both states are tried: with the flag false the graphics option starts as false, with the
    // flag true it starts as true.
    for (const bool disabled : {false, true}) {
        // The same flags object serves both rounds and is turned round at the end of a round, so
        // the flag is set afresh before the options are made.
        features->getFeature(cFeatureType::DISABLE_2D_FALLBACK)->set(disabled);
        tPointer<cOptions> options(cOptions::createDefaults());
        EXPECT_EQ(options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED)->get(), disabled);
        // Taken once: the option does not follow the flag afterwards.
        features->getFeature(cFeatureType::DISABLE_2D_FALLBACK)->set(!disabled);
        EXPECT_EQ(options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED)->get(), disabled);
    }
}

TEST_F(OptionsTest, ReplacingAKeepsTheCountAndTheGettersAnswerNullForWhatTheyCannotGive)
{
    tPointer<cOptions> options(cOptions::createDefaults());
    // A null key is a permitted question and gets a null answer, from the plain getter and from a
    // typed one.
    EXPECT_EQ(options->getOption(nullptr), nullptr);
    EXPECT_EQ(options->getBooleanOption(nullptr), nullptr);
    // The key has a value, but a boolean one, so asking for an address gives null just as a
    // missing value would.
    EXPECT_EQ(options->getURIOption(cOptionType::FIRST_TIME_USER), nullptr);

    tPointer<zebGraphics::cGLCapabilities> probed(new zebGraphics::cGLCapabilities());
    // This key had no default, so setting it adds an entry and the count goes from 32 to 33. The
    // getter gives back the very object that was set, not a copy.
    options->setOption(cOptionType::GL_GRAPHICS_CAPABILITIES, probed);
    EXPECT_EQ(options->getGLCapabilitiesOption(cOptionType::GL_GRAPHICS_CAPABILITIES), probed.get());
    EXPECT_EQ(options->getMap()->size(), 33);

    // Kept just to compare addresses later; the options drop this object when it is replaced, so
    // it must not be read after that.
    zebCore::cBoolean* before = options->getBooleanOption(cOptionType::FIRST_TIME_USER);
    // The new value is made while the old one is still held, so the two cannot share an address
    // and the comparison below means something.
    tPointer<zebCore::cBoolean> replacement(new zebCore::cBoolean(false));
    options->setOption(cOptionType::FIRST_TIME_USER, replacement);
    EXPECT_EQ(options->getOption(cOptionType::FIRST_TIME_USER), replacement.get());
    EXPECT_NE(options->getOption(cOptionType::FIRST_TIME_USER), before);
    // The key was there already, so its value is exchanged and the count stays at 33.
    EXPECT_EQ(options->getMap()->size(), 33);
}

TEST_F(OptionsTest, ACopySharesTheValueObjectsInTheSameOrder)
{
    tPointer<cOptions> options(cOptions::createDefaults());
    // The copy takes over the pointers, not the values behind them: a font changed in place
    // through one set of options is changed in the other as well.
    tPointer<cOptions> copy(new cOptions(*options));
    EXPECT_EQ(copy->getMap()->size(), 32);
    EXPECT_EQ(copy->getFontOption(cOptionType::IDENTIFICATION_TEXT_FONT),
              options->getFontOption(cOptionType::IDENTIFICATION_TEXT_FONT));
    // Index 31 is the last of the 32 entries; with equal counts, the same key there stands for the
    // same order.
    EXPECT_EQ(copy->getMap()->keySet()->getAt(31), options->getMap()->keySet()->getAt(31));
}

TEST_F(OptionsTest, TheProcessWideOptionsCanBeGivenAndTakenAway)
{
    tPointer<cOptions> options(cOptions::createDefaults());
    // Setting and taking away both report true, so the result alone does not tell which of them
    // happened; getInstance does.
    EXPECT_TRUE(cOptions::setInstance(options));
    EXPECT_EQ(cOptions::getInstance(), options.get());
    // Besides being checked, this keeps the options of this test from being found by whatever runs
    // after it in the same process.
    EXPECT_TRUE(cOptions::setInstance(nullptr));
    EXPECT_EQ(cOptions::getInstance(), nullptr);
}
