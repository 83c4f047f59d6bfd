// The feature flags: the constants, the defaults and their order, replacing an entry, the
// readers' null answers and the process-wide object.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Pelorin/Shell/cFeatures.h"

using Pelorin::cFeatures;
using Pelorin::cFeatureType;
using zebTypes::tPointer;

namespace featuresTest {

// Gives the key texts in the order the key set lists them, so one vector comparison checks which
// entries exist and how they are ordered.
std::vector<std::string> names(const cFeatures* features)
{
    std::vector<std::string> out;
    const auto* keys = features->getMap()->keySet();
    for (int i = 0; i < keys->size(); ++i)
        out.push_back(keys->getAt(i)->toString().toStdString());
    return out;
}

} // namespace featuresTest

TEST(FeaturesTest, TheConstantsAreListedInOrderAndFoundByTheirConstantNames)
{
    // Asserted and not merely expected, because the reads at 13 and 21 below rely on the list
    // being this long; 21 is the last index of 22.
    ASSERT_EQ(cFeatureType::getValues()->getCount(), 22);
    EXPECT_EQ(cFeatureType::getValues()->get(0), cFeatureType::LESSON_DEVELOPMENT.get());
    EXPECT_EQ(cFeatureType::getValues()->get(13), cFeatureType::UPDATE_CHECK.get());
    EXPECT_EQ(cFeatureType::getValues()->get(21), cFeatureType::FULLSCREEN.get());
    // The lookup goes by the identifier DEBUG_OPTIONS, not by the constant's text "DebugOptions",
    // and must lead to the very same object, as the addresses are compared.
    EXPECT_EQ(cFeatureType::ZEB_CLASS->getField(zebCore::cStringBase("DEBUG_OPTIONS"))->getObject(),
              cFeatureType::DEBUG_OPTIONS.get());
    EXPECT_EQ(cFeatureType::SHOW_PARENTS_IN_INDEX->toString().toStdString(), "show parents in index");
    EXPECT_EQ(cFeatureType::DISABLE_2D_FALLBACK->toString().toStdString(), "Disable2DFallback");
}

TEST(FeaturesTest, TheDefaultsHoldTwentyOneFlagsInTheirOrderAndNoUpdateCheck)
{
    tPointer<cFeatures> features(cFeatures::createDefaults());
    // The order counts here as well as the content. With 21 keys listed and a value found below
    // for each of the 21 other constants, UPDATE_CHECK has no entry at all, which its null answer
    // alone would not prove.
    EXPECT_EQ(featuresTest::names(features),
              (std::vector<std::string>{"LessonDevelopment", "AdvancedLessonDevelopment", "LessonManagement", "ExportImages", "Stereo",
                                        "StateSharing", "show parents in index", "save old lesson versions",
                                        "compressed lesson scripts", "show lesson state error", "pronunciations",
                                        "ForceUpdateCheck", "Disable2DFallback", "Models", "DisableHideText",
                                        "DebugOptions", "ViewsInToolbar", "TableGestures", "TableLayout", "Varmel",
                                        "Fullscreen"}));
    // The ten flags that start as true; the loop expects false for the remaining eleven of the 21,
    // so a changed default has to be changed here too.
    const std::vector<const cFeatureType*> on = {
        cFeatureType::LESSON_DEVELOPMENT,   cFeatureType::ADVANCED_LESSON_DEVELOPMENT,
        cFeatureType::LESSON_MANAGEMENT,    cFeatureType::EXPORT_IMAGES,
        cFeatureType::STATE_SHARING,        cFeatureType::SHOW_PARENTS_IN_INDEX,
        cFeatureType::COMPRESSED_LESSON_SCRIPTS, cFeatureType::SHOW_LESSON_STATE_ERROR,
        cFeatureType::PRONUNCIATIONS,       cFeatureType::MODELS,
    };
    for (int i = 0; i < cFeatureType::getValues()->getCount(); ++i) {
        const cFeatureType* type = cFeatureType::getValues()->get(i);
        if (type == cFeatureType::UPDATE_CHECK.get())
            continue;
        // Stops the test on a missing entry, since the value is read through this pointer two
        // lines on.
        ASSERT_NE(features->getFeature(type), nullptr) << type->toString().toStdString();
        const bool expected = std::find(on.begin(), on.end(), type) != on.end();
        EXPECT_EQ(features->getFeature(type)->get(), expected) << type->toString().toStdString();
    }
    EXPECT_EQ(features->getFeature(cFeatureType::UPDATE_CHECK), nullptr);
    EXPECT_EQ(features->getFeature(nullptr), nullptr);
}

TEST(FeaturesTest, ASecondSettingReplacesTheEntryAtTheEndAndOnlyBooleansAreAnswered)
{
    tPointer<cFeatures> features(new cFeatures());
    tPointer<zebCore::cBoolean> first(new zebCore::cBoolean(false));
    tPointer<zebCore::cBoolean> second(new zebCore::cBoolean(true));
    features->setFeature(cFeatureType::STEREO, first);
    features->setFeature(cFeatureType::VARMEL, new zebCore::cBoolean(false));
    features->setFeature(cFeatureType::STEREO, second);
    // Stereo was set first, then Varmel, then Stereo again. Replacing in place would leave Stereo
    // in front; the expected order shows the old entry goes and the new one is appended.
    EXPECT_EQ(featuresTest::names(features), (std::vector<std::string>{"Varmel", "Stereo"}));
    EXPECT_EQ(features->getFeature(cFeatureType::STEREO), second.get());
    // Setting the entry it already holds keeps it.
    features->setFeature(cFeatureType::STEREO, second);
    EXPECT_EQ(features->getFeature(cFeatureType::STEREO), second.get());
    features->setFeature(cFeatureType::MODELS, new zebCore::cString("yes"));
    // A null answer can therefore mean an entry of another type as well as no entry.
    EXPECT_EQ(features->getFeature(cFeatureType::MODELS), nullptr);
    // Varmel, Stereo and Models: the string was stored although the reader answers null for it,
    // and setting Stereo repeatedly added no duplicate.
    EXPECT_EQ(features->getMap()->size(), 3);
}

TEST(FeaturesTest, TheProcessWideFlagsAreTheObjectGivenLast)
{
    tPointer<cFeatures> features(cFeatures::createDefaults());
    EXPECT_TRUE(cFeatures::setInstance(features));
    EXPECT_EQ(cFeatures::getInstance(), features.get());
    // Null is accepted and clears the process-wide object, which would otherwise stay set for
    // later tests in the same process.
    EXPECT_TRUE(cFeatures::setInstance(nullptr));
    EXPECT_EQ(cFeatures::getInstance(), nullptr);
}
