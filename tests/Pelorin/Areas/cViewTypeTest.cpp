// The kinds of area and of view template: their order, names, pictures and texts, the lookup by
// exact name, and the template kind of a set of visible areas.

#include <gtest/gtest.h>

#include <string>

#include "Pelorin/Areas/cViewTemplateType.h"
#include "Pelorin/Areas/cViewType.h"

using Pelorin::cViewTemplateType;
using Pelorin::cViewType;

// Checks two fixed sets of kinds against tables written out in the tests. In the first two tests
// an index walks a table and getValues() together, so position, name and lookup are checked as
// one. Kinds are compared by address: a lookup has to return the listed object itself, not an
// equal copy. The last test goes from four visibility flags to a template kind.
TEST(ViewTypeTest, SixAreaKindsFoundByTheirExactNames)
{
    const char* names[] = {"control", "dissection", "axial", "coronal", "sagittal", "oblique"};
    // Ends the test on a wrong count, so the loop does not index a list of another length.
    ASSERT_EQ(cViewType::getValues()->getCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cViewType::getValues()->get(i)->toString().toStdString(), names[i]);
        EXPECT_EQ(cViewType::forName(zebCore::cStringBase(names[i])), cViewType::getValues()->get(i));
    }
    // The lookup is case-sensitive, and a miss gives null rather than a default kind.
    EXPECT_EQ(cViewType::forName(zebCore::cStringBase("Axial")), nullptr);
    EXPECT_EQ(cViewType::forName(zebCore::cStringBase("")), nullptr);
    EXPECT_EQ(cViewType::ZEB_CLASS->getField(zebCore::cStringBase("SAGITTAL_CROSS_SECTION_AREA_VIEW"))->getObject(),
              cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW.get());
}

TEST(ViewTemplateTypeTest, SixTemplateKindsWithTheirPicturesAndTexts)
{
    struct sKind
    {
        const cViewTemplateType* type;
        const char* name;
        const char* image;
        // -1 in the touch row stands where the other kinds have a text id.
        int text;
    };
    const sKind kinds[] = {
        {cViewTemplateType::FULL_VIEW, "full", "fullView", 374},
        {cViewTemplateType::ATLAS_VIEW, "atlas", "atlasView", 375},
        {cViewTemplateType::CLASSIC_VIEW, "classic", "classicView", 376},
        {cViewTemplateType::CROSS_SECTION_VIEW, "crossSection", "crossSectionView", 377},
        {cViewTemplateType::THREE_D_VIEW, "3d", "3dView", 378},
        {cViewTemplateType::TOUCH_VIEW, "touch", "touchView", -1},
    };
    ASSERT_EQ(cViewTemplateType::getValues()->getCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const sKind& k = kinds[i];
        EXPECT_EQ(cViewTemplateType::getValues()->get(i), k.type);
        EXPECT_EQ(k.type->toString().toStdString(), k.name);
        EXPECT_EQ(k.type->getImageName()->toStdString(), k.image);
        EXPECT_EQ(k.type->getTextId(), k.text);
        EXPECT_EQ(cViewTemplateType::forName(zebCore::cStringBase(k.name)), k.type);
    }
    // The name is crossSection, so the spaced form finds nothing.
    EXPECT_EQ(cViewTemplateType::forName(zebCore::cStringBase("cross section")), nullptr);
    EXPECT_EQ(cViewTemplateType::forName(zebCore::cStringBase("Full")), nullptr);
}

TEST(ViewTemplateTypeTest, TheVisibleAreasOfOlderStatesNameTheirTemplate)
{
    struct sCase
    {
        bool control, axial, coronal, sagittal;
        const cViewTemplateType* expected;
    };
    // With the control area, three sections give full, none gives 3d, and one or two give classic.
    // Without it, three give atlas, while one or none give crossSection.
    const sCase cases[] = {
        {true, true, true, true, cViewTemplateType::FULL_VIEW},
        {true, true, false, false, cViewTemplateType::CLASSIC_VIEW},
        {true, false, true, true, cViewTemplateType::CLASSIC_VIEW},
        {true, false, false, false, cViewTemplateType::THREE_D_VIEW},
        {false, true, true, true, cViewTemplateType::ATLAS_VIEW},
        {false, false, true, false, cViewTemplateType::CROSS_SECTION_VIEW},
        {false, false, false, false, cViewTemplateType::CROSS_SECTION_VIEW},
    };
    // A failing row does not stop the others; its message runs the flags together, as
    // truefalsetruetrue for the third row.
    for (const sCase& c : cases)
        EXPECT_EQ(cViewTemplateType::fromVisibleAreas(c.control, c.axial, c.coronal, c.sagittal), c.expected)
            << c.control << c.axial << c.coronal << c.sagittal;
}
