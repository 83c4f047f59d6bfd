/*
 * Checks the font object: its defaults, copying, refusal of null, comparison, access by property
 * name and the native font that each one makes for itself. A font holds face, size, bold and
 * italic as separate value objects, and the tests keep writing into such an object apart from
 * replacing it. Several tests compare a font through one descriptive string and watch for
 * notifications with a recorder that writes into the fixture's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/support/ChangeRecorder.h"
#include "Platform/Kit/KitGraphics.h"
#include "UI/Controls/cFont.h"
#include "UI/Graphics2D/cNativeFont.h"

using zebCore::cBoolean;
using zebCore::cNumber;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cFont;

namespace {

// The recorder is attached to nothing until a test calls listenTo, so an empty log proves
// something only after that call.
class FontTest : public changeRecord::cChangeTest
{
protected:
    changeRecord::cRecorder recorder{&log};
};

// Puts all four values into one string, such as Serif 14 bold italic, so that one comparison
// catches a change in any of them. A false flag adds nothing, and an empty face leaves the leading
// space seen in the default font's description.
std::string describe(const cFont* f)
{
    return f->getFace()->toStdString() + " " + std::to_string(f->getSize()->get()) + (f->getBold()->get() ? " bold" : "") +
           (f->getItalic()->get() ? " italic" : "");
}

} // namespace

TEST_F(FontTest, ANewFontHasItsDefaultsAndACopyHasValuesOfItsOwn)
{
    tPointer<cFont> plain(new cFont());
    EXPECT_EQ(describe(plain.get()), " 12");
    tPointer<cFont> made(new cFont(cString("Serif"), 14, true, true));
    EXPECT_EQ(describe(made.get()), "Serif 14 bold italic");

    tPointer<cFont> copy(new cFont(*made));
    EXPECT_EQ(describe(copy.get()), "Serif 14 bold italic");
    // Pointers are compared, not values: if the two fonts shared a value object, writing 20 into
    // the copy would change the original too.
    EXPECT_NE(copy->getSize(), made->getSize());
    EXPECT_NE(copy->getFace(), made->getFace());
    copy->getSize()->set(20);
    copy->getFace()->set(cString("Mono"));
    EXPECT_EQ(describe(made.get()), "Serif 14 bold italic");
    // The copy starts without the original's listeners.
    recorder.listenTo(made.get());
    copy->setSize(new cNumber<int>(9));
    EXPECT_TRUE(log.empty());
}

// Each setter runs first with null and then with a new object. Null gives false, changes nothing
// and logs nothing; the new object gives true and exactly one record. The rows share one font, so
// their replacements add up to Mono 30 bold italic.
TEST_F(FontTest, SettersRefuseNullAndTellEachReplacementOnce)
{
    tPointer<cFont> font(new cFont(cString("Serif"), 12));
    recorder.listenTo(font.get());
    struct Case
    {
        const char* name;
        // The flag chooses between null and a new object, so one row covers both outcomes of its
        // setter.
        bool (*replace)(cFont*, bool);
    };
    const Case cases[] = {
        {"bold", [](cFont* f, bool none) { return f->setBold(none ? nullptr : new cBoolean(true)); }},
        {"face", [](cFont* f, bool none) { return f->setFace(none ? nullptr : new cString("Mono")); }},
        {"italic", [](cFont* f, bool none) { return f->setItalic(none ? nullptr : new cBoolean(true)); }},
        {"size", [](cFont* f, bool none) { return f->setSize(none ? nullptr : new cNumber<int>(30)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Taken again for every row, since the rows before have already changed the font.
        const std::string before = describe(font.get());
        EXPECT_FALSE(c.replace(font.get(), true));
        EXPECT_EQ(describe(font.get()), before);
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(c.replace(font.get(), false));
        // An assertion that stops the test, because the next line reads the first record and needs
        // it to be there.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].kind, "property");
    }
    EXPECT_EQ(describe(font.get()), "Mono 30 bold italic");
    // The object already held: true, and nothing is told.
    log.clear();
    EXPECT_TRUE(font->setSize(font->getSize()));
    EXPECT_TRUE(log.empty());
}

// set writes the other font's values into the value objects already held, so a listener on bold
// can refuse that one value while the others go through. From Serif 12 and a bold italic Mono 18
// this leaves Mono 18 italic, with the same bold object as before.
TEST_F(FontTest, SetCopiesValuesThroughTheValueObjectsAndAVetoKeepsOne)
{
    tPointer<cFont> font(new cFont(cString("Serif"), 12));
    tPointer<cFont> other(new cFont(cString("Mono"), 18, true, true));
    zebCore::cBoolean* bold = font->getBold();
    recorder.listenTo(bold);
    recorder.mVeto = true;
    font->set(other.get());
    EXPECT_EQ(describe(font.get()), "Mono 18 italic");
    EXPECT_EQ(font->getBold(), bold);
    recorder.mVeto = false;
    *font = *other;
    EXPECT_EQ(describe(font.get()), "Mono 18 bold italic");
    // Neither a null source nor assignment to itself may alter the values.
    font->set(nullptr);
    *font = *font;
    EXPECT_EQ(describe(font.get()), "Mono 18 bold italic");
}

// The operator needs equal size, bold and italic but takes DejaVu Sans and dejavu SANS as the same
// face. Each row differs from the reference font in one value at most, so a failure points to that
// value.
TEST_F(FontTest, FontsCompareByValueWithTheFaceIgnoringCase)
{
    struct Case
    {
        const char* name;
        cFont other;
        bool equal;
    };
    const cFont font(cString("DejaVu Sans"), 12, true, false);
    const Case cases[] = {
        {"same", cFont(cString("DejaVu Sans"), 12, true, false), true},
        {"face in other case", cFont(cString("dejavu SANS"), 12, true, false), true},
        {"other face", cFont(cString("DejaVu Serif"), 12, true, false), false},
        {"other size", cFont(cString("DejaVu Sans"), 13, true, false), false},
        {"not bold", cFont(cString("DejaVu Sans"), 12, false, false), false},
        {"italic", cFont(cString("DejaVu Sans"), 12, true, true), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(font == c.other, c.equal);
        // Expected for the row with equal values too, so equals cannot replace the operator where
        // fonts are to be compared by value.
        EXPECT_FALSE(font.equals(&c.other));
    }
}

TEST_F(FontTest, PropertyAccessReachesTheFourValues)
{
    tPointer<cFont> font(new cFont(cString("Serif"), 12));
    EXPECT_EQ(font->getPropertyValue(cFont::SIZE_PROPERTY), font->getSize());
    EXPECT_EQ(font->getPropertyValue(cFont::FACE_PROPERTY), font->getFace());
    // A value of another class counts as null: refused, and the answer is still true.
    recorder.listenTo(font.get());
    EXPECT_TRUE(font->setPropertyValue(cFont::SIZE_PROPERTY, new cBoolean(true)));
    EXPECT_EQ(font->getSize()->get(), 12);
    EXPECT_TRUE(log.empty());
    // Held by the test so that it can check the font took over this very object and not merely its
    // value of 40.
    tPointer<cNumber<int>> size(new cNumber<int>(40));
    EXPECT_TRUE(font->setPropertyValue(cFont::SIZE_PROPERTY, size.get()));
    EXPECT_EQ(font->getSize(), size.get());
    EXPECT_TRUE(font->setPropertyValue(cFont::ITALIC_PROPERTY, new cBoolean(true)));
    EXPECT_TRUE(font->getItalic()->get());
}

// Writing 17 into the size must show in the kit font without any further call. Once the font is
// gone, a native font that is still held answers null for both its font and its kit font.
TEST_F(FontTest, EveryFontMakesItsOwnNativeFontWhichFollowsIt)
{
    tPointer<cFont> font(new cFont(cString("DejaVu Sans"), 12));
    zebUI::cNativeFont* native = font->getNativeFont();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->getFont(), font.get());
    ASSERT_NE(native->getNSFont(), nullptr);
    EXPECT_EQ(native->getNSFont()->size, 12);
    font->getSize()->set(17);
    // Fetched again rather than kept from the check above, since a change of value makes the kit
    // font anew.
    ASSERT_NE(native->getNSFont(), nullptr);
    EXPECT_EQ(native->getNSFont()->size, 17);
    // A copy and a default font each have one of their own.
    tPointer<cFont> copy(new cFont(*font));
    ASSERT_NE(copy->getNativeFont(), nullptr);
    EXPECT_NE(copy->getNativeFont(), native);
    EXPECT_EQ(copy->getNativeFont()->getFont(), copy.get());
    tPointer<cFont> plain(new cFont());
    EXPECT_EQ(plain->getNativeFont()->getFont(), plain.get());
    // A native font held past its font's end follows none.
    tPointer<zebUI::cNativeFont> kept(plain->getNativeFont());
    plain = nullptr;
    // Emptied before the checks, so that a reference still waiting in the pool cannot keep the
    // font alive while they run.
    manager->recyclePool();
    EXPECT_EQ(kept->getFont(), nullptr);
    EXPECT_EQ(kept->getNSFont(), nullptr);
}

// Family and size are read from the kit instead of being written into the test, so the check holds
// whatever system font the kit reports. The font's own values and the kit font it holds must both
// agree with that.
TEST_F(FontTest, TheBoldSystemFontHandsItsKitFontToItsNativeFont)
{
    tPointer<cFont> bold(cFont::getBoldSystemFont());
    zebPlatform::KitFont expected = zebPlatform::KitFont::systemFont(zebPlatform::KitFont::systemFontSize());
    expected.bold = true;
    EXPECT_EQ(bold->getFace()->toStdString(), expected.family);
    // The font keeps its size as a whole number, so the kit's size is cut to an int here, while
    // the held kit font further down is compared uncut.
    EXPECT_EQ(bold->getSize()->get(), static_cast<int>(expected.size));
    EXPECT_TRUE(bold->getBold()->get());
    EXPECT_FALSE(bold->getItalic()->get());
    const zebPlatform::KitFont* held = bold->getNativeFont()->getNSFont();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held, expected);
    // A change makes it anew from the font's values.
    bold->getItalic()->set(true);
    ASSERT_NE(bold->getNativeFont()->getNSFont(), nullptr);
    EXPECT_TRUE(bold->getNativeFont()->getNSFont()->italic);
}
