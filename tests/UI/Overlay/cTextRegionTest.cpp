/*
 * Checks that a text region owns its parts, applies its defaults, guards its setters and counts
 * its lines. Each test builds regions held by tPointer and compares results in two ways: by
 * address, to see whether an object was kept, replaced or copied, and by content, to see whether
 * its value came through. The alignments are shared constants, so they are compared by address
 * alone. The listener test also relies on the order of events in a recorder's log, where each
 * change must appear exactly once.
 */
#include <gtest/gtest.h>

#include "Math/support/EventRecorder.h"
#include "UI/Overlay/cTextRegion.h"
#include "Utilities/support/MemoryPoolFixture.h"

using zebMath::cColor4;
using zebTypes::tPointer;
using zebUI::cTextRegion;

namespace {

// Adds nothing to the pool fixture; the name is what groups the tests below into one suite.
class TextRegionTest : public MemoryPoolFixture
{
};

// Compares the components in the order x, y, z, w with r, g, b, a. A failed ASSERT_NE returns from
// this helper only, so the calling test goes on with its next check after a null color.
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
    // The arguments differ from a new region's defaults (left, bottom, true), so a copy that
    // merely fell back to the defaults would fail the checks below.
    tPointer<cTextRegion> region(new cTextRegion(zebUI::cHorizontalAlignmentType::CENTER.get(),
                                                 zebUI::cVerticalAlignmentType::TOP.get(), false));
    region->setTextColor(new cColor4<float>(0.1f, 0.2f, 0.3f, 0.4f));
    region->setBackgroundColor(new cColor4<float>(0.5f, 0.6f, 0.7f, 0.8f));
    region->setFont(new zebUI::cFont(zebCore::cString("Sans"), 12, true));
    region->setShadow(new zebUI::cShadow(new cColor4<float>(0, 0, 0, 1), new zebMath::cTuple2<float>(2, -3),
                                         new zebCore::cNumber<float>(1.5f)));
    region->setText(new zebCore::cString("Femur"));
    // Index 0 is the component read back as x further down.
    region->getRectangle()->getLocation()->setValue(0, 4.0f);

    tPointer<cTextRegion> copy(new cTextRegion(*region));
    EXPECT_EQ(copy->getHorizontalTextAlignment(), region->getHorizontalTextAlignment());
    EXPECT_EQ(copy->getVerticalTextAlignment(), region->getVerticalTextAlignment());
    EXPECT_FALSE(copy->getBottomUp()->get());
    EXPECT_EQ(copy->getText()->toStdString(), "Femur");
    EXPECT_FLOAT_EQ(copy->getRectangle()->getLocation()->x, 4.0f);
    expectColor(copy->getTextColor(), 0.1f, 0.2f, 0.3f, 0.4f);
    expectColor(copy->getBackgroundColor(), 0.5f, 0.6f, 0.7f, 0.8f);
    // The outline color was never set on the original, so the copy has to carry the null over
    // instead of making a color.
    EXPECT_EQ(copy->getBackgroundOutlineColor(), nullptr);
    ASSERT_NE(copy->getFont(), nullptr);
    EXPECT_EQ(copy->getFont()->getFace()->toStdString(), "Sans");
    EXPECT_EQ(copy->getFont()->getSize()->get(), 12);
    EXPECT_TRUE(copy->getFont()->getBold()->get());
    // An ASSERT is needed here because the next lines read through the pointer; going on after a
    // null shadow would crash the test program.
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
    // Changes the original after the copy was made. Its x goes from 0.1 to 0.9 and its enabled
    // flag to false, while the copy must still read 0.1 and true; a shared color or flag would
    // show up here even if the address checks were dropped.
    region->getTextColor()->setValue(0, 0.9f);
    region->getEnabled()->set(false);
    EXPECT_FLOAT_EQ(copy->getTextColor()->x, 0.1f);
    EXPECT_TRUE(copy->getEnabled()->get());

    // A region without a shadow copies to one without.
    tPointer<cTextRegion> plain(new cTextRegion());
    tPointer<cTextRegion> plainCopy(new cTextRegion(*plain));
    EXPECT_EQ(plainCopy->getShadow(), nullptr);
    EXPECT_EQ(plainCopy->getBackgroundColor(), nullptr);
    // The text color of a plain region is opaque white, not null, so the copy holds a color here
    // although the background stays null.
    expectColor(plainCopy->getTextColor(), 1, 1, 1, 1);
    EXPECT_TRUE(plainCopy->getFillRectangle()->get());
}

TEST_F(TextRegionTest, ANewRegionHasTheDefaults)
{
    tPointer<cTextRegion> region(new cTextRegion());
    EXPECT_TRUE(region->getEnabled()->get());
    EXPECT_EQ(region->getHorizontalTextAlignment(), zebUI::cHorizontalAlignmentType::LEFT.get());
    EXPECT_EQ(region->getVerticalTextAlignment(), zebUI::cVerticalAlignmentType::BOTTOM.get());
    EXPECT_FLOAT_EQ(region->getRectangle()->getLocation()->x, 0.0f);
    // An untouched region has the size -1 by -1, not 0 by 0, so code that reads the size has to
    // expect negative values.
    EXPECT_FLOAT_EQ(region->getRectangle()->getSize()->x, -1.0f);
    EXPECT_FLOAT_EQ(region->getRectangle()->getSize()->y, -1.0f);
    EXPECT_TRUE(region->getBottomUp()->get());
    EXPECT_TRUE(region->getFillRectangle()->get());
    EXPECT_EQ(region->getText()->toStdString(), "");
    expectColor(region->getTextColor(), 1, 1, 1, 1);
    EXPECT_FALSE(region->getMultiline()->get());
    EXPECT_EQ(region->getBackgroundColor(), nullptr);
    EXPECT_EQ(region->getBackgroundOutlineColor(), nullptr);
    EXPECT_EQ(region->getShadow(), nullptr);
}

// Null is refused where a value is required and clears the optional ones; the object held
// already fires nothing.
TEST_F(TextRegionTest, SettersFireOncePerNewObject)
{
    tPointer<cTextRegion> region(new cTextRegion());
    zebMathTest::cRecorder recorder;
    region->addPropertyChangeListener(&recorder);
    // Remembers the address, because a refused null must leave the very same text object in place
    // and not an equal new one.
    zebCore::cString* text = region->getText();
    EXPECT_FALSE(region->setText(nullptr));
    EXPECT_EQ(region->getText(), text);

    tPointer<cColor4<float>> color(new cColor4<float>(1, 0, 0, 1));
    EXPECT_TRUE(region->setTextColor(color.get()));
    // Setting the held object again still answers true. The log has one entry afterwards: the
    // refused null text and this repeat added nothing, only the first color did.
    EXPECT_TRUE(region->setTextColor(color.get()));
    EXPECT_EQ(recorder.log.size(), 1u);

    EXPECT_TRUE(region->setShadow(nullptr)); // none held: nothing fires
    EXPECT_EQ(recorder.log.size(), 1u);
    // Going from no shadow to this one is the second event, and clearing it again is the third.
    // That is why the entry examined below has the index 2 and carries a null new value.
    region->setShadow(new zebUI::cShadow(new cColor4<float>(0, 0, 0, 1), new zebMath::cTuple2<float>(1, 1),
                                         new zebCore::cNumber<float>(0)));
    EXPECT_TRUE(region->setShadow(nullptr));
    EXPECT_EQ(region->getShadow(), nullptr);
    ASSERT_EQ(recorder.log.size(), 3u);
    EXPECT_EQ(recorder.log[2].property, cTextRegion::SHADOW_PROPERTY);
    EXPECT_EQ(recorder.log[2].newValue, nullptr);
    // The recorder is declared after the region and so is destroyed before it; it has to be taken
    // off first, or the region would be left with a listener that no longer exists.
    region->removePropertyChangeListener(&recorder);
}

TEST_F(TextRegionTest, LineCountsFollowTheLineBreaks)
{
    struct sCase
    {
        const char* text;
        bool multiline;
        int lines;
    };
    // The expected counts are those of the non-empty pieces between line breaks. "a\nb\r\nc" gives
    // a, b and c, so 3; "a\r\n\r\nb" gives 2, as the empty line between is not counted; "\r\na\n"
    // gives 1, as breaks at the ends add nothing. A lone "\r" breaks a line too. Without multiline
    // a text with content is one line whatever it contains, and an empty text has 0 lines in both
    // modes.
    const sCase cases[] = {
        {"", false, 0},        {"", true, 0},           {"a\nb", false, 1},          {"a", true, 1},
        {"a\nb\r\nc", true, 3}, {"a\r\n\r\nb", true, 2}, {"\r\na\n", true, 1}, {"a\rb", true, 2},
    };
    tPointer<cTextRegion> region(new cTextRegion());
    for (const sCase& c : cases) {
        // One region serves every case, so the count has to follow the current text and flag and
        // must not keep a result from the case before.
        region->setText(new zebCore::cString(c.text));
        region->getMultiline()->set(c.multiline);
        EXPECT_EQ(region->getLineCount(), c.lines) << "\"" << c.text << "\" multiline " << c.multiline;
    }
}

// Generic access by record: the held objects; an object of another class counts as null.
TEST_F(TextRegionTest, PropertiesCanBeReachedByRecord)
{
    tPointer<cTextRegion> region(new cTextRegion());
    EXPECT_EQ(region->getPropertyValue(cTextRegion::TEXT_PROPERTY), region->getText());
    EXPECT_EQ(region->getConstPropertyValue(cTextRegion::VERTICAL_TEXT_ALIGNMENT_PROPERTY),
              region->getVerticalTextAlignment());
    // Held by a pointer of its own because it is used twice: as a valid text, and later as an
    // object of the wrong class for a color.
    tPointer<zebCore::cString> text(new zebCore::cString("Tibia"));
    EXPECT_TRUE(region->setPropertyValue(cTextRegion::TEXT_PROPERTY, text.get()));
    EXPECT_EQ(region->getText(), text.get());
    // A boolean is no string and therefore counts as null, which the text refuses: the answer is
    // false and the earlier string stays.
    EXPECT_FALSE(region->setPropertyValue(cTextRegion::TEXT_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_EQ(region->getText(), text.get());
    region->setBackgroundColor(new cColor4<float>(0, 0, 0, 1));
    // The same conversion to null has the opposite outcome for an optional property: the call
    // succeeds and the background color set just before is cleared.
    EXPECT_TRUE(region->setPropertyValue(cTextRegion::BACKGROUND_COLOR_PROPERTY, text.get()));
    EXPECT_EQ(region->getBackgroundColor(), nullptr);
    EXPECT_TRUE(region->setConstPropertyValue(cTextRegion::HORIZONTAL_TEXT_ALIGNMENT_PROPERTY,
                                              zebUI::cHorizontalAlignmentType::RIGHT.get()));
    EXPECT_EQ(region->getHorizontalTextAlignment(), zebUI::cHorizontalAlignmentType::RIGHT.get());
    // A vertical alignment offered as a horizontal one becomes null, and an alignment is required,
    // so it is refused.
    EXPECT_FALSE(region->setConstPropertyValue(cTextRegion::HORIZONTAL_TEXT_ALIGNMENT_PROPERTY,
                                               zebUI::cVerticalAlignmentType::TOP.get()));
}
