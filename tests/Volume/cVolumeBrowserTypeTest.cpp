/*
 * Checks the browsing directions of a volume, first as constants and then as the key to slice
 * measures. One test pins their order, axes, normals and lookup by name; the other sends one
 * volume size and one voxel scale through the static functions and compares the results.
 */
#include <gtest/gtest.h>

#include "Volume/cVolumeBrowserType.h"

using namespace zebImaging;

TEST(VolumeBrowserType, ConstantsAxesAndNormals)
{
    const auto* values = cVolumeBrowserType::getValues();
    ASSERT_EQ(values->getCount(), 4);
    const cVolumeBrowserType* order[] = {cVolumeBrowserType::AXIAL.get(), cVolumeBrowserType::CORONAL.get(),
                                         cVolumeBrowserType::SAGITTAL.get(), cVolumeBrowserType::OBLIQUE.get()};
    // -1 means no axis: the index a below runs from 0 to 2 and never equals it, so OBLIQUE must
    // have the normal (0, 0, 0).
    const int axes[] = {2, 1, 0, -1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(values->get(i), order[i]);
        EXPECT_EQ(order[i]->getAxis(), axes[i]);
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(order[i]->getNormal()->getValues()[a], a == axes[i] ? 1 : 0);
    }
    EXPECT_EQ(cVolumeBrowserType::forName("sagittal"), cVolumeBrowserType::SAGITTAL.get());
    // An unknown name gives null, not a default direction.
    EXPECT_EQ(cVolumeBrowserType::forName("Sideways"), nullptr);
}

TEST(VolumeBrowserType, ImageDimensionsAndScales)
{
    const zebMath::cTuple3<int> size(512, 256, 100);
    auto dimension = [&](const cVolumeBrowserType* t) {
        const zebMath::cDimension2<int> d = cVolumeBrowserType::getImageDimension(t, size);
        return std::make_pair(d.x, d.y);
    };
    EXPECT_EQ(dimension(cVolumeBrowserType::AXIAL.get()), std::make_pair(512, 256));
    EXPECT_EQ(dimension(cVolumeBrowserType::SAGITTAL.get()), std::make_pair(256, 100));
    EXPECT_EQ(dimension(cVolumeBrowserType::CORONAL.get()), std::make_pair(512, 100));
    EXPECT_EQ(dimension(cVolumeBrowserType::OBLIQUE.get()), std::make_pair(0, 0));

    const zebMath::cVector3<float> scale(0.33f, 0.33f, 1.0f);
    const zebMath::cTuple2<float> axial = cVolumeBrowserType::getImageScale(cVolumeBrowserType::AXIAL.get(), scale, true);
    EXPECT_FLOAT_EQ(axial.x, 1.0f);
    EXPECT_FLOAT_EQ(axial.y, 1.0f);
    const zebMath::cTuple2<float> sagittal =
        cVolumeBrowserType::getImageScale(cVolumeBrowserType::SAGITTAL.get(), scale, true);
    // The sagittal image spans y and z, scaled 0.33 and 1.0. With the flag true the result is (1,
    // 0.33); with false y becomes 1.0 / 0.33, about 3.03.
    EXPECT_FLOAT_EQ(sagittal.x, 1.0f);
    EXPECT_FLOAT_EQ(sagittal.y, 0.33f);
    const zebMath::cTuple2<float> plain =
        cVolumeBrowserType::getImageScale(cVolumeBrowserType::SAGITTAL.get(), scale, false);
    EXPECT_NEAR(plain.y, 3.03f, 0.01f);
    const zebMath::cTuple2<float> free = cVolumeBrowserType::getImageScale(cVolumeBrowserType::OBLIQUE.get(), scale, true);
    EXPECT_FLOAT_EQ(free.x, 1.0f);
}
