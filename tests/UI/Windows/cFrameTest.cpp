// Frames: a titled, closable, miniaturisable, resizable kit window with a status line over a
// 22-point bottom border, the frame listener, and pictures of the content.

#include <gtest/gtest.h>

#include "Core/Objects/tPointer.h"
#include "Imaging/Images/cImage.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitView.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cFrameListener.h"
#include "UI/Windows/cNativeFrame.h"
#include "UI/support/WindowTestSupport.h"

using namespace windowTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

// Drives a frame and its native peer on the kit and checks what ends up in the kit window, the
// status label and captured pictures. Each test starts with a 400 x 300 frame that is not yet on
// the screen; making it displayable creates the kit window, though the peer can be asked before
// that. Status changes travel from the frame, or from the string it holds, to the label, border
// and inset, and to a listener's counters. TearDown uses `frame`, so a test that drops it must put
// another in its place.
class cFrameTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        frame = new cFrame(zebCore::cString("Atlas"));
        setBounds(frame.get(), 10, 10, 400, 300);
    }
    void TearDown() override
    {
        frame->getDisplayable()->set(false);
        frame = nullptr;
        WindowFixture::TearDown();
    }
    cNativeFrame* peer() const { return dynamic_cast<cNativeFrame*>(frame->getNativeComponent()); }
    cMacWindow* kit() const { return peer()->getNSWindow(); }
    // Index 3 of the inset is the bottom edge, the one the status border adds to.
    int bottomInset() const { return peer()->getNativeInset()->getValues()[3]; }
    tPointer<cFrame> frame;
};

class cStatusRecorder : public cFrameListener
{
public:
    void statusStringChanged(zebCore::cPropertyChangeEvent*) override { ++changes; }
    bool statusStringModifying(zebCore::cModifiableChangeEvent*) override
    {
        // Counts the question and answers false, which lets the change go ahead.
        ++modifying;
        return false;
    }
    int changes = 0;
    int modifying = 0;
};

} // namespace

TEST_F(cFrameTest, AFrameIsTitledClosableMiniaturisableAndResizable)
{
    frame->getDisplayable()->set(true);
    ASSERT_NE(kit(), nullptr);
    EXPECT_EQ(kit()->styleMask(), zebPlatform::KitWindowStyle::TITLED | zebPlatform::KitWindowStyle::CLOSABLE |
                                      zebPlatform::KitWindowStyle::MINIATURIZABLE |
                                      zebPlatform::KitWindowStyle::RESIZABLE);
    EXPECT_EQ(peer()->getStatusLabel(), nullptr);
    // Made by class name, with an empty title.
    tPointer<zebCore::cObject> made(cFrame::ZEB_CLASS->createInstance());
    auto* byName = dynamic_cast<cFrame*>(made.get());
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->getTitle()->isEmpty());
}

TEST_F(cFrameTest, AStatusSetBeforehandShowsWhenTheWindowIsMade)
{
    frame->setStatusString(new zebCore::cString("Ready"));
    EXPECT_EQ(peer()->getStatusLabel(), nullptr);
    frame->getDisplayable()->set(true);
    zebPlatform::KitView* label = peer()->getStatusLabel();
    ASSERT_NE(label, nullptr);
    // The label spans y 4 to 18, within the 22-point border; its width is 400 - 22 = 378.
    EXPECT_EQ(label->frame(), KitRect(15, 4, 378, 14));
    EXPECT_EQ(label->superview(), kit()->contentView().get());
    EXPECT_EQ(kit()->contentBorderThicknessForEdge(zebPlatform::KitRectEdge::MIN_Y), 22);
    EXPECT_EQ(bottomInset(), 22);
    // Resizing keeps the label 22 points narrower than the window.
    setBounds(frame.get(), 10, 10, 500, 300);
    EXPECT_EQ(label->frame(), KitRect(15, 4, 478, 14));
    // No status: the border the window had, no label, the inset back.
    frame->setStatusString(nullptr);
    EXPECT_EQ(peer()->getStatusLabel(), nullptr);
    EXPECT_EQ(kit()->contentBorderThicknessForEdge(zebPlatform::KitRectEdge::MIN_Y), 0);
    EXPECT_EQ(bottomInset(), 0);
}

TEST_F(cFrameTest, TheLabelFollowsTheTextInsideTheString)
{
    frame->getDisplayable()->set(true);
    tPointer<zebCore::cString> status(new zebCore::cString("Loading"));
    frame->setStatusString(status.get());
    // Kept to show that a longer text leaves the window's width alone.
    const int before = kit()->snapshot()->pixelWidth();
    status->set(zebCore::cString("Loaded 12 structures"));
    settle();
    // The label drew the new text: the status band differs from a blank one.
    std::unique_ptr<zebPlatform::KitImage> shot = kit()->snapshot();
    EXPECT_EQ(shot->pixelWidth(), before);
    int dark = 0;
    // Image rows count from the top while the label's y counts from the bottom, so its span of 4
    // to 18 becomes the rows from height - 18 up to height - 4.
    for (int x = 15; x < 200; ++x)
        for (int y = shot->pixelHeight() - 18; y < shot->pixelHeight() - 4; ++y)
            dark += shot->pixel(x, y).red < 128 ? 1 : 0;
    EXPECT_GT(dark, 20);
}

TEST_F(cFrameTest, TheFrameListenerFollowsReplacedAndChangedStrings)
{
    tPointer<cStatusRecorder> recorder(new cStatusRecorder());
    recorder->setFrame(frame.get());
    tPointer<zebCore::cString> first(new zebCore::cString("a"));
    frame->setStatusString(first.get());
    first->set(zebCore::cString("b"));
    // The recorder knows its frame by now, but hears nothing until its listeners are enabled.
    EXPECT_EQ(recorder->changes, 0);
    recorder->setStatusStringListenerEnabled(true);
    recorder->setStatusStringModifiableListenerEnabled(true);
    first->set(zebCore::cString("c"));
    tPointer<zebCore::cString> second(new zebCore::cString("d"));
    frame->setStatusString(second.get());
    // The frame has let go of `first`, so this change must not be counted.
    first->set(zebCore::cString("e"));
    second->set(zebCore::cString("f"));
    // Changes are "c", the replacement by `second`, and "f". The modifying question comes for the
    // two texts set in place, not for the replacement.
    EXPECT_EQ(recorder->changes, 3);
    EXPECT_EQ(recorder->modifying, 2);
    frame = nullptr;
    // Draining the pool lets go of autoreleased references, so the frame is really destroyed and
    // the recorder's link to it must read null.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(recorder->getFrame(), nullptr);
    frame = new cFrame();
}

TEST_F(cFrameTest, CapturedImagesKeepTheContentsAspect)
{
    // Before the frame is shown there is nothing to capture, so the result is null.
    EXPECT_EQ(frame->captureImage(0), nullptr);
    // 322 less the 22-point title bar leaves content of 400 x 300.
    setBounds(frame.get(), 10, 10, 400, 322);
    frame->getDisplayable()->set(true);
    struct Case
    {
        int width;
        int expectedWidth;
        int expectedHeight;
    };
    // A width of 0 or less means the content's own size; 200 gives a height of 200 * 300 / 400 =
    // 150.
    for (const Case& c : {Case{0, 400, 300}, Case{-3, 400, 300}, Case{200, 200, 150}}) {
        tPointer<zebImaging::cImage<unsigned char>> image(frame->captureImage(c.width));
        ASSERT_TRUE(image) << c.width;
        EXPECT_EQ(image->getSampleModel()->getWidth(), c.expectedWidth);
        EXPECT_EQ(image->getSampleModel()->getHeight(), c.expectedHeight);
    }
}
