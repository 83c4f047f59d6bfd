/*
 * Builds small scenes in memory, runs them through the sparse filter and checks which rendered
 * angles survive. A start and an interval span a grid of degrees, and an angle stays when its
 * value lies on it. The fixture's helpers make the source scene and the filter, then flatten the
 * filtered scene into a string of degrees, so that a case compares as plain text. The last test
 * sets the same two values through the generic property interface.
 */
#include <gtest/gtest.h>

#include <string>

#include "Datasets/Scenes/cSparseRenderedSceneFilter.h"
#include "Datasets/support/SceneTestSupport.h"

using namespace zebCore;
using namespace zebImaging;

namespace {

class SparseFilterTest : public sceneTest::PoolFixture
{
protected:
    // Hands back a raw pointer that the tests put into a tPointer at once. The angles keep the
    // order given, which the order checks rely on.
    static cRenderedScene* scene(std::initializer_list<int> degrees)
    {
        auto* made = new cRenderedScene();
        made->setVersion(new cVersion(cStringBase("1.0")));
        made->setRenderParameters(new cRenderParameters());
        for (int d : degrees) {
            auto* angle = new cRenderedAngle();
            angle->setAngle(new cNumber<int>(d));
            made->getRenderedAngles()->add(angle);
        }
        return made;
    }
    // The step must be positive, or the loop would not end. A step of 10 gives 36 angles, 0 to
    // 350.
    static cRenderedScene* everyDegree(int step)
    {
        auto* made = scene({});
        for (int d = 0; d < 360; d += step) {
            auto* angle = new cRenderedAngle();
            angle->setAngle(new cNumber<int>(d));
            made->getRenderedAngles()->add(angle);
        }
        return made;
    }
    // Dereferences the result unchecked, so the source must not be null. A scene left without
    // angles gives an empty string.
    static std::string kept(cSparseRenderedSceneFilter* filter, cRenderedScene* source)
    {
        const zebTypes::tPointer<cRenderedScene> filtered(filter->filter(source));
        std::string out;
        for (auto it = filtered->getRenderedAngles()->begin(); it.isValid(); it.next())
            out += (out.empty() ? "" : " ") + std::to_string(it.current()->getAngle()->get());
        return out;
    }
    static cSparseRenderedSceneFilter* filter(int start, int interval)
    {
        auto* made = new cSparseRenderedSceneFilter();
        made->setStart(new cNumber<int>(start));
        made->setInterval(new cNumber<int>(interval));
        return made;
    }
};

TEST_F(SparseFilterTest, KeepsTheAnglesOnTheGrid)
{
    zebTypes::tPointer<cSparseRenderedSceneFilter> defaults(new cSparseRenderedSceneFilter());
    zebTypes::tPointer<cRenderedScene> degrees(everyDegree(1));
    const zebTypes::tPointer<cRenderedScene> filtered(defaults->filter(degrees.get()));
    // The default grid starts at 0 with interval 5: 360 / 5 = 72 angles.
    EXPECT_EQ(filtered->getRenderedAngles()->size(), 72);
    EXPECT_EQ(filtered->getVersion(), degrees->getVersion());
    EXPECT_EQ(filtered->getRenderParameters(), degrees->getRenderParameters());
    // Compares pointers: the filtered scene shares the source's angle objects, here the one for 5
    // degrees.
    EXPECT_EQ(filtered->getRenderedAngles()->get(1), degrees->getRenderedAngles()->get(5));

    zebTypes::tPointer<cRenderedScene> tens(everyDegree(10));
    struct Case
    {
        int start;
        int interval;
        const char* kept;
    };
    // The grid doesn't wrap at 360: from -10 by 120 it meets -10, 110, 230 and 350, and the source
    // has no -10.
    const Case cases[] = {{10, 90, "10 100 190 280"},
                          {300, 30, "300 330"},
                          {400, 5, ""},
                          {-10, 120, "110 230 350"},
                          // An interval below 1 would step for ever: it counts as 5.
                          {0, 0, ""},
                          {340, -3, "340 350"}};
    for (const Case& c : cases) {
        zebTypes::tPointer<cSparseRenderedSceneFilter> f(filter(c.start, c.interval));
        std::string expected = c.kept;
        // At interval 5 every multiple of 10 is on the grid, so all 36 angles are expected.
        if (c.interval == 0)
            for (int d = 0; d < 360; d += 10)
                expected += (expected.empty() ? "" : " ") + std::to_string(d);
        EXPECT_EQ(kept(f.get(), tens.get()), expected) << c.start << " " << c.interval;
    }
    zebTypes::tPointer<cSparseRenderedSceneFilter> every(filter(0, 1));
    zebTypes::tPointer<cRenderedScene> unordered(scene({90, 0, 180, 45}));
    EXPECT_EQ(kept(every.get(), unordered.get()), "90 0 180 45");
    zebTypes::tPointer<cSparseRenderedSceneFilter> quarters(filter(0, 90));
    // 45 is off the grid, and the rest stay in source order, unsorted.
    EXPECT_EQ(kept(quarters.get(), unordered.get()), "90 0 180");
    zebTypes::tPointer<cSparseRenderedSceneFilter> negative(filter(-10, 20));
    zebTypes::tPointer<cRenderedScene> withNegative(scene({-10, 10, 20, 30}));
    EXPECT_EQ(kept(negative.get(), withNegative.get()), "-10 10 30");
    EXPECT_EQ(defaults->filter(nullptr), nullptr);
    EXPECT_NE(defaults->filter(tens.get()), defaults->filter(tens.get()));
}

TEST_F(SparseFilterTest, PropertiesAreNumbers)
{
    zebTypes::tPointer<cSparseRenderedSceneFilter> f(new cSparseRenderedSceneFilter());
    EXPECT_TRUE(f->setPropertyValue(cSparseRenderedSceneFilter::INTERVAL_PROPERTY, new cNumber<int>(90)));
    EXPECT_EQ(f->getInterval()->get(), 90);
    // A value of the wrong type is accepted as handled, yet leaves the start null.
    EXPECT_TRUE(f->setPropertyValue(cSparseRenderedSceneFilter::START_PROPERTY, new cString("x")));
    EXPECT_EQ(f->getStart(), nullptr);
    EXPECT_EQ(f->getPropertyValue(cSparseRenderedSceneFilter::INTERVAL_PROPERTY), f->getInterval());
}

} // namespace
