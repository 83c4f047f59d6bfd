/*
 * Turns drawing and input into strings, lists and counters that an overlay test compares
 * afterwards. A test draws controls through the recording renderer, which notes most calls as text
 * in call order and keeps colours and images in lists beside them. The probe control sits on the
 * receiving end: it notes the renderer's origin and alpha when it is drawn, and the events that
 * are handed to it. Events and pictures come from small factory functions. The fixture puts a
 * manual clock on the current thread's run loop, so timed behaviour runs only when a test calls
 * advance().
 */
#pragma once

// Shared helpers of the overlay control tests: a renderer that writes down what it is asked to
// draw (coordinates with the origin added), a control that records its calls, pictures of a
// size, events, and a fixture whose run loop follows a hand-moved clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Platform/RunLoop.h"
#include "UI/Graphics2D/cGraphicsView2D.h"
#include "UI/Overlay/cOverlayControl.h"
#include "UI/Overlay/cOverlayControlColorDefines.h"
#include "UI/Overlay/cOverlayControlContainer.h"
#include "UI/Overlay/cOverlayControlRenderer.h"
#include "UI/support/KeptOverlayColors.h"
#include "Utilities/Actions/cActionEvent.h"

namespace overlayTest {

using namespace std::chrono_literals;
using zebTypes::tPointer;

// Each entry in calls is a word followed by its integers, separated by spaces. The side lists run
// in step with one kind of entry: the second "fill" belongs to fillColors[1], and likewise "image"
// to images and "text" to textColors. Points, ovals, gradients and rotated images are accepted but
// leave no entry.
class cRecordingRenderer : public zebUI::cOverlayControlRenderer
{
public:
    explicit cRecordingRenderer(zebUI::cGraphicsView* view = nullptr)
        : cOverlayControlRenderer(view)
    {
    }
    using cOverlayControlRenderer::drawImage;
    using cOverlayControlRenderer::drawLine;
    using cOverlayControlRenderer::drawRectangle;
    using cOverlayControlRenderer::fillRectangle;
    using cOverlayControlRenderer::fillOval;
    using cOverlayControlRenderer::drawOval;
    using cOverlayControlRenderer::fillGradientRectangle;
    using cOverlayControlRenderer::drawRotatedImage;

    void beginRendering() override { note("begin", {}); }
    void endRendering() override { note("end", {}); }
    void beginOutline() override { note("outline", {}); }
    // Returns the depth after the save, so the outermost clip gets 1 and a nested one 2. endClip()
    // returns the depth that remains, 0 once the outermost is closed.
    int beginClip() override
    {
        note("save", {});
        return ++clipDepth;
    }
    // Unlike the drawing calls, x and y are noted as passed, without the origin. The radii lose
    // their fractions.
    void clipRoundedRectangle(const int& x, const int& y, const int& w, const int& h, const float& r1,
                              const float& r2, const float& r3, const float& r4, const int&) override
    {
        note("clip", {x, y, w, h, static_cast<int>(r1), static_cast<int>(r2), static_cast<int>(r3),
                      static_cast<int>(r4)});
    }
    int endClip() override
    {
        note("restore", {});
        return --clipDepth;
    }
    void drawLine(const int& width, const int& x1, const int& y1, const int& x2, const int& y2) override
    {
        note("line", {width, ox() + x1, oy() + y1, ox() + x2, oy() + y2});
    }
    void drawPoint(const int&, const int&, const int&) override {}
    void drawRectangle(const int& x, const int& y, const int& w, const int& h, const int& lineWidth,
                       const int& radius, const bool&) override
    {
        note("stroke", {ox() + x, oy() + y, w, h, lineWidth, radius});
    }
    void drawRoundedRectangle(const int& x, const int& y, const int& w, const int& h, const int& lineWidth,
                              const float& r1, const float&, const float&, const float&, const int&) override
    {
        // Only the first corner radius is noted, so a test can't tell from this entry whether the
        // other three differ.
        note("rounded", {ox() + x, oy() + y, w, h, lineWidth, static_cast<int>(r1)});
    }
    void fillRectangle(const int& x, const int& y, const int& w, const int& h, const int& radius,
                       const bool&) override
    {
        note("fill", {ox() + x, oy() + y, w, h, radius});
        // Stores the colour by value, because the renderer's current colour may be different by
        // the time the test looks.
        fillColors.push_back(*getColor());
    }
    void fillGradientRectangle(const int&, const int&, const int&, const int&,
                               const zebMath::cColor4<float>*) override
    {
    }
    void drawOval(const int&, const int&, const int&, const int&) override {}
    void fillOval(const int&, const int&, const int&, const int&) override {}
    void drawRotatedImage(tImage*, const int&, const int&, const int&, const int&, const float&, const int&,
                          const int&) override
    {
    }
    void drawImage(tImage* image, const int& x, const int& y, const int& w, const int& h, const int&, const int&,
                   const int&, const int&) override
    {
        note("image", {ox() + x, oy() + y, w, h});
        // A plain pointer, which doesn't keep the image alive. Comparing it is enough to check
        // which image was drawn.
        images.push_back(image);
    }
    // Six pixels a character (cut off at the region's width, when it has one), 14 high; (0, 0)
    // for no text.
    zebMath::Vector2<int> getTextRegionSize(const zebUI::cTextRegion* region) override
    {
        if (region == nullptr || region->getText()->isEmpty())
            return {};
        const int width = 6 * region->getText()->length();
        const float limit = region->getRectangle()->getSize()->x;
        // A negative width means no limit. Five characters measure 30: a limit of 20 gives 20, a
        // limit of -1 gives 30, and a limit of 0 gives 0. The height stays 14 even when the width
        // is cut.
        return {limit >= 0 ? std::min(width, static_cast<int>(limit)) : width, 14};
    }
    void drawTextRegion(const zebUI::cTextRegion* region) override
    {
        const zebMath::cRectangle<float>* r = region->getRectangle();
        // The location is cut to whole pixels before the origin is added: 2.9 with an origin of 10
        // is written as 12. The alignment names come last, horizontal before vertical.
        calls.push_back("text \"" + region->getText()->toStdString() + "\" " +
                        std::to_string(ox() + static_cast<int>(r->getLocation()->x)) + " " +
                        std::to_string(oy() + static_cast<int>(r->getLocation()->y)) + " " +
                        std::to_string(static_cast<int>(r->getSize()->x)) + " " +
                        std::to_string(static_cast<int>(r->getSize()->y)) + " " +
                        region->getHorizontalTextAlignment()->getName()->toStdString() + " " +
                        region->getVerticalTextAlignment()->getName()->toStdString());
        textColors.push_back(*region->getTextColor());
    }

    // The calls of one kind.
    std::vector<std::string> only(const std::string& kind) const
    {
        std::vector<std::string> out;
        // Matches at the start of the entry only, so "line" doesn't pick up "outline". A longer
        // prefix narrows the choice, but "fill 1" also finds "fill 10". The order of the calls is
        // kept.
        for (const std::string& call : calls)
            if (call.rfind(kind, 0) == 0)
                out.push_back(call);
        return out;
    }

    std::vector<std::string> calls;
    std::vector<tImage*> images;
    std::vector<zebMath::cColor4<float>> textColors;
    std::vector<zebMath::cColor4<float>> fillColors;
    // Back at 0 when every save has had its restore.
    int clipDepth = 0;

private:
    // Read afresh for each call, so an entry reflects the origin in force at that moment.
    int ox() const { return getOrigin()->getLocation()->x; }
    int oy() const { return getOrigin()->getLocation()->y; }
    void note(const char* what, std::initializer_list<int> values)
    {
        std::string call = what;
        for (int value : values)
            call += " " + std::to_string(value);
        calls.push_back(call);
    }
};

// A view for the renderer to draw into (a 2D view: it takes input like any graphics view).
class cOverlayTestView : public zebUI::cGraphicsView2D
{
};

// A control that writes down what reaches it.
class cProbeControl : public zebUI::cOverlayControl
{
public:
    cProbeControl(int x, int y, int w, int h, std::string name = "probe")
        : cOverlayControl(new zebMath::cRectangle<int>(x, y, w, h))
        , name(std::move(name))
    {
    }
    // Adds one entry to drawn and one to alphas, so the same index in both describes the same
    // draw. The position is the renderer's origin, not this control's own rectangle.
    void draw(zebUI::cOverlayControlRenderer* renderer) override
    {
        const zebMath::cRectangle<int>* o = renderer->getOrigin();
        drawn.push_back(name + " " + std::to_string(o->getLocation()->x) + " " + std::to_string(o->getLocation()->y));
        alphas.push_back(renderer->getAlpha()->get());
    }
    void visibleChanged() override { ++visibleChanges; }
    void enabledChanged() override { ++enabledChanges; }
    void focusChanged(const bool& focused) override
    {
        // Noted before the base class runs, so the entry is there before anything the base does in
        // response.
        focusChanges.push_back(focused);
        cOverlayControl::focusChanged(focused);
    }
    zebUI::cOverlayControl* mouseEvent(zebUI::cMouseEvent* event) override
    {
        record(event);
        // The event is recorded even when the control declines it, so a test can see that it was
        // offered.
        return handles ? this : nullptr;
    }
    void mouseMotionEvent(zebUI::cMouseEvent* event) override { record(event); }
    zebUI::cOverlayControl* gestureEvent(const zebUI::cGestureEvent* event) override
    {
        events.push_back(event->getType()->getName()->toStdString());
        return handles ? this : nullptr;
    }
    void gestureEnded(const zebUI::cGestureEvent*) override { events.push_back("gesture ended"); }
    // Keys are reported as handled whatever the handles flag says.
    bool keyEvent(const zebUI::cKeyEvent*) override
    {
        events.push_back("key");
        return true;
    }

    std::string name;
    std::vector<std::string> drawn;
    std::vector<float> alphas;
    std::vector<std::string> events;
    std::vector<bool> focusChanges;
    int visibleChanges = 0;
    int enabledChanges = 0;
    // Decides the answer to mouse and gesture events only.
    bool handles = true;

private:
    // Writes "<type> <x> <y>" with the location exactly as the event carries it. Clicks and motion
    // share this form and differ only by the type name.
    void record(zebUI::cMouseEvent* event)
    {
        events.push_back(event->getType()->getName()->toStdString() + " " + std::to_string(event->getLocation()->x) +
                         " " + std::to_string(event->getLocation()->y));
    }
};

// A container to test with (the container draws nothing of its own).
class cProbeContainer : public zebUI::cOverlayControlContainer
{
public:
    cProbeContainer(int x, int y, int w, int h)
        : cOverlayControlContainer(new zebMath::cRectangle<int>(x, y, w, h))
    {
    }
};

// Counts the actions a producer fires.
class cActionCounter : public zebUI::cActionEventListener
{
public:
    // Ignores the event and its source, so one counter added to several producers gives their
    // total.
    void actionPerformed(const zebUI::cActionEvent*) override { ++count; }
    int count = 0;
};

// A picture of the size in one colour.
inline zebImaging::cImage<unsigned char>* picture(int w, int h, const std::array<unsigned char, 4>& rgba = {255, 255,
                                                                                                         255, 255})
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
        zebMath::cDimension2<int>(w, h), zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
    auto* image = new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
    unsigned char* bytes = image->getBytes();
    // Relies on rows being packed without padding, four bytes a pixel. In a picture 3 wide, pixel
    // (1, 2) is i = 7 and fills bytes 28 to 31.
    for (int i = 0; i < w * h; ++i)
        for (int k = 0; k < 4; ++k)
            bytes[i * 4 + k] = rgba[static_cast<std::size_t>(k)];
    return image;
}

inline zebUI::cMouseEvent* mouse(const zebUI::cMouseEventType* type, int x, int y,
                                 zebCore::cEventProducer* source = nullptr)
{
    // A left-button event with its five trailing flags off. The two arguments after the location
    // are null, so code under test that needs them has to build its own event.
    return new zebUI::cMouseEvent(source, new zebMath::cPoint2<int>(x, y), nullptr, nullptr, type,
                                  zebUI::cMouseButtonType::LEFT.get(), false, false, false, false, false);
}

// Distinct overlay colours: entry i is (i / 16, 0.5, 1 - i / 16, 1).
inline void installDistinctOverlayColors()
{
    // Static because its address is handed to setColorDefines() and has to stay valid after this
    // function returns. Another call refills the same table.
    static zebUI::cOverlayControlColorDefines defines;
    // Sixteenths are exact in float, so a test may compare for equality: entry 4 is (0.25, 0.5,
    // 0.75, 1).
    for (int i = 0; i < zebUI::OVERLAY_COLOR_COUNT; ++i)
        defines.getColors()[i] = new zebMath::cColor4<float>(static_cast<float>(i) / 16.0f, 0.5f,
                                                              1.0f - static_cast<float>(i) / 16.0f, 1.0f);
    zebUI::cOverlayControlColorDefines::setColorDefines(&defines);
}

// Each test starts with a drained pool and a run loop on a clock that moves only when told, and
// leaves the overlay colour table as it found it.
class OverlayFixture : public ::testing::Test
{
protected:
    // A derived fixture that overrides this has to call it, or advance() has no clock to move.
    void SetUp() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        clock = std::make_shared<zebPlatform::ManualRunLoopClock>(0ms);
        zebPlatform::RunLoop::current().setClock(clock);
    }
    void TearDown() override
    {
        // Takes the manual clock off the loop, so later tests on this thread don't inherit a
        // stopped one.
        zebPlatform::RunLoop::current().setClock(nullptr);
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // Moves the clock and lets the loop fire what became due.
    void advance(std::chrono::nanoseconds by)
    {
        // The clock moves before the loop runs, otherwise nothing new would be due.
        clock->advance(by);
        bool marker = false;
        zebPlatform::RunLoop::current().post([&] { marker = true; });
        // The posted marker ends the run, and the limit turns a stuck loop into a failure. A
        // failed assertion leaves only advance(), so the test body continues. The lambdas hold the
        // local marker by reference, so they must not run after this function returns.
        ASSERT_TRUE(zebPlatform::RunLoop::current().runUntil([&] { return marker; }, std::chrono::seconds(20)));
    }

    std::shared_ptr<zebPlatform::ManualRunLoopClock> clock;

private:
    // Built before SetUp() and destroyed after TearDown(), so its lifetime spans any colour table
    // a test installs.
    cKeptOverlayColors mColors;
};

} // namespace overlayTest
