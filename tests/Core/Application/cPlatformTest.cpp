/*
 * Checks the two platform constants, their order, display names and reflected field, the lookup by
 * name and the current platform.
 */
#include <gtest/gtest.h>

#include "Core/Application/cPlatform.h"
#include "Core/Text/cString.h"

using namespace zebCore;

TEST(PlatformTest, ConstantsInOrder)
{
    const cRawArray<const cPlatform*>* values = cPlatform::getValues();
    ASSERT_EQ(values->getCount(), 2);
    EXPECT_EQ(values->get(0), cPlatform::WINDOWS.get());
    EXPECT_EQ(values->get(1), cPlatform::MAC.get());
    EXPECT_EQ(cPlatform::WINDOWS->toString().toStdString(), "Windows");
    EXPECT_EQ(cPlatform::MAC->toString().toStdString(), "Mac");
    EXPECT_EQ(cPlatform::ZEB_CLASS->getField("MAC")->getObject(), cPlatform::MAC.get());
}

// Only letter case is forgiven. The name is not trimmed, so "Mac " with its trailing space finds
// nothing, and an unknown or empty name gives null.
TEST(PlatformTest, LookUpByNameIgnoresCase)
{
    EXPECT_EQ(cPlatform::getPlatformByName("mac"), cPlatform::MAC.get());
    EXPECT_EQ(cPlatform::getPlatformByName("WINDOWS"), cPlatform::WINDOWS.get());
    EXPECT_EQ(cPlatform::getPlatformByName("Linux"), nullptr);
    EXPECT_EQ(cPlatform::getPlatformByName(""), nullptr);
    EXPECT_EQ(cPlatform::getPlatformByName("Mac "), nullptr);
}

TEST(PlatformTest, CurrentPlatform)
{
    // The expected constant is fixed here, not worked out from the build.
    EXPECT_EQ(cPlatform::getCurrentPlatform(), cPlatform::MAC.get());
}
