/*
 * Lays out text with Pango, paints it with Cairo into an image surface, uploads that surface to a
 * GL rectangle texture and draws it as a quad. The setters make no GL upload: they store values
 * and raise mRequiresUpdate, and the next draw goes through prepare, which calls generateTexture
 * when the flag is up, the scale differs or there is no texture name. Frame sizes are in points
 * and cached, a height of 0 in a non-static frame meaning "not measured yet"; texture sizes are in
 * pixels. A draw therefore needs a current GL context, while changing the text or colours does
 * not.
 */
#include "Graphics/Text/cGLTextTexture.h"

#include <GL/glew.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Graphics/View3D/cOnscreenContext3D.h"
#include "Platform/GL/GLContext.h"
#include "Platform/Kit/KitTextBox.h"

namespace zebGraphics {

namespace {

constexpr double DEFAULT_FONT_SIZE = 12.0;

// A layout of the text on the context in the system font at the size, wrapped or cut off at
// the width (negative: unbounded), aligned in it: the kit's text layout, unhinted, so that sizes
// are the same at every scale.
PangoLayout* createLayout(cairo_t* cr, const std::string& text, const cGLTextTexture::sAttributes& attributes,
                          double width)
{
    using zebPlatform::KitTextAttributes;
    KitTextAttributes kit;
    // A size of 0 or below falls back to the default.
    kit.font = zebPlatform::KitFont::systemFont(attributes.fontSize > 0 ? attributes.fontSize : DEFAULT_FONT_SIZE);
    kit.lineBreak = attributes.wrap ? KitTextAttributes::LineBreak::WORD_WRAP : KitTextAttributes::LineBreak::TRUNCATE_TAIL;
    // Values other than 1 and 2 end up left aligned.
    kit.alignment = attributes.alignment == 1   ? KitTextAttributes::Alignment::CENTER
                    : attributes.alignment == 2 ? KitTextAttributes::Alignment::RIGHT
                                                : KitTextAttributes::Alignment::LEFT;
    return zebPlatform::KitTextBox::createLayout(cr, text, kit, width);
}

// An absent colour and one with zero alpha count alike, so generateTexture can skip building the
// box path when neither fill nor stroke would show.
bool visible(const std::optional<cGLTextTexture::tColor>& color) { return color && (*color)[3] != 0.0f; }

} // namespace

cGLTextTexture::cGLTextTexture(const std::string& text, const sAttributes& attributes, const tColor& textColor,
                               const std::optional<tColor>& boxColor, const std::optional<tColor>& borderColor)
    : mText(text)
    , mAttributes(attributes)
    , mTextColor(textColor)
    , mBoxColor(boxColor)
    , mBorderColor(borderColor)
{
}

cGLTextTexture::cGLTextTexture(const std::string& text, const sAttributes& attributes)
    : cGLTextTexture(text, attributes, {1, 1, 1, 1}, std::nullopt, std::nullopt)
{
}

cGLTextTexture::~cGLTextTexture()
{
    // Deleted on its own context, at that context's next draw.
    if (mName)
        mName->scheduleRelease();
}

// GL never hands out 0 as a texture name, so 0 can stand for "no texture" here and in prepare.
int cGLTextTexture::getTextureName() const { return mName ? mName->getID() : 0; }

void cGLTextTexture::setString(const std::string& text, const sAttributes& attributes)
{
    mText = text;
    mAttributes = attributes;
    // Zeroing the size makes frameSize measure the new text; a static frame keeps the size it was
    // given.
    if (!mStaticFrame) {
        mFrameWidth = 0;
        mFrameHeight = 0;
    }
    mRequiresUpdate = true;
}

void cGLTextTexture::setTextColor(const tColor& color)
{
    mTextColor = color;
    mRequiresUpdate = true;
}

void cGLTextTexture::setBoxColor(const std::optional<tColor>& color)
{
    mBoxColor = color;
    mRequiresUpdate = true;
}

void cGLTextTexture::setBorderColor(const std::optional<tColor>& color)
{
    mBorderColor = color;
    mRequiresUpdate = true;
}

void cGLTextTexture::setVerticalAlignment(int alignment)
{
    mVerticalAlignment = alignment;
    mRequiresUpdate = true;
}

void cGLTextTexture::setAntialias(bool antialias)
{
    mAntialias = antialias;
    mRequiresUpdate = true;
}

// The old size stays in mTextureSize, but the next texture gets a new name, and generateTexture
// gives a new name its own storage even when the size matches.
void cGLTextTexture::deleteTexture()
{
    if (mName)
        mName->scheduleRelease();
    mName = nullptr;
    mRequiresUpdate = true;
}

void cGLTextTexture::setMargins(double width, double height)
{
    mMarginWidth = width;
    mMarginHeight = height;
    if (!mStaticFrame) {
        mFrameWidth = 0;
        mFrameHeight = 0;
    }
    mRequiresUpdate = true;
}

void cGLTextTexture::useDynamicFrame()
{
    if (!mStaticFrame)
        return;
    mStaticFrame = false;
    mFrameWidth = 0;
    mFrameHeight = 0;
    mRequiresUpdate = true;
}

void cGLTextTexture::useDynamicFrameHeight(double width)
{
    mStaticFrame = false;
    mFrameWidth = width;
    mFrameHeight = 0;
    mRequiresUpdate = true;
}

void cGLTextTexture::useStaticFrame(double width, double height)
{
    mStaticFrame = true;
    mFrameWidth = width;
    mFrameHeight = height;
    mRequiresUpdate = true;
}

// Pango needs a Cairo context to lay text out, not a real canvas, so a 1 by 1 surface is enough.
// No scale is applied, so the result is in points: Pango counts in units of 1/1024, and a width of
// 51200 comes back as 50.
std::array<double, 2> cGLTextTexture::textSize(double width) const
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = createLayout(cr, mText, mAttributes, width);
    int w = 0;
    int h = 0;
    pango_layout_get_size(layout, &w, &h);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return {static_cast<double>(w) / PANGO_SCALE, static_cast<double>(h) / PANGO_SCALE};
}

// Measures at most once per change. With the default margins of 4 and 2, a text of 50 by 14 gives
// a frame of 58 by 18.
std::array<double, 2> cGLTextTexture::frameSize()
{
    if (!mStaticFrame && mFrameHeight == 0) {
        if (mFrameWidth != 0) {
            mFrameHeight = textSize(mFrameWidth)[1] + 2 * mMarginHeight;
        } else {
            const std::array<double, 2> size = textSize(-1);
            mFrameWidth = size[0] + 2 * mMarginWidth;
            mFrameHeight = size[1] + 2 * mMarginHeight;
        }
    }
    return {mFrameWidth, mFrameHeight};
}

void cGLTextTexture::generateTexture(double scale)
{
    // Kept from before the new size is stored, to decide below whether the existing storage still
    // fits.
    const std::array<int, 2> previous = mTextureSize;
    const std::array<double, 2> frame = frameSize();
    // Rounded up so that a partly covered last pixel is not lost: 58.3 points at scale 2 is 116.6,
    // hence 117 pixels. The floor of 1 keeps an empty frame from asking for a texture without
    // pixels.
    const int width = std::max(1, static_cast<int>(std::ceil(frame[0] * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(frame[1] * scale)));
    mTextureSize = {width, height};
    mScale = scale;
    mRequiresUpdate = false;
    // Checked before drawing: without a context the pixels would have nowhere to go.
    if (!zebPlatform::GLContext::hasCurrent()) {
        std::fprintf(stderr, "StringTexture -genTexture: Failure to get current OpenGL context\n");
        return;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // From here on coordinates are points, whatever the pixel size of the surface.
    cairo_scale(cr, scale, scale);
    cairo_set_antialias(cr, mAntialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    if (visible(mBoxColor) || visible(mBorderColor)) {
        // The path runs half a point inside the frame because the 1-point border is centred on it:
        // in a frame 58 wide it goes from 0.5 to 57.5 and the stroke covers 0 to 58, with nothing
        // cut off.
        zebPlatform::KitGraphics::addRoundedRectangle(cr, 0.5, 0.5, frame[0] - 1.0, frame[1] - 1.0, mCornerRadius);
        if (visible(mBoxColor)) {
            const tColor& c = *mBoxColor;
            cairo_set_source_rgba(cr, c[0], c[1], c[2], c[3]);
            // Keeps the path, which the border strokes next.
            cairo_fill_preserve(cr);
        }
        if (visible(mBorderColor)) {
            const tColor& c = *mBorderColor;
            cairo_set_source_rgba(cr, c[0], c[1], c[2], c[3]);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
        // Without a border the rounded path would still be current and would become part of the
        // text clip below.
        cairo_new_path(cr);
    }
    // Margins wider than the frame would give a negative width, which the layout takes as
    // unbounded.
    const double innerWidth = std::max(0.0, frame[0] - 2 * mMarginWidth);
    const double innerHeight = std::max(0.0, frame[1] - 2 * mMarginHeight);
    cairo_rectangle(cr, mMarginWidth, mMarginHeight, innerWidth, innerHeight);
    cairo_clip(cr);
    PangoLayout* layout = createLayout(cr, mText, mAttributes, innerWidth);
    // The top of the text (y runs down here): centred in the frame, or on the bottom margin.
    double top = mMarginHeight;
    if (mVerticalAlignment != ALIGN_FILL) {
        int w = 0;
        int h = 0;
        pango_layout_get_size(layout, &w, &h);
        const double textHeight = static_cast<double>(h) / PANGO_SCALE;
        // In a frame 40 high with margin 2 and text 14 high, the top is 13 when centred and 24 at
        // the bottom.
        top = mVerticalAlignment == ALIGN_CENTER ? frame[1] / 2 - textHeight / 2
                                                 : frame[1] - mMarginHeight - textHeight;
    }
    if (mAttributes.hasShadow) {
        const tColor& c = mAttributes.shadowColor;
        cairo_set_source_rgba(cr, c[0], c[1], c[2], c[3]);
        // Drawn before the text so that the glyphs cover it. The vertical offset is subtracted
        // because it counts upwards while Cairo's y runs down.
        cairo_move_to(cr, mMarginWidth + mAttributes.shadowOffsetX, top - mAttributes.shadowOffsetY);
        pango_cairo_show_layout(cr, layout);
    }
    // The glyphs take the text colour; the GL colour current at the draw modulates the whole
    // texture (an overlay's opacity).
    cairo_set_source_rgba(cr, mTextColor[0], mTextColor[1], mTextColor[2], mTextColor[3]);
    cairo_move_to(cr, mMarginWidth, top);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_destroy(cr);
    // Pending drawing must reach the surface's memory before its pixels are read directly.
    cairo_surface_flush(surface);
    if (!mName) {
        mName = new cGLTexture::cGLTextureReleaser();
    }
    // A GL name has meaning only in its own context and those sharing with it, so the releaser is
    // tied to the onscreen context before a name is generated.
    if (mName->getReleaser() == nullptr || mName->getID() == 0) {
        if (cOnscreenContext3D* context = cOnscreenContext3D::getCurrentOnscreenContext()) {
            mName->setReleaser(context);
            mName->registerWithReleaser();
        }
    }
    bool fresh = false;
    if (mName->getID() == 0) {
        GLuint name = 0;
        glGenTextures(1, &name);
        mName->setID(static_cast<int>(name));
        fresh = true;
    }
    glPushAttrib(GL_TEXTURE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, static_cast<GLuint>(mName->getID()));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL counts row length in pixels and Cairo's stride is in bytes, 4 to a pixel.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, cairo_image_surface_get_stride(surface) / 4);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    // Cairo's pixels are premultiplied BGRA words: they are drawn with premultiplied blending.
    if (!fresh && previous == mTextureSize) {
        // Same size and existing storage: only the pixels are replaced.
        glTexSubImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    }
    glPopClientAttrib();
    glPopAttrib();
    // Not earlier, since the upload reads straight from the surface's memory.
    cairo_surface_destroy(surface);
}

// mScale starts at 0, so a first draw at a real scale renders too. Repeated calls at one scale do
// no work once the texture exists.
bool cGLTextTexture::prepare(double scale)
{
    if (mRequiresUpdate || scale != mScale || getTextureName() == 0)
        generateTexture(scale);
    return getTextureName() != 0;
}

void cGLTextTexture::drawAtPoint(float x, float y, double scale)
{
    // Has to come before mTextureSize is read. The second prepare, inside drawWithBounds, then
    // finds nothing to do.
    if (prepare(scale))
        drawWithBounds(x, y, static_cast<float>(mTextureSize[0]), static_cast<float>(mTextureSize[1]), scale);
}

void cGLTextTexture::drawWithBounds(float x, float y, float width, float height, double scale)
{
    if (!prepare(scale))
        return;
    const float w = static_cast<float>(mTextureSize[0]);
    const float h = static_cast<float>(mTextureSize[1]);
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The colours are already multiplied by their alpha; a source factor of GL_SRC_ALPHA would
    // apply it twice and darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_RECTANGLE_ARB);
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, static_cast<GLuint>(getTextureName()));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBegin(GL_QUADS);
    // Rectangle textures are addressed in texels, so the far corner is (w, h) and not (1, 1).
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(x, y);
    glTexCoord2f(0.0f, h);
    glVertex2f(x, y + height);
    glTexCoord2f(w, h);
    glVertex2f(x + width, y + height);
    glTexCoord2f(w, 0.0f);
    glVertex2f(x + width, y);
    glEnd();
    glPopAttrib();
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLTextTexture, ZEB_NO_FACTORY, zebCore::cObject)
