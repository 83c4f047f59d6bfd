// A window whose content is a row or column of controls sized to their preferred sizes: the
// controls' own limits do not keep the user from enlarging it; only a layout that fixes its
// length on purpose (preferred-size mode) or the window's own limit does.

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "Core/Objects/tPointer.h"
#include "Platform/Kit/KitInput.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cNativeButton.h"
#include "UI/Controls/cStandardButtonType.h"
#include "UI/Controls/cTextField.h"
#include "UI/Layout/cColumnLayoutManager.h"
#include "UI/Layout/cRowLayoutManager.h"
#include "UI/Windows/cFrame.h"
#include "UI/support/WindowTestSupport.h"

using namespace windowTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

class WindowOfControlsTest : public WindowFixture
{
protected:
    // A failed ASSERT leaves a test early with its frame still on screen. Hiding and releasing it
    // here, before the base class tears down, covers that case; after a normal end of a loop the
    // pointer is already null.
    void TearDown() override
    {
        if (frame)
            frame->getDisplayable()->set(false);
        frame = nullptr;
        WindowFixture::TearDown();
    }
    // Looks the native window up anew on each call, since the tests replace the frame. Use it only
    // once the frame has been shown.
    zebPlatform::KitWindow* kit() const { return peerOf(frame.get())->getNSWindow(); }

    tPointer<cFrame> frame;
};

// Used where a test needs a button of fixed size; the last test counts on each being 82 wide.
cComponent* okButton()
{
    return cNativeButton::createStandardButton(cStandardButtonType::OK.get());
}

} // namespace

TEST_F(WindowOfControlsTest, ARowOrColumnOfControlsLetsTheUserEnlargeTheWindow)
{
    struct Case
    {
        const char* name;
        // A factory and not a finished object, so that each case starts with a layout manager no
        // other frame has used.
        std::function<cLayoutManager*()> layout;
        std::function<void(cFrame*)> fill;
        // The frame after the user asked for a content of 700 x 500 (from 300 x 150).
        int width;
        // This is the whole frame, title bar included: a content height of 500 gives 500 + 22 =
        // 522, just as the starting height of 172 stands for a content of 150.
        int height;
    };
    auto buttons = [](cFrame* f) {
        f->getComponents()->add(new cButton("Rotate"));
        f->getComponents()->add(new cButton("Dissect"));
    };
    auto fixedButtons = [](cFrame* f) {
        f->getComponents()->add(okButton());
        f->getComponents()->add(okButton());
    };
    auto fields = [](cFrame* f) {
        f->getComponents()->add(new cTextField());
        f->getComponents()->add(new cButton("Find"));
    };
    auto row = [] { return new cRowLayoutManager(6); };
    auto column = [] { return new cColumnLayoutManager(6); };
    const Case cases[] = {
        {"a row of buttons", row, buttons, 700, 522},
        {"a row of buttons of fixed size", row, fixedButtons, 700, 522},
        {"a column of buttons", column, buttons, 700, 522},
        {"a column of a field and a button", column, fields, 700, 522},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame = new cFrame(zebCore::cString("Atlas"));
        // Bounds, layout and content are all in place before the frame is shown, so the native
        // window's limits can be read right after.
        setBounds(frame.get(), 10, 10, 300, 172);
        frame->setLayoutManager(c.layout());
        c.fill(frame.get());
        frame->getDisplayable()->set(true);
        ASSERT_NE(kit(), nullptr);
        EXPECT_TRUE(kit()->styleMask() & zebPlatform::KitWindowStyle::RESIZABLE);
        // Half of INT_MAX is enough to count as no limit, so the test does not depend on the exact
        // large number the window reports.
        EXPECT_GE(kit()->maxSize().width, INT_MAX / 2);
        EXPECT_GE(kit()->maxSize().height, INT_MAX / 2);
        zebPlatform::KitRect content = kit()->contentRect();
        // The platform counts y upwards from the lower edge. The content grows from 150 to 500, so
        // its origin goes down by 350 to keep the top edge where it was.
        content.origin.y -= 350;
        content.size = {700, 500};
        zebPlatform::KitInput::windowResized(*kit(), content);
        EXPECT_EQ(frame->getBounds()->getSize()->x, c.width);
        EXPECT_EQ(frame->getBounds()->getSize()->y, c.height);
        // The frame is hidden and released before the next case makes its own, so that only one
        // window is up at a time.
        frame->getDisplayable()->set(false);
        frame = nullptr;
    }
}

TEST_F(WindowOfControlsTest, APreferredSizeRowOrTheWindowsOwnLimitStillHoldsIt)
{
    // A row in preferred-size mode is as wide as its buttons: the window is no wider, but it
    // may grow taller.
    frame = new cFrame(zebCore::cString("Atlas"));
    setBounds(frame.get(), 10, 10, 300, 172);
    // Held in a tPointer because the mode has to be switched on before the frame receives the
    // layout.
    tPointer<cRowLayoutManager> row(new cRowLayoutManager(6));
    row->getPreferredSizeMode()->set(true);
    frame->setLayoutManager(row.get());
    frame->getComponents()->add(okButton());
    frame->getComponents()->add(okButton());
    frame->getDisplayable()->set(true);
    ASSERT_NE(kit(), nullptr);
    const int* inset = frame->getAggregatedInset()->getValues();
    // Two buttons of 82 with the row's gap of 6 make 170, and the frame's left and right insets
    // are added, as the limit applies to the window and not to its content.
    const int fixed = 82 + 6 + 82 + inset[0] + inset[2];
    EXPECT_EQ(kit()->maxSize().width, fixed);
    EXPECT_GE(kit()->maxSize().height, INT_MAX / 2);
    zebPlatform::KitRect content = kit()->contentRect();
    // The origin is left alone this time, since only the resulting sizes are checked.
    content.size = {700, 500};
    zebPlatform::KitInput::windowResized(*kit(), content);
    // The two directions are independent: the width asked for is cut to the limit, while the
    // height is granted in full as 500 + 22.
    EXPECT_EQ(frame->getBounds()->getSize()->x, fixed);
    EXPECT_EQ(frame->getBounds()->getSize()->y, 522);
    frame->getDisplayable()->set(false);

    // The window's own limit holds whatever the content.
    frame = new cFrame(zebCore::cString("Atlas"));
    setBounds(frame.get(), 10, 10, 300, 172);
    frame->setLayoutManager(new cRowLayoutManager(6));
    frame->getComponents()->add(new cButton("Rotate"));
    // The limit covers the whole frame with its title bar. The request for a content of 700 x 500
    // therefore ends at a frame of 400 x 250, although the row itself would allow more.
    frame->setUserMaximumSize(new zebMath::cDimension2<int>(400, 250));
    frame->getDisplayable()->set(true);
    ASSERT_NE(kit(), nullptr);
    content = kit()->contentRect();
    content.size = {700, 500};
    zebPlatform::KitInput::windowResized(*kit(), content);
    EXPECT_EQ(frame->getBounds()->getSize()->x, 400);
    EXPECT_EQ(frame->getBounds()->getSize()->y, 250);
}
