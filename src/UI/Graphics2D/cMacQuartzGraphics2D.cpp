/*
 * Carries out the 2D primitives on the graphics held in mContext. Images are drawn from kit
 * pixels, either kept by a cMacCGImage or made for the one draw. Text passes through the
 * quartzTextRegion helpers, which turn a region into a string, attributes and box settings;
 * measuring and drawing share them so that both work from the same input. Drawing takes its text
 * box from a small list ordered by last use, while measuring builds a box of its own.
 */
#include "UI/Graphics2D/cMacQuartzGraphics2D.h"

#include <algorithm>
#include <cmath>

#include "Imaging/Images/cImageFactory.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitTextBox.h"
#include "UI/Graphics2D/cMacCGImage.h"
#include "UI/Graphics2D/cNativeFont.h"
#include "UI/Overlay/cTextRegion.h"

namespace zebUI {

namespace {

// The colour must not be null; optionalColor is the form for colours a region may lack.
zebPlatform::KitColor kitColor(const zebMath::cColor4<float>* c) { return {c->x, c->y, c->z, c->w}; }

std::optional<zebPlatform::KitColor> optionalColor(const zebMath::cColor4<float>* c)
{
    return c != nullptr ? std::optional<zebPlatform::KitColor>(kitColor(c)) : std::nullopt;
}

// A colour's values, put back when the scope ends.
class cColorKeeper
{
public:
    // Holds a plain pointer, so the colour must outlive the keeper.
    explicit cColorKeeper(zebMath::cColor4<float>* color)
        : mColor(color)
        , mValues{color->x, color->y, color->z, color->w}
    {
    }
    // Restores the same object in place, so whoever holds a pointer to the colour sees the old
    // values again.
    ~cColorKeeper() { mColor->setValues(mValues, 4); }
    void set(float r, float g, float b, float a)
    {
        const float values[4] = {r, g, b, a};
        mColor->setValues(values, 4);
    }

private:
    zebMath::cColor4<float>* mColor;
    float mValues[4];
};

} // namespace

cMacQuartzGraphics2D::cMacQuartzGraphics2D(zebMath::cBoundedRectangle<int>* bounds)
    : cGraphics2D(bounds)
{
}

// Defined here because destroying the list of unique_ptr needs the complete KitTextBox, which the
// header only declares.
cMacQuartzGraphics2D::~cMacQuartzGraphics2D() = default;

// Finds a box whose text and attributes both match, or makes one, or, once 16 exist, gives the
// least recently used one the new text. Text colour, margins and box colours are not compared, so
// the caller must set them after each call. The reference survives reordering, since the list
// moves pointers and not boxes, but a later call may give the box another text.
zebPlatform::KitTextBox& cMacQuartzGraphics2D::textBoxFor(const std::string& text,
                                                         const zebPlatform::KitTextAttributes& attributes)
{
    constexpr std::size_t MOST_BOXES = 16;
    auto it = std::find_if(mTextBoxes.begin(), mTextBoxes.end(), [&](const auto& box) {
        return box->string() == text && box->attributes() == attributes;
    });
    if (it == mTextBoxes.end()) {
        if (mTextBoxes.size() < MOST_BOXES)
            mTextBoxes.push_back(std::make_unique<zebPlatform::KitTextBox>(text, attributes, zebPlatform::KitColor{}));
        else
            mTextBoxes.back()->setString(text, attributes);
        // push_back may have moved the list's storage, so the iterator is taken afresh; in both
        // branches the wanted box is the last.
        it = mTextBoxes.end() - 1;
    }
    // Brings the box to the front and keeps the order of the rest: with C found, A B C D becomes C
    // A B D. The last entry is therefore the one to reuse, and the front is what getTextBox
    // answers.
    std::rotate(mTextBoxes.begin(), it, it + 1);
    return *mTextBoxes.front();
}

zebImaging::cImage<unsigned char>* cMacQuartzGraphics2D::createImage(const zebImaging::cColorSpace* colorSpace,
                                                                     const zebMath::cDimension2<int>* dimensions)
{
    if (dimensions == nullptr)
        return nullptr;
    return createImage(colorSpace, dimensions->x, dimensions->y);
}

zebImaging::cImage<unsigned char>* cMacQuartzGraphics2D::createImage(const zebImaging::cColorSpace* colorSpace,
                                                                     const int& width, const int& height)
{
    zebImaging::cSampleModel<unsigned char>* model =
        zebImaging::cDefaultImageFactory<unsigned char>::createSampleModel(colorSpace, width, height);
    // The null test comes first because the data buffer is made by the model itself.
    return model != nullptr ? new zebImaging::cMacCGImage<unsigned char>(model, model->createDataBuffer()) : nullptr;
}

// Fills from (0, 0) over the size of the bounds, whose location plays no part. The fill colour
// stays set afterwards, as no state is saved here.
void cMacQuartzGraphics2D::clear()
{
    if (mContext == nullptr)
        return;
    const zebMath::cDimension2<int>* size = getBounds()->getSize();
    mContext->setFillColor(kitColor(getColor()));
    mContext->fillRect({0, 0, double(size->x), double(size->y)});
}

void cMacQuartzGraphics2D::drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y,
                                     const float& scale)
{
    drawImage(image, x, y, scale, 1.0f, true);
}

void cMacQuartzGraphics2D::drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y,
                                     const float& scale, const float& opacity, const bool& flag)
{
    // The qualified name bypasses virtual dispatch; a plain call with these arguments would enter
    // this override again without end.
    cGraphics2D::drawImage(image, x, y, scale, opacity, flag);
}

void cMacQuartzGraphics2D::drawImage(zebImaging::cImage<unsigned char>* image, const cImageDrawOptions& options)
{
    if (mContext == nullptr || image == nullptr || image->getSampleModel() == nullptr)
        return;
    // The image's own scale divides the requested one: 200 pixels at image scale 2 and option
    // scale 1 are drawn 100 wide.
    const zebMath::cTuple2<float>* imageScale = image->getScale();
    const float sx = options.scale / imageScale->x;
    const float sy = options.scale / imageScale->y;
    const float iw = static_cast<float>(image->getSampleModel()->getWidth());
    const float ih = static_cast<float>(image->getSampleModel()->getHeight());
    const float width = iw * sx;
    // The sign of sy is left out of the height because it only decides the flip below.
    const float height = ih * std::abs(sy);
    // A zero or unbounded scale has no picture to show.
    if (!std::isfinite(width) || !std::isfinite(height) || width == 0 || height == 0)
        return;
    // A shared reference of its own keeps the kit image alive through the draw. Images of other
    // classes have nowhere to keep one, so theirs is made again for each draw.
    std::shared_ptr<const zebPlatform::KitImage> pixels;
    if (auto* cached = dynamic_cast<zebImaging::cMacCGImage<unsigned char>*>(image))
        pixels = cached->getCGImage();
    else
        pixels = zebImaging::cMacCGImage<unsigned char>::createCGImage(image);
    if (!pixels)
        return;
    // Kit images put the first stored row at the top. A bottom-up image therefore needs a flip to
    // stand upright, and a top-down one needs it to be turned upside down; in the other two cases
    // the stored order already gives the wanted result.
    const bool flip = (sy > 0 && image->isBottomUp()) || (sy < 0 && !image->isBottomUp());
    const float boundsHeight = static_cast<float>(getBounds()->getSize()->y);
    mContext->saveState();
    if (flip) {
        // Translating before scaling maps y to boundsHeight - y; the other order would move the
        // picture out of the bounds.
        mContext->translate(0, boundsHeight);
        mContext->scale(1, -1);
    }
    // Undoes the mirroring for the position, so that y remains the lower edge. With bounds 300
    // high, y 20 and height 50, top is 230; the span 230 to 280 then lands on 20 to 70.
    const float top = flip ? (boundsHeight - static_cast<float>(options.y)) - height : static_cast<float>(options.y);
    mContext->drawImage(*pixels, {double(options.x), double(top), double(width), double(height)}, options.opacity,
                        getNearestNeighbor()->get());
    mContext->restoreState();
}

void cMacQuartzGraphics2D::drawLine(const int& x1, const int& y1, const int& x2, const int& y2)
{
    drawLine(1, x1, y1, x2, y2);
}

void cMacQuartzGraphics2D::drawLine(const int& width, const int& x1, const int& y1, const int& x2, const int& y2)
{
    if (mContext == nullptr)
        return;
    mContext->saveState();
    mContext->setLineWidth(width);
    mContext->setShouldAntialias(false);
    mContext->setStrokeColor(kitColor(getColor()));
    // On the pixel centres, so that a one-point line covers one row or column.
    mContext->strokeLine({x1 + 0.5, y1 + 0.5}, {x2 + 0.5, y2 + 0.5});
    mContext->restoreState();
}

void cMacQuartzGraphics2D::drawRectangle(const int& x, const int& y, const int& width, const int& height,
                                         const int& lineWidth)
{
    if (mContext == nullptr)
        return;
    mContext->saveState();
    mContext->setStrokeColor(kitColor(getColor()));
    mContext->strokeRect({double(x), double(y), double(width), double(height)}, lineWidth);
    mContext->restoreState();
}

void cMacQuartzGraphics2D::fillRectangle(const int& x, const int& y, const int& width, const int& height)
{
    if (mContext == nullptr)
        return;
    mContext->saveState();
    mContext->setFillColor(kitColor(getColor()));
    // At y 20 and height 10 this covers 21 to 29.
    mContext->fillRect({double(x), double(y) + 1, double(width), double(height) - 2});
    mContext->restoreState();
}

void cMacQuartzGraphics2D::fillCircle(const int& x, const int& y, const int& width, const int& height)
{
    if (mContext == nullptr)
        return;
    mContext->saveState();
    mContext->setFillColor(kitColor(getColor()));
    // A rectangle at (0, 0), 10 wide and 20 high, gives centre (5, 10) and radius 5.
    mContext->fillCircle({x + width * 0.5, y + height * 0.5}, width * 0.5);
    mContext->restoreState();
}

namespace quartzTextRegion {

// What the region's text is drawn with.
zebPlatform::KitTextAttributes attributesOf(const cTextRegion* region)
{
    using zebPlatform::KitTextAttributes;
    // A region without a font keeps the default font of the attributes. A font without a native
    // counterpart is replaced by the system font in its size, or in 12 when it has none.
    KitTextAttributes attributes;
    if (cFont* font = region->getFont()) {
        if (const zebPlatform::KitFont* native = font->getNativeFont()->getNSFont())
            attributes.font = *native;
        else
            attributes.font = zebPlatform::KitFont::systemFont(font->getSize() != nullptr ? font->getSize()->get() : 12);
    }
    attributes.lineBreak = region->getMultiline()->get() ? KitTextAttributes::LineBreak::WORD_WRAP
                                                         : KitTextAttributes::LineBreak::TRUNCATE_TAIL;
    // The constants are compared by address; any value other than CENTER or RIGHT leaves the
    // default alignment.
    const cHorizontalAlignmentType* horizontal = region->getHorizontalTextAlignment();
    if (horizontal == cHorizontalAlignmentType::CENTER.get())
        attributes.alignment = KitTextAttributes::Alignment::CENTER;
    else if (horizontal == cHorizontalAlignmentType::RIGHT.get())
        attributes.alignment = KitTextAttributes::Alignment::RIGHT;
    if (const cShadow* shadow = region->getShadow())
        attributes.shadow = zebPlatform::KitShadow{kitColor(shadow->getColor()), shadow->getOffset()->x,
                                                   shadow->getOffset()->y, shadow->getBlur()->get()};
    return attributes;
}

// The text must not be null, which both callers check first. Only the pair is replaced, so a lone
// carriage return stays in the string.
std::string stringOf(const cTextRegion* region)
{
    return region->getText()->replaceAll(zebCore::cString("\r\n"), zebCore::cString("\n")).toStdString();
}

// The box's margins and colours: a region without a colour of its own draws none, whatever an
// earlier region had.
void setBox(zebPlatform::KitTextBox& box, const cTextRegion* region)
{
    // Either colour alone is enough to bring in the margins. They count towards the frame, so this
    // must run before the box is measured.
    const zebMath::cColor4<float>* background = region->getBackgroundColor();
    const zebMath::cColor4<float>* outline = region->getBackgroundOutlineColor();
    box.setMargins(background != nullptr || outline != nullptr ? zebPlatform::KitSize{7, 5}
                                                                     : zebPlatform::KitSize{0, 0});
    box.setBoxColor(optionalColor(background));
    box.setBorderColor(optionalColor(outline));
}

} // namespace quartzTextRegion

zebMath::Vector2<int> cMacQuartzGraphics2D::getTextRegionSize(const cTextRegion* region)
{
    if (region == nullptr || !region->getEnabled()->get() || region->getText() == nullptr ||
        region->getText()->isEmpty())
        return {};
    // A local box leaves the kept ones untouched, and the text colour has no bearing on the size.
    zebPlatform::KitTextBox box(quartzTextRegion::stringOf(region), quartzTextRegion::attributesOf(region),
                                zebPlatform::KitColor{});
    quartzTextRegion::setBox(box, region);
    // As drawTextRegion fits the frame to a rectangle of no height.
    const int rw = static_cast<int>(region->getRectangle()->getSize()->x);
    // Measures without a width limit first. Only multiline text that comes out wider than the
    // rectangle is measured again, wrapped: 250.3 rounds up to 251, which exceeds 200, so the
    // width becomes 200 and the height follows from the lines.
    box.useDynamicFrame();
    zebPlatform::KitSize frame = box.frameSize();
    if (region->getMultiline()->get() && std::ceil(frame.width) > rw) {
        box.useDynamicFrameHeight(rw);
        frame = box.frameSize();
    } else {
        frame = {std::ceil(frame.width), std::ceil(frame.height)};
    }
    return {static_cast<int>(frame.width), static_cast<int>(frame.height)};
}

// Works in four steps: set up the box, fit its frame to the region, align the frame, then draw
// background and text. In the alignment, y is the upper edge of the frame and grows upwards, so
// the frame's lower edge is y - fh.
void cMacQuartzGraphics2D::drawTextRegion(cTextRegion* region)
{
    if (region == nullptr || mContext == nullptr || !region->getEnabled()->get())
        return;
    const zebCore::cString* text = region->getText();
    if (text == nullptr || text->isEmpty())
        return;
    mContext->saveState();

    const zebPlatform::KitTextAttributes attributes = quartzTextRegion::attributesOf(region);
    const bool multiline = region->getMultiline()->get();
    const std::string string = quartzTextRegion::stringOf(region);
    zebPlatform::KitTextBox& box = textBoxFor(string, attributes);
    // A box found again may carry the colour of another region with the same text.
    box.setTextColor(kitColor(region->getTextColor()));
    quartzTextRegion::setBox(box, region);

    // The frame, fitted to the region's rectangle (truncated to whole points).
    const zebMath::cRectangle<float>* rectangle = region->getRectangle();
    const int rx = static_cast<int>(rectangle->getLocation()->x);
    const int ry = static_cast<int>(rectangle->getLocation()->y);
    int rw = static_cast<int>(rectangle->getSize()->x);
    const int rh = static_cast<int>(rectangle->getSize()->y);
    // Kept for the debug drawing, as rw may be replaced below.
    const int regionWidth = rw;
    // A kept box may still have the static or wrapped frame of its last draw, so the natural size
    // has to be asked for anew.
    box.useDynamicFrame();
    zebPlatform::KitSize frame = box.frameSize();
    double fw = std::ceil(frame.width);
    double fh = std::ceil(frame.height);
    if (multiline) {
        if (fw > rw) {
            box.useDynamicFrameHeight(rw);
            frame = box.frameSize();
            fw = frame.width;
            fh = frame.height;
            // A negative height bounds nothing: the region is as high as its lines.
            if (rh >= 0 && fh > rh) {
                fh = rh;
                box.useStaticFrame({fw, fh});
            }
        }
        // Lines that fit the width keep their whole height, however high: a caller that has
        // less room cuts its text itself, where a line ends.
    } else if (fw > rw || fh > rh) {
        // A negative width bounds nothing: the text's own width stands in, which also makes the
        // horizontal alignments below start at rx.
        if (rw < 0)
            rw = static_cast<int>(fw);
        // Text of 120 by 18 in a region of 100 by 30 gets a frame of 100 by 18, and its tail is
        // truncated.
        fw = std::min<double>(fw, rw);
        fh = std::min<double>(fh, rh);
        // With a negative height the minimum above has made fh negative; the measured height
        // replaces it here.
        if (rh < 0) {
            box.useDynamicFrameHeight(fw);
            frame = box.frameSize();
            fw = frame.width;
            fh = frame.height;
        } else {
            box.useStaticFrame({fw, fh});
        }
    }
    double x = rx;
    const cHorizontalAlignmentType* horizontal = region->getHorizontalTextAlignment();
    // Integer halves keep the edge on a whole point: rx 10, rw 101 and fw 50 give 10 + 50 - 25 =
    // 35.
    if (horizontal == cHorizontalAlignmentType::CENTER.get())
        x = rx + rw / 2 - static_cast<int>(fw) / 2;
    else if (horizontal == cHorizontalAlignmentType::RIGHT.get())
        x = rx + rw - static_cast<int>(fw);
    // Without TOP or CENTER the frame rests on the region's lower edge. For ry 20, rh 100 and fh
    // 30, y is 50 here, 120 for TOP and 85 for CENTER.
    double y = ry + fh;
    const cVerticalAlignmentType* vertical = region->getVerticalTextAlignment();
    if (vertical == cVerticalAlignmentType::TOP.get())
        y = ry + rh;
    else if (vertical == cVerticalAlignmentType::CENTER.get())
        y = ry + rh / 2 + static_cast<int>(fh) / 2;

    box.drawBackgroundInRect(*mContext, {x, y - fh, fw, fh});
    // A frame of 100 by 30 with margins of 7 and 5 leaves 86 by 20 for the text. A frame lower
    // than both margins would give a negative height, which is raised to 0.
    const zebPlatform::KitSize margins = box.marginSize();
    if (cTextRegion::getDebugDrawing()->get()) {
        // fillRectangle paints in the current colour, so that colour is borrowed and put back at
        // the end of the block. Region, frame and text extent appear in blue, green and red, over
        // the background and under the text.
        cColorKeeper keeper(getColor());
        keeper.set(0, 0, 1, 1);
        fillRectangle(rx, ry, regionWidth, rh);
        keeper.set(0, 1, 0, 1);
        fillRectangle(static_cast<int>(x), static_cast<int>(y - fh), static_cast<int>(fw), static_cast<int>(fh));
        keeper.set(1, 0, 0, 1);
        const zebPlatform::KitSize string = box.stringSize();
        fillRectangle(static_cast<int>(x + margins.width), static_cast<int>(y - fh + margins.height),
                      static_cast<int>(string.width), static_cast<int>(string.height));
    }
    // Inside the margins, so that the lines of a frame cut short end at the box's edge.
    box.drawStringInRect(*mContext, {x + margins.width, y - fh + margins.height, fw - 2 * margins.width,
                                     std::max(0.0, fh - 2 * margins.height)});
    mContext->restoreState();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMacQuartzGraphics2D, ZEB_NO_FACTORY, zebUI::cGraphics2D)
