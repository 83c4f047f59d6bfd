#include <gtest/gtest.h>

#include "Core/Objects/tPointer.h"
#include "Math/Matrices/cTransform.h"
#include "UI/Layout/cResizePolicyType.h"

using zebUI::cResizePolicyType;

namespace {

// The projection a view of the size gets from a translation by (3, 4, 5) under the policy.
zebMath::Matrix4<float> adjusted(const cResizePolicyType* policy, int width, int height)
{
    zebMath::Matrix4<float> start;
    start(0, 3) = 3.0f;
    start(1, 3) = 4.0f;
    start(2, 3) = 5.0f;
    zebTypes::tPointer<zebMath::cTransform<float>> transform(new zebMath::cTransform<float>(start));
    cResizePolicyType::applyToProjection(policy, transform.get(), width, height);
    return transform->getMatrix();
}

} // namespace

// The fit scales one axis so the picture keeps its aspect; the scale is premultiplied, so the
// projection's own translation is scaled with it.
TEST(ResizePolicyTypeTest, AdjustTransformScalesTheAxisTheAspectAsks)
{
    struct Case
    {
        const char* name;
        const cResizePolicyType* policy;
        int width;
        int height;
        float scaleX;
        float scaleY;
    };
    const Case cases[] = {
        {"stretch", cResizePolicyType::STRETCH.get(), 200, 100, 1.0f, 1.0f},
        {"size", cResizePolicyType::MAINTAIN_SIZE.get(), 200, 100, 1.0f, 1.0f},
        {"height, wide", cResizePolicyType::MAINTAIN_ASPECT_HEIGHT.get(), 200, 100, 0.5f, 1.0f},
        {"height, tall", cResizePolicyType::MAINTAIN_ASPECT_HEIGHT.get(), 100, 200, 2.0f, 1.0f},
        {"width, wide", cResizePolicyType::MAINTAIN_ASPECT_WIDTH.get(), 200, 100, 1.0f, 2.0f},
        {"width, tall", cResizePolicyType::MAINTAIN_ASPECT_WIDTH.get(), 100, 200, 1.0f, 0.5f},
        {"fit, wide", cResizePolicyType::MAINTAIN_ASPECT_FIT.get(), 200, 100, 0.5f, 1.0f},
        {"fit, tall", cResizePolicyType::MAINTAIN_ASPECT_FIT.get(), 100, 200, 1.0f, 0.5f},
        {"fit, square", cResizePolicyType::MAINTAIN_ASPECT_FIT.get(), 100, 100, 1.0f, 1.0f},
        {"null policy", nullptr, 200, 100, 1.0f, 1.0f},
        {"no width", cResizePolicyType::MAINTAIN_ASPECT_FIT.get(), 0, 100, 1.0f, 1.0f},
        {"no height", cResizePolicyType::MAINTAIN_ASPECT_FIT.get(), 100, -1, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const zebMath::Matrix4<float> m = adjusted(c.policy, c.width, c.height);
        EXPECT_FLOAT_EQ(m(0, 0), c.scaleX);
        EXPECT_FLOAT_EQ(m(1, 1), c.scaleY);
        EXPECT_FLOAT_EQ(m(2, 2), 1.0f);
        EXPECT_FLOAT_EQ(m(0, 3), 3.0f * c.scaleX);
        EXPECT_FLOAT_EQ(m(1, 3), 4.0f * c.scaleY);
        EXPECT_FLOAT_EQ(m(2, 3), 5.0f);
        EXPECT_FLOAT_EQ(m(0, 1), 0.0f);
        EXPECT_FLOAT_EQ(m(1, 0), 0.0f);
    }
    // Without a transform there is nothing to adjust.
    cResizePolicyType::applyToProjection(cResizePolicyType::MAINTAIN_ASPECT_FIT.get(), nullptr, 200, 100);
}

// Sizes keep the source's aspect against one side of the target; a source without the side
// an aspect divides by leaves the target's size instead of a value from a division by zero.
TEST(ResizePolicyTypeTest, ResizedSizesFollowThePolicy)
{
    struct Case
    {
        const char* name;
        const cResizePolicyType* policy;
        int sw, sh, tw, th;
        int w, h;
    };
    const Case cases[] = {
        {"stretch", cResizePolicyType::STRETCH.get(), 400, 200, 100, 100, 100, 100},
        {"width", cResizePolicyType::MAINTAIN_ASPECT_WIDTH.get(), 400, 200, 100, 100, 100, 50},
        {"height", cResizePolicyType::MAINTAIN_ASPECT_HEIGHT.get(), 400, 200, 100, 100, 200, 100},
        {"fit, wide", cResizePolicyType::MAINTAIN_ASPECT_FIT.get(), 400, 200, 100, 100, 100, 50},
        {"fit, tall", cResizePolicyType::MAINTAIN_ASPECT_FIT.get(), 200, 400, 100, 100, 50, 100},
        {"size", cResizePolicyType::MAINTAIN_SIZE.get(), 400, 200, 100, 100, 400, 200},
        {"no policy", nullptr, 400, 200, 100, 100, 400, 200},
        {"truncated", cResizePolicyType::MAINTAIN_ASPECT_WIDTH.get(), 3, 2, 100, 100, 100, 66},
        {"width of a source without width", cResizePolicyType::MAINTAIN_ASPECT_WIDTH.get(), 0, 200, 100, 80, 100, 80},
        {"height of a source without height", cResizePolicyType::MAINTAIN_ASPECT_HEIGHT.get(), 400, 0, 100, 80, 100,
         80},
        {"fit of an empty source", cResizePolicyType::MAINTAIN_ASPECT_FIT.get(), 0, 0, 100, 80, 100, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const zebMath::cDimension2<int> source(c.sw, c.sh);
        const zebMath::cDimension2<int> target(c.tw, c.th);
        zebTypes::tPointer<zebMath::cDimension2<int>> size(cResizePolicyType::getResizedSize(c.policy, source, target));
        EXPECT_EQ(size->x, c.w);
        EXPECT_EQ(size->y, c.h);
    }
}

TEST(ResizePolicyTypeTest, ValuesAreListedInOrderAndFoundByName)
{
    const auto* values = cResizePolicyType::getValues();
    ASSERT_EQ(values->getCount(), 5);
    EXPECT_EQ(values->get(0), cResizePolicyType::STRETCH.get());
    EXPECT_EQ(values->get(4), cResizePolicyType::MAINTAIN_SIZE.get());
    EXPECT_EQ(cResizePolicyType::ZEB_CLASS->getField(zebCore::cStringBase("MAINTAIN_ASPECT_FIT"))->getObject(),
              cResizePolicyType::MAINTAIN_ASPECT_FIT.get());
}
