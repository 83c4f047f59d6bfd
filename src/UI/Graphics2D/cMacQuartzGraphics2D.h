#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/Vector.h"
#include "UI/Graphics2D/cGraphics2D.h"

namespace zebPlatform {
class KitGraphics;
class KitTextBox;
struct KitTextAttributes;
} // namespace zebPlatform

namespace zebUI {

// The 2D drawing interface on the kit's graphics (Cairo, and Pango for text). The view hands
// it the graphics of its window's display pass for one paint; without them every primitive
// does nothing. Each primitive but clear keeps its state changes to itself. Images it makes
// keep their drawable pixels between draws; text regions are laid out and drawn through one
// text box, reused for every region. Main thread only.
class cMacQuartzGraphics2D : public cGraphics2D
{
public:
    ZEB_DECLARE_CLASS(cMacQuartzGraphics2D)

    explicit cMacQuartzGraphics2D(zebMath::cBoundedRectangle<int>* bounds);
    ~cMacQuartzGraphics2D() override;

    // The graphics drawn into until the next call (null: none).
    void setContext(zebPlatform::KitGraphics* context) { mContext = context; }
    zebPlatform::KitGraphics* getContext() const { return mContext; }

    // A zebImaging::cMacCGImage of the size and colour space; null for a null colour space,
    // a negative size or one too large for a buffer.
    zebImaging::cImage<unsigned char>* createImage(const zebImaging::cColorSpace* colorSpace,
                                                   const zebMath::cDimension2<int>* dimensions) override;
    zebImaging::cImage<unsigned char>* createImage(const zebImaging::cColorSpace* colorSpace, const int& width,
                                                   const int& height) override;

    using cGraphics2D::drawImage;
    using cGraphics2D::drawLine;
    void clear() override;
    // Passes the flag true.
    void drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y, const float& scale) override;
    void drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y, const float& scale,
                   const float& opacity, const bool& flag) override;
    // (x, y) is the lower-left corner of the drawn image; a bottom-up image is shown upright
    // and a negative scale turns the image upside down.
    void drawImage(zebImaging::cImage<unsigned char>* image, const cImageDrawOptions& options) override;
    // One point wide.
    void drawLine(const int& x1, const int& y1, const int& x2, const int& y2) override;
    // Without antialiasing, between the pixel centres of the two points.
    void drawLine(const int& width, const int& x1, const int& y1, const int& x2, const int& y2) override;
    void drawRectangle(const int& x, const int& y, const int& width, const int& height, const int& lineWidth) override;
    // Fills (x, y + 1, width, height - 2): a point is left out at the bottom and at the top.
    void fillRectangle(const int& x, const int& y, const int& width, const int& height) override;
    // A circle of diameter width centred in the rectangle (the height places the centre only).
    void fillCircle(const int& x, const int& y, const int& width, const int& height) override;
    // Nothing for a null or disabled region or an empty text.
    void drawTextRegion(cTextRegion* region) override;
    // The frame the region's text takes as drawTextRegion draws it in a rectangle of no bound
    // height (multiline text wrapped at the rectangle's width), in whole points; (0, 0) for what
    // draws nothing.
    static zebMath::Vector2<int> getTextRegionSize(const cTextRegion* region);

    // The text box the last region was drawn with (null before the first region was drawn).
    zebPlatform::KitTextBox* getTextBox() const { return mTextBoxes.empty() ? nullptr : mTextBoxes.front().get(); }

private:
    // The box that sets the text: one kept per text drawn lately (a view draws several regions
    // each pass, and each box keeps its measured layouts while its text stays).
    zebPlatform::KitTextBox& textBoxFor(const std::string& text, const zebPlatform::KitTextAttributes& attributes);

    zebPlatform::KitGraphics* mContext = nullptr;
    // Most recently used first.
    std::vector<std::unique_ptr<zebPlatform::KitTextBox>> mTextBoxes;
};

} // namespace zebUI
