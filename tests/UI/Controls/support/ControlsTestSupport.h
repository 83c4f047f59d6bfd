#pragma once

// Helpers of the controls' tests: controls placed in the headless kit window of the UI
// fixture, their views, the window's pixels, and a recorder of action events.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/support/UiTestSupport.h"
#include "Utilities/Actions/cActionEvent.h"

namespace controlsTest {

using namespace uiTest;
using zebPlatform::KitMetrics;
using zebTypes::tPointer;
namespace KitInput = zebPlatform::KitInput;

// A size as a pair, for comparisons.
inline std::pair<int, int> sizeOf(const zebMath::cDimension2<int>* size)
{
    return {size->x, size->y};
}

// The commands of the action events a producer fired, in order.
class cActionRecorder : public zebUI::cActionEventListener
{
public:
    const zebCore::cClass* getClass() const override { return zebUI::cActionEventListener::getClass(); }
    void actionPerformed(const zebUI::cActionEvent* event) override
    {
        commands.push_back(event->getActionCommand()->toStdString());
    }
    std::vector<std::string> commands;
};

class ControlsFixture : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        recorder = new cActionRecorder();
    }
    void TearDown() override
    {
        recorder = nullptr;
        UiFixture::TearDown();
    }

    // A window of another size (before show), its root panel filling it.
    void useWindow(int width, int height)
    {
        window = zebPlatform::KitWindow::create(KitRect(0, 0, width, height));
        setBounds(root.get(), 0, 0, width, height);
    }

    // Adds a control to the window's root panel at a rectangle (origin top left); returns it.
    template <class T>
    T* place(T* control, int x, int y, int width, int height)
    {
        setBounds(control, x, y, width, height);
        add(root.get(), control);
        return control;
    }

    // The view of a component's peer (null before it is on screen).
    template <class V = zebPlatform::KitView>
    static V* viewOf(zebUI::cComponent* component)
    {
        return dynamic_cast<V*>(component->getNativeComponent()->getNativeView().get());
    }

    // The centre of a component's view, in window points.
    KitPoint centreOf(zebUI::cComponent* component) const
    {
        const KitRect f = component->getNativeComponent()->getNativeView()->frameInWindow();
        return {f.minX() + f.size.width / 2, f.minY() + f.size.height / 2};
    }

    // The window's picture of a rectangle of window points (y up), top row first, RGBA.
    std::vector<std::uint8_t> pixels(const KitRect& rect)
    {
        const zebPlatform::KitImage& image = window->image();
        const double scale = image.scale();
        const int x0 = static_cast<int>(rect.minX() * scale);
        const int width = static_cast<int>(rect.size.width * scale);
        const int height = static_cast<int>(rect.size.height * scale);
        const int top = image.pixelHeight() - static_cast<int>(rect.maxY() * scale);
        std::vector<std::uint8_t> rgba;
        rgba.reserve(static_cast<std::size_t>(width) * height * 4);
        for (int y = top; y < top + height; ++y)
            for (int x = x0; x < x0 + width; ++x) {
                const zebPlatform::KitPixel p = image.pixel(x, y);
                rgba.insert(rgba.end(), {p.red, p.green, p.blue, p.alpha});
            }
        return rgba;
    }

    // One pixel of the window (window points, y up).
    zebPlatform::KitPixel pixelAt(double x, double y)
    {
        const zebPlatform::KitImage& image = window->image();
        return image.pixel(static_cast<int>(x * image.scale()), image.pixelHeight() - 1 - static_cast<int>(y * image.scale()));
    }

    tPointer<cActionRecorder> recorder;
};

} // namespace controlsTest
