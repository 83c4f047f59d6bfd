// The generator's self-test: it passes for the bodies of both profiles, and it catches an
// organ that leaves the body, a structure on the wrong side and a label painted over.

#include <gtest/gtest.h>

#include "demobody/Generator.h"

#include <functional>

using namespace demobody;

namespace {

// Voxelises a body on the profile's grid, optionally damages the finished volume, and returns the
// messages of the self-test run on both. Intact bodies must yield no message at all, while each
// deliberately broken one must yield the message expected for its label. Damage to a body goes in
// before voxelising, and damage to a volume goes in after it.
std::vector<std::string> check(const Profile& profile, const Body& body,
                               const std::function<void(Volume&)>& breakVolume = {})
{
    Volume volume = voxelise(body, profile.grid, 4);
    if (breakVolume)
        breakVolume(volume);
    return selfTest(body, volume, profile.requireCounts);
}

// Returns a reference into the body, so assigning through it edits the body itself. It throws when
// no component has the label, so a case can't silently break nothing.
Component& firstOf(Body& body, int label)
{
    for (Component& c : body.components)
        if (c.label == label)
            return c;
    throw std::logic_error("no such label");
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

TEST(DemoBodySelfTest, TheBodiesOfBothProfilesPass)
{
    for (const Profile& profile : {demoProfile(), tinyProfile()})
        for (const DatasetPlan& plan : profile.datasets)
            EXPECT_EQ(joined(check(profile, makeBody(plan.bodyScale))), "") << profile.name << " " << plan.identifier;
}

TEST(DemoBodySelfTest, CatchesBrokenBodies)
{
    struct Case
    {
        const char* name;
        std::function<void(Body&)> breakBody;
        std::function<void(Volume&)> breakVolume;
        const char* expected;
    };
    const Case cases[] = {
        {"an eye in front of the face", [](Body& b) { firstOf(b, 5).shape.a.y = 260; }, {},
         "label 5: "},
        {"the left kidney across the midline", [](Body& b) { firstOf(b, 12).shape.a.x = 262; }, {},
         "label 12: a left structure reaches"},
        {"the right lung on the left", [](Body& b) { firstOf(b, 8).shape.a.x = 334; }, {},
         "label 8: a right structure"},
        {"the heart hidden under the liver",
         [](Body& b) {
             // The heart is copied before push_back, which may reallocate the components and
             // invalidate references into them. The relabelled copy has the same shape, and label
             // 9 is expected to keep 0 voxels.
             Component heart = firstOf(b, 9);
             heart.label = 10;
             b.components.push_back(heart);
         },
         {}, "label 9: only 0 voxels"},
        {"a vertebra painted below its place", [](Body&) {}, [](Volume& v) { v.stats[30].max[2] += 12; },
         "label 30: slices"},
    };
    const Profile demo = demoProfile();
    for (const Case& c : cases) {
        Body body = makeBody(1);
        // Boxes are recomputed after the change because a moved shape or an added component would
        // otherwise carry the box of its old place into voxelising.
        c.breakBody(body);
        for (Component& component : body.components)
            component.box = bounds(component.shape);
        // Only a part of the joined text has to match, so further messages caused by the same
        // damage don't fail the case.
        EXPECT_NE(joined(check(demo, body, c.breakVolume)).find(c.expected), std::string::npos) << c.name;
    }
}
