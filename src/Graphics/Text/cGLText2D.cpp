/*
 * Turns a text region into a positioned text texture. draw() and getSize() follow the same path:
 * isDrawable() rejects empty regions, updateString() loads text and colours into the one reused
 * texture, and layout() fits its frame to the rectangle. layout() works on the texture's current
 * content, so updateString() must come first. Sizes stay in points, while the anchor is given in
 * backing pixels.
 */
#include "Graphics/Text/cGLText2D.h"

#include <GL/glew.h>

#include <cmath>

#include "Graphics/Text/cGLTextTexture.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Component/cContainer.h"
#include "UI/Component/cNativeComponent.h"

namespace zebGraphics {

namespace {

// Keeps "no colour" distinct from a colour with zero components.
std::optional<cGLTextTexture::tColor> colorOf(const zebMath::cColor4<float>* color)
{
    if (color == nullptr)
        return std::nullopt;
    return cGLTextTexture::tColor{color->x, color->y, color->z, color->w};
}

cGLTextTexture::sAttributes attributesOf(const zebUI::cTextRegion* region)
{
    // Without a font, or with a font that has no size, the default size of the attributes stays.
    cGLTextTexture::sAttributes attributes;
    if (const zebUI::cFont* font = region->getFont())
        if (font->getSize() != nullptr)
            attributes.fontSize = font->getSize()->get();
    attributes.wrap = region->getMultiline()->get();
    const zebUI::cHorizontalAlignmentType* alignment = region->getHorizontalTextAlignment();
    // Alignment types are compared by identity. Anything other than CENTER or RIGHT, null
    // included, gives 0.
    attributes.alignment = alignment == zebUI::cHorizontalAlignmentType::CENTER.get()  ? 1
                           : alignment == zebUI::cHorizontalAlignmentType::RIGHT.get() ? 2
                                                                                       : 0;
    if (const zebUI::cShadow* shadow = region->getShadow()) {
        attributes.hasShadow = true;
        const zebMath::cColor4<float>* c = shadow->getColor();
        attributes.shadowColor = {c->x, c->y, c->z, c->w};
        attributes.shadowOffsetX = shadow->getOffset()->x;
        attributes.shadowOffsetY = shadow->getOffset()->y;
    }
    return attributes;
}

// The backing scale of the window that shows the component (through its root container's
// view), or 0 when it is not on a window.
double backingScaleOf(zebUI::cComponent* component)
{
    if (component == nullptr)
        return 0;
    zebUI::cComponent* root = component->getRootContainer();
    // The root container is asked first, then the component itself; the first one whose view sits
    // in a window decides.
    for (zebUI::cComponent* c : {root, component}) {
        zebUI::cNativeComponent* peer = c != nullptr ? c->getNativeComponent() : nullptr;
        if (peer != nullptr && peer->getNativeView() && peer->getNativeView()->window() != nullptr)
            return peer->getNativeView()->window()->backingScaleFactor();
    }
    return 0;
}

// Truncates before halving, so the result is a whole number: 101.9 gives 101, then 50.
int half(double value) { return static_cast<int>(value) / 2; }

} // namespace

cGLText2D::cGLText2D() = default;

cGLText2D::~cGLText2D() { mString = nullptr; }

bool cGLText2D::isDrawable(const zebUI::cTextRegion* region)
{
    if (region == nullptr || !region->getEnabled()->get())
        return false;
    // updateString() reads the text without a null test and relies on this check having passed.
    const zebCore::cString* text = region->getText();
    return text != nullptr && !text->isEmpty() && !text->isWhitespace();
}

bool cGLText2D::updateString(const zebUI::cTextRegion* region)
{
    if (region == nullptr)
        return false;
    // Windows line ends become a single newline character before the text reaches the texture.
    const std::string text = region->getText()->replaceAll(zebCore::cString("\r\n"), zebCore::cString("\n")).toStdString();
    const cGLTextTexture::sAttributes attributes = attributesOf(region);
    // The region must have a text colour, since the optional is dereferenced directly.
    const cGLTextTexture::tColor textColor = *colorOf(region->getTextColor());
    if (mString) {
        mString->setString(text, attributes);
        mString->setTextColor(textColor);
    } else {
        mString = new cGLTextTexture(text, attributes, textColor, std::nullopt, std::nullopt);
    }
    const zebMath::cColor4<float>* background = region->getBackgroundColor();
    const zebMath::cColor4<float>* outline = region->getBackgroundOutlineColor();
    if (background != nullptr || outline != nullptr) {
        mString->setMargins(7, 5);
        mString->setBoxColor(colorOf(background));
        mString->setBorderColor(colorOf(outline));
    } else {
        // The texture still carries the settings of the region before, so margins, box and border
        // have to be cleared here or they would show up around a plain text.
        mString->setMargins(0, 0);
        mString->setBoxColor(std::nullopt);
        mString->setBorderColor(std::nullopt);
    }
    return true;
}

std::array<double, 2> cGLText2D::layout(const zebUI::cTextRegion* region, float& x, float& y, float& z, double scale)
{
    if (region == nullptr || !mString)
        return {0, 0};
    // Starts from the natural size of the text; a fixed frame left by an earlier region would
    // otherwise be measured.
    mString->useDynamicFrame();
    std::array<double, 2> frame = mString->frameSize();
    // Rounded up so that the frame is not smaller than the text: 120.3 by 14.2 becomes 121 by 15.
    double fw = std::ceil(frame[0]);
    double fh = std::ceil(frame[1]);
    const zebMath::cRectangle<float>* rectangle = region->getRectangle();
    const double rx = rectangle->getLocation()->x;
    const double ry = rectangle->getLocation()->y;
    const double rw = rectangle->getSize()->x;
    const double rh = rectangle->getSize()->y;
    double boundWidth = rw;
    double boundHeight = rh;
    if (region->getMultiline()->get()) {
        if (fw > rw) {
            // Wraps at the region's width and measures the height anew. For a width of 100 and a
            // text 250 wide, a measured height of 45 is kept when rh is -1, but cut to 30 when rh
            // is 30.
            mString->useDynamicFrameHeight(rw);
            frame = mString->frameSize();
            fw = frame[0];
            fh = frame[1];
            if (rh == -1.0) {
                boundHeight = fh;
            } else if (fh > rh) {
                fh = rh;
                mString->useStaticFrame(fw, rh);
            }
        }
        // Lines that fit the width keep their whole height, however high: a caller that has
        // less room cuts its text itself, where a line ends.
    } else if (fw > rw || fh > rh) {
        // A negative width means no limit: the frame keeps its natural width, which also becomes
        // the width used for aligning.
        if (rw < 0)
            boundWidth = fw;
        fw = std::min(fw, boundWidth);
        // With a negative rh this value is negative for a moment; the branch below replaces it
        // with the measured height. For rw 80, rh -1 and a text 120 wide, fw is 80 and fh the
        // height measured at 80.
        fh = std::min(fh, rh);
        if (rh < 0) {
            mString->useDynamicFrameHeight(fw);
            frame = mString->frameSize();
            fh = frame[1];
        } else {
            mString->useStaticFrame(fw, fh);
        }
    }
    // Into backing units: points as they are without a view.
    const double s = scale > 0 ? scale : 1.0;
    const double bfw = fw * s;
    const double bfh = fh * s;
    const double bx = rx * s;
    const double by = ry * s;
    const double bw = boundWidth * s;
    // The marker -1 passes unscaled: at scale 2 a height of 30 becomes 60, but -1 does not become
    // -2.
    const double bh = boundHeight == -1.0 ? -1.0 : boundHeight * s;
    x = 0;
    y = 0;
    z = 0;
    const zebUI::cHorizontalAlignmentType* horizontal = region->getHorizontalTextAlignment();
    // With rx 10, rw 100, a frame 40 wide and scale 2, LEFT gives 20, CENTER 20 + 100 - 40 = 80
    // and RIGHT 20 + 200 - 80 = 140.
    if (horizontal == zebUI::cHorizontalAlignmentType::LEFT.get())
        x = static_cast<float>(bx);
    else if (horizontal == zebUI::cHorizontalAlignmentType::CENTER.get())
        x = static_cast<float>(bx + half(bw) - half(bfw));
    else if (horizontal == zebUI::cHorizontalAlignmentType::RIGHT.get())
        x = static_cast<float>(bx + bw - static_cast<int>(bfw));
    const zebUI::cVerticalAlignmentType* vertical = region->getVerticalTextAlignment();
    // y is the upper edge of the frame, with y growing upwards. For ry 5, rh 30, a frame 15 high
    // and scale 2, TOP gives 70, CENTER 10 + 30 + 15 = 55 and BOTTOM 40.
    if (vertical == zebUI::cVerticalAlignmentType::TOP.get())
        y = static_cast<float>(by + bh);
    else if (vertical == zebUI::cVerticalAlignmentType::CENTER.get())
        y = static_cast<float>(by + half(bh) + half(bfh));
    else if (vertical == zebUI::cVerticalAlignmentType::BOTTOM.get())
        y = static_cast<float>(by + bfh);
    // Returned in points, so the size does not depend on the scale; only the anchor does.
    return {fw, fh};
}

void cGLText2D::draw(const zebUI::cTextRegion* region, zebUI::cComponent* component, const bool& flipped)
{
    draw(region, backingScaleOf(component), flipped);
}

void cGLText2D::draw(const zebUI::cTextRegion* region, const double& scale, const bool& flipped)
{
    // Leaves before the matrix is pushed, which keeps push and pop paired.
    if (!isDrawable(region) || !updateString(region))
        return;
    glPushMatrix();
    float x = 0;
    float y = 0;
    float z = 0;
    const std::array<double, 2> frame = layout(region, x, y, z, scale);
    const double backing = scale > 0 ? scale : 1.0;
    // Mirroring turns the translation by -y back into y, so the origin lies on the frame's upper
    // edge. Otherwise it lies on the lower edge: y 55 with a frame 15 high at scale 2 gives 55 -
    // 30 = 25.
    if (flipped) {
        glScalef(1.0f, -1.0f, 1.0f);
        glTranslatef(x, -y, z);
    } else {
        // The anchor is in backing pixels: so is the frame height taken from it.
        glTranslatef(x, static_cast<float>(static_cast<double>(y) - frame[1] * backing), z);
    }
    mString->drawAtPoint(0.0f, 0.0f, backing);
    glPopMatrix();
}

// Measuring sets up the same texture that drawing uses, so getTextTexture() afterwards shows this
// region's text.
zebMath::Vector2<int> cGLText2D::getSize(const zebUI::cTextRegion* region)
{
    if (!isDrawable(region) || !updateString(region))
        return {};
    float x = 0;
    float y = 0;
    float z = 0;
    // Scale 0 skips the conversion; the anchor is thrown away and only the frame is used.
    const std::array<double, 2> frame = layout(region, x, y, z, 0);
    return {static_cast<int>(frame[0]), static_cast<int>(frame[1])};
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLText2D, ZEB_FACTORY(zebGraphics::cGLText2D), zebCore::cObject)
