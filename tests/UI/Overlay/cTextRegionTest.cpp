#include <gtest/gtest.h>

#include "UI/Overlay/cTextRegion.h"
#include "Utilities/support/MemoryPoolFixture.h"

using zebMath::cColor4;
using zebTypes::tPointer;
using zebUI::cTextRegion;

namespace {

class TextRegionTest : public MemoryPoolFixture
{
};

void expectColor(const cColor4<float>* color, float r, float g, float b, float a)
{
    ASSERT_NE(color, nullptr);
    EXPECT_FLOAT_EQ(color->x, r);
    EXPECT_FLOAT_EQ(color->y, g);
    EXPECT_FLOAT_EQ(color->z, b);
    EXPECT_FLOAT_EQ(color->w, a);
}

} // namespace

// A copy owns values of its own, equal to the original's when made and apart from them after.
TEST_F(TextRegionTest, ACopyIsDeepAndSharesOnlyTheAlignments)
{
    tPointer<cTextRegion> region(new cTextRegion(zebUI::cHorizontalAlignmentType::CENTER.get(),
                                                 zebUI::cVerticalAlignmentType::TOP.get(), false));
    region->setTextColor(new cColor4<float>(0.1f, 0.2f, 0.3f, 0.4f));
    region->setBackgroundColor(new cColor4<float>(0.5f, 0.6f, 0.7f, 0.8f));
    region->setFont(new zebUI::cFont(zebCore::cString("Sans"), 12, true));
    region->setShadow(new zebUI::cShadow(new cColor4<float>(0, 0, 0, 1), new zebMath::cTuple2<float>(2, -3),
                                         new zebCore::cNumber<float>(1.5f)));
    region->setText(new zebCore::cString("Femur"));
    region->getRectangle()->getLocation()->setValue(0, 4.0f);

    tPointer<cTextRegion> copy(new cTextRegion(*region));
    EXPECT_EQ(copy->getHorizontalTextAlignment(), region->getHorizontalTextAlignment());
    EXPECT_EQ(copy->getVerticalTextAlignment(), region->getVerticalTextAlignment());
    EXPECT_FALSE(copy->getBottomUp()->get());
    EXPECT_EQ(copy->getText()->toStdString(), "Femur");
    EXPECT_FLOAT_EQ(copy->getRectangle()->getLocation()->x, 4.0f);
    expectColor(copy->getTextColor(), 0.1f, 0.2f, 0.3f, 0.4f);
    expectColor(copy->getBackgroundColor(), 0.5f, 0.6f, 0.7f, 0.8f);
    EXPECT_EQ(copy->getBackgroundOutlineColor(), nullptr);
    ASSERT_NE(copy->getFont(), nullptr);
    EXPECT_EQ(copy->getFont()->getFace()->toStdString(), "Sans");
    EXPECT_EQ(copy->getFont()->getSize()->get(), 12);
    EXPECT_TRUE(copy->getFont()->getBold()->get());
    ASSERT_NE(copy->getShadow(), nullptr);
    expectColor(copy->getShadow()->getColor(), 0, 0, 0, 1);
    EXPECT_FLOAT_EQ(copy->getShadow()->getOffset()->y, -3.0f);
    EXPECT_FLOAT_EQ(copy->getShadow()->getBlur()->get(), 1.5f);

    // Nothing of the copy is the original's own object.
    EXPECT_NE(copy->getTextColor(), region->getTextColor());
    EXPECT_NE(copy->getBackgroundColor(), region->getBackgroundColor());
    EXPECT_NE(copy->getFont(), region->getFont());
    EXPECT_NE(copy->getShadow(), region->getShadow());
    EXPECT_NE(copy->getRectangle(), region->getRectangle());
    EXPECT_NE(copy->getText(), region->getText());
    region->getTextColor()->setValue(0, 0.9f);
    region->getEnabled()->set(false);
    EXPECT_FLOAT_EQ(copy->getTextColor()->x, 0.1f);
    EXPECT_TRUE(copy->getEnabled()->get());

    // A region without a shadow copies to one without.
    tPointer<cTextRegion> plain(new cTextRegion());
    tPointer<cTextRegion> plainCopy(new cTextRegion(*plain));
    EXPECT_EQ(plainCopy->getShadow(), nullptr);
    EXPECT_EQ(plainCopy->getBackgroundColor(), nullptr);
    expectColor(plainCopy->getTextColor(), 1, 1, 1, 1);
    EXPECT_TRUE(plainCopy->getFillRectangle()->get());
}
