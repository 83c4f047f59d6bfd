/*
 * Checks that a cNativeFont gives a kit font with the family, size and styles of the cFont it
 * follows, keeps that kit font while nothing changes, and gives null when no family fits. The
 * first test takes one pair of objects through a chain of changes, so each step starts from the
 * state the step before left. The second checks the factory for the bold system font.
 */
#include <gtest/gtest.h>

#include "Platform/Kit/KitGraphics.h"
#include "UI/Controls/cFont.h"
#include "UI/Graphics2D/cNativeFont.h"

using namespace zebUI;
using zebTypes::tPointer;

TEST(NativeFontTest, TheKitFontFollowsTheFontsSettings)
{
    tPointer<cFont> font(new cFont(zebCore::cString("DejaVu Sans"), 12));
    tPointer<cNativeFont> native(new cNativeFont(font.get()));
    const zebPlatform::KitFont* made = native->getNSFont();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(*made, (zebPlatform::KitFont{"DejaVu Sans", 12, false, false}));
    EXPECT_EQ(native->getNSFont(), made); // kept
    // Each setting makes it anew, with the new value.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"size", [&] { font->getSize()->set(20); }},
        {"bold", [&] { font->getBold()->set(true); }},
        {"italic", [&] { font->getItalic()->set(true); }},
        {"replaced size", [&] { font->setSize(new zebCore::cNumber<int>(9)); }},
    };
    // The changes add up: after the last one the font has size 9 and is bold and italic. Expected
    // values are read from the cFont.
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        const zebPlatform::KitFont* again = native->getNSFont();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->size, font->getSize()->get());
        EXPECT_EQ(again->bold, font->getBold()->get());
        EXPECT_EQ(again->italic, font->getItalic()->get());
    }
    // A face no installed family has, or none, gives no kit font.
    font->getFace()->set(zebCore::cString("No Such Family"));
    EXPECT_EQ(native->getNSFont(), nullptr);
    // Here the face object itself is missing, where the step above gave it an unknown name.
    font->setFace(nullptr);
    EXPECT_EQ(native->getNSFont(), nullptr);
    // Following another font.
    tPointer<cFont> other(new cFont(zebCore::cString("DejaVu Sans"), 30));
    // The new font has an installed family, so the null of the missing face ends.
    native->setFont(other.get());
    ASSERT_NE(native->getNSFont(), nullptr);
    EXPECT_EQ(native->getNSFont()->size, 30);
}

TEST(NativeFontTest, TheBoldSystemFontIsTheKitsFamilyBold)
{
    tPointer<cFont> bold(cNativeFont::createBoldSystemFont());
    EXPECT_EQ(bold->getFace()->toStdString(), zebPlatform::KitFont::systemFont(13).family);
    EXPECT_EQ(bold->getSize()->get(), 13);
    EXPECT_TRUE(bold->getBold()->get());
    tPointer<cNativeFont> native(new cNativeFont(bold.get()));
    ASSERT_NE(native->getNSFont(), nullptr);
    EXPECT_TRUE(native->getNSFont()->bold);
}
