#pragma once

// Shared helpers of the 2D graphics tests: a 2D view that paints through a function, a window
// that shows it, pixels read back in view points (y up), and images made pixel by pixel.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Graphics/support/ReferenceImage.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Platform/Kit/KitScreen.h"
#include "UI/Graphics2D/cGraphics2D.h"
#include "UI/Graphics2D/cGraphicsView2D.h"
#include "UI/support/UiTestSupport.h"

namespace uiTest {

// A 2D view whose paint runs a function (none: the view's own paint).
class cPaintView : public zebUI::cGraphicsView2D
{
public:
    std::function<void(zebUI::cGraphics2D*)> painter;
    int paints = 0;
    void paint(zebUI::cGraphics2D* graphics) override
    {
        ++paints;
        if (painter)
            painter(graphics);
        else
            cGraphicsView2D::paint(graphics);
    }
};

inline void setColor(zebUI::cGraphics2D* g, float r, float gr, float b, float a = 1.0f)
{
    const float values[4] = {r, gr, b, a};
    g->getColor()->setValues(values, 4);
}

// An 8-bit image of the colour space whose pixel (x, row) is given by the function, row
// counted in stored order (row 0 first in the buffer).
inline zebImaging::cImage<unsigned char>*
makeImage(const zebImaging::cColorSpace* space, int width, int height,
          const std::function<std::vector<unsigned char>(int x, int row)>& pixel, bool bottomUp = false)
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(zebMath::cDimension2<int>(width, height),
                                                                             space);
    model->getBottomUp()->set(bottomUp);
    auto* image = new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
    const int n = space->getComponentCount();
    unsigned char* data = image->getDataBuffer()->getData();
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const std::vector<unsigned char> p = pixel(x, row);
            for (int c = 0; c < n; ++c)
                data[row * model->getRowStride() + x * n + c] = p[static_cast<std::size_t>(c)];
        }
    return image;
}

// A window whose content is one 2D view filling it (200 x 100 points, origin bottom left).
class Graphics2DFixture : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        zebPlatform::KitScreen::main().backingScaleFactor = 1.0;
        view = new cPaintView();
        setBounds(view.get(), 0, 0, 200, 100);
        add(root.get(), view.get());
        show();
    }
    void TearDown() override
    {
        view = nullptr;
        zebPlatform::KitScreen::main().backingScaleFactor = 1.0;
        UiFixture::TearDown();
    }

    // Draws the window now with the painter and answers its picture.
    const zebPlatform::KitImage& draw(const std::function<void(zebUI::cGraphics2D*)>& painter)
    {
        view->painter = painter;
        window->display();
        return window->image();
    }
    // The pixel at view point (x, y) (y up) of the picture, at the window's scale: the
    // backing pixel of the point's lower-left corner.
    zebPlatform::KitPixel at2D(int x, int y, int scale = 1)
    {
        const zebPlatform::KitImage& image = window->image();
        return image.pixel(x * scale, image.pixelHeight() - 1 - y * scale);
    }
    // The picture's RGBA bytes, top row first.
    std::vector<std::uint8_t> rgba()
    {
        const zebPlatform::KitImage& image = window->image();
        std::vector<std::uint8_t> out;
        for (int y = 0; y < image.pixelHeight(); ++y)
            for (int x = 0; x < image.pixelWidth(); ++x) {
                const zebPlatform::KitPixel p = image.pixel(x, y);
                out.insert(out.end(), {p.red, p.green, p.blue, p.alpha});
            }
        return out;
    }
    ::testing::AssertionResult matches(const std::string& reference, int tolerance = 8, int outliers = 0)
    {
        const zebPlatform::KitImage& image = window->image();
        return glTest::matchesReference(reference, image.pixelWidth(), image.pixelHeight(), rgba(), tolerance,
                                        outliers);
    }

    zebTypes::tPointer<cPaintView> view;
};

inline bool operator==(const zebPlatform::KitPixel& p, const std::vector<int>& rgba)
{
    return rgba.size() == 4 && p.red == rgba[0] && p.green == rgba[1] && p.blue == rgba[2] && p.alpha == rgba[3];
}

inline std::string text(const zebPlatform::KitPixel& p)
{
    return std::to_string(p.red) + "," + std::to_string(p.green) + "," + std::to_string(p.blue) + "," +
           std::to_string(p.alpha);
}

} // namespace uiTest
