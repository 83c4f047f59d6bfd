// The read-only text view in a scroll view: its lines wrapped to the room's width, as high as
// they are, the bar shown while they are higher than the room, and the keys scrolling it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Kit/KitEvent.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitTextView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/support/KitStageSupport.h"

using namespace zebPlatform;

namespace kitTextViewTestFile {
namespace {

// Builds a 300 by 200 window filled by a scroll view whose document is a text view, then checks
// wrapping, height and key scrolling through it. Keys go in at the window and reach the text as
// its first responder, and their effect is read back as the top of the visible rectangle. The one
// test runs in sequence on the same views, so each stage starts from the text, size and scroll
// position the one before left.
class KitTextViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = KitWindow::create({0, 0, 300, 200});
        scroll = std::make_shared<KitScrollView>(KitRect(0, 0, 300, 200));
        scroll->setHasVerticalScroller(true);
        scroll->setAutohidesScrollers(true);
        text = std::make_shared<KitTextView>();
        scroll->setDocumentView(text);
        window->contentView()->addSubview(scroll);
        window->makeKeyAndOrderFront();
        window->makeFirstResponder(text.get());
    }
    void TearDown() override { window.reset(); }
    void key(char16_t c) { KitInput::keyDown(*window, std::u16string(1, c)); }
    double scrolled() const { return scroll->documentVisibleRect().origin.y; }

    // Declared first, so it is constructed before the views and destroyed after them.
    kitTest::cKitStage stage;
    std::shared_ptr<KitWindow> window;
    std::shared_ptr<KitScrollView> scroll;
    std::shared_ptr<KitTextView> text;
};

} // namespace

TEST_F(KitTextViewTest, ALongTextWrapsToTheRoomAndTheKeysScrollThroughIt)
{
    std::string paragraph;
    for (int i = 0; i < 20; ++i)
        paragraph += "Every word of this sentence is shown, wrapped to the width of the view. ";
    // Each paragraph is 20 sentences of 72 characters, 1440 in all, with an empty line between the
    // two.
    text->setString(paragraph + "\n\n" + paragraph);
    const double room = scroll->contentView()->bounds().size.width;
    EXPECT_EQ(text->frame().size.width, room) << "the lines are as wide as the room";
    EXPECT_GT(text->frame().size.height, 3 * scroll->contentView()->bounds().size.height);
    EXPECT_TRUE(scroll->verticalScroller()->isEnabled());
    EXPECT_EQ(scrolled(), 0);
    const struct
    {
        char16_t key;
        const char* name;
        int direction; // of the move: +1 down, -1 up
    } steps[] = {{KitFunctionKey::DOWN_ARROW, "Down", 1}, {KitFunctionKey::PAGE_DOWN, "Page Down", 1},
                 {KitFunctionKey::END, "End", 1},          {KitFunctionKey::UP_ARROW, "Up", -1},
                 {KitFunctionKey::PAGE_UP, "Page Up", -1}, {KitFunctionKey::HOME, "Home", -1}};
    // Each key starts where the last one stopped, so the order matters: Down and Page Down must
    // leave End some way to go, and Up and Page Up must leave some for Home.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const double before = scrolled();
        key(step.key);
        // Both comparisons are needed: a key that moves nothing makes both false and fails
        // whichever its direction expects to be true.
        EXPECT_EQ(scrolled() > before, step.direction > 0);
        EXPECT_EQ(scrolled() < before, step.direction < 0);
    }
    EXPECT_EQ(scrolled(), 0) << "Home";
    // A short text fits: nothing to scroll.
    text->setString("Short.");
    EXPECT_LT(text->frame().size.height, scroll->contentView()->bounds().size.height);
    EXPECT_FALSE(scroll->verticalScroller()->isEnabled());
    // A wider room takes longer lines.
    const double high = text->frame().size.height;
    text->setString(paragraph);
    const double narrowHeight = text->frame().size.height;
    // The text is not set again, so the new width and lower height must come from the resize
    // alone.
    scroll->setFrame({0, 0, 600, 200});
    EXPECT_EQ(text->frame().size.width, scroll->contentView()->bounds().size.width);
    EXPECT_LT(text->frame().size.height, narrowHeight);
    // Shows that the paragraph took more height than the single word, so the comparison above was
    // made on wrapped text.
    EXPECT_GT(narrowHeight, high);
}

} // namespace kitTextViewTestFile
