/*
 * Checks how a text box derives its frame from measured text, margins and sizing mode. One box
 * passes through the modes in turn, so each expectation depends on the margins, text and mode left
 * by earlier calls; font scaling is checked on separate boxes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Kit/KitTextBox.h"

using namespace zebPlatform;

namespace {

KitTextAttributes attributes(KitTextAttributes::LineBreak lineBreak)
{
    KitTextAttributes a;
    a.lineBreak = lineBreak;
    return a;
}

} // namespace

TEST(KitTextBoxTest, FramesFollowTheTextAWidthOrStaySet)
{
    KitTextBox box("two words", attributes(KitTextAttributes::LineBreak::WORD_WRAP), {1, 1, 1, 1});
    const KitSize text = box.stringSize();
    EXPECT_GT(text.width, 30);
    EXPECT_GT(text.height, 10);
    EXPECT_EQ(box.frameSize(), text);
    // Margins count on both sides: 7 adds 14 to the width and 5 adds 10 to the height.
    box.setMargins({7, 5});
    EXPECT_EQ(box.frameSize(), (KitSize{text.width + 14, text.height + 10}));
    // Too narrow for both words: two lines.
    box.useDynamicFrameHeight(text.width * 0.75 + 14);
    EXPECT_EQ(box.frameSize().width, text.width * 0.75 + 14);
    EXPECT_NEAR(box.frameSize().height, 2 * text.height + 10, 2);
    // Cut off at the end instead: one line.
    box.setString("two words", attributes(KitTextAttributes::LineBreak::TRUNCATE_TAIL));
    // The width set above outlives the new string, so only the line break mode brings the height
    // back to one line.
    EXPECT_NEAR(box.frameSize().height, text.height + 10, 1);
    box.useStaticFrame({40, 12});
    EXPECT_TRUE(box.isStaticFrame());
    EXPECT_EQ(box.frameSize(), (KitSize{40, 12}));
    box.setString("other text", box.attributes());
    EXPECT_EQ(box.frameSize(), (KitSize{40, 12}));
    // Leaving the static frame makes the size follow the current string again, hence wider than
    // the fixed 40.
    box.useDynamicFrame();
    EXPECT_FALSE(box.isStaticFrame());
    EXPECT_GT(box.frameSize().width, 40);
}

TEST(KitTextBoxTest, LargerFontsTakeMoreRoom)
{
    KitTextAttributes small;
    small.font = KitFont::systemFont(10);
    // Copied so that the two boxes differ in font size alone.
    KitTextAttributes large = small;
    large.font = KitFont::systemFont(20);
    KitTextBox a("Text", small, {1, 1, 1, 1});
    KitTextBox b("Text", large, {1, 1, 1, 1});
    EXPECT_NEAR(b.stringSize().width, 2 * a.stringSize().width, 2);
    // The same text and attributes again keep what was measured.
    const KitSize before = a.frameSize();
    a.setString("Text", small);
    EXPECT_EQ(a.frameSize(), before);
}
