#pragma once

#include <array>
#include <optional>
#include <string>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Drawers/cGLTexture.h"

namespace zebGraphics {

// Text rendered into a GL rectangle texture and drawn as a quad: the text (laid out with
// Pango in the system font, DejaVu Sans, and drawn with Cairo at the view's backing scale)
// inside a frame with margins, over an optional rounded box and border. The frame follows
// the text, follows it at a fixed width, or is fixed. Any change makes the next draw render
// the texture again (in place when its pixel size is unchanged). The texture belongs to the
// onscreen context current when it was first made, which deletes it.
class cGLTextTexture : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cGLTextTexture)

    using tColor = std::array<float, 4>;

    // How the text is set.
    struct sAttributes
    {
        // Points; 0 for the default size (12).
        double fontSize = 0;
        // 0 left, 1 centred, 2 right.
        int alignment = 0;
        // Wraps at word boundaries; otherwise each line is cut off at its end.
        bool wrap = false;
        bool hasShadow = false;
        tColor shadowColor{0, 0, 0, 1.0f / 3.0f};
        // Points, x right and y up.
        double shadowOffsetX = 0;
        double shadowOffsetY = 0;
        bool operator==(const sAttributes&) const = default;
    };

    // Where the text sits in its frame.
    static constexpr int ALIGN_FILL = 0;
    static constexpr int ALIGN_CENTER = 1;
    static constexpr int ALIGN_BOTTOM = 2;

    // Margins (4, 2), corner radius 4, a frame that follows the text.
    cGLTextTexture(const std::string& text, const sAttributes& attributes, const tColor& textColor,
                   const std::optional<tColor>& boxColor, const std::optional<tColor>& borderColor);
    // White text, no box.
    cGLTextTexture(const std::string& text, const sAttributes& attributes);
    ~cGLTextTexture() override;

    void setString(const std::string& text, const sAttributes& attributes);
    const std::string& getString() const { return mText; }
    const sAttributes& getAttributes() const { return mAttributes; }
    void setTextColor(const tColor& color);
    // None, or an alpha of 0, draws no box (no border).
    void setBoxColor(const std::optional<tColor>& color);
    void setBorderColor(const std::optional<tColor>& color);
    const std::optional<tColor>& getBoxColor() const { return mBoxColor; }
    const std::optional<tColor>& getBorderColor() const { return mBorderColor; }
    const tColor& getTextColor() const { return mTextColor; }
    // The text fills the frame inside the margins (from its top), is centred in its height or
    // sits on the bottom margin.
    void setVerticalAlignment(int alignment);
    int getVerticalAlignment() const { return mVerticalAlignment; }
    // Antialiasing of the box and border.
    void setAntialias(bool antialias);
    bool getAntialias() const { return mAntialias; }
    // A frame that follows the text is computed again.
    void setMargins(double width, double height);
    double getMarginWidth() const { return mMarginWidth; }
    double getMarginHeight() const { return mMarginHeight; }

    // The frame follows the text (again, when it was fixed).
    void useDynamicFrame();
    // The frame is that wide, its height following the wrapped text.
    void useDynamicFrameHeight(double width);
    // The frame is this size.
    void useStaticFrame(double width, double height);
    bool isStaticFrame() const { return mStaticFrame; }
    // The frame in points, computed on demand for a frame that follows the text.
    std::array<double, 2> frameSize();

    // Draws the texture (rendered again first when anything changed) with its first row at
    // (x, y), its pixel size extending towards +x and +y, premultiplied over what is drawn;
    // GL state is restored after it. scale: backing pixels per point.
    void drawAtPoint(float x, float y, double scale);
    // The same, stretched over the rectangle.
    void drawWithBounds(float x, float y, float width, float height, double scale);
    // Lets go of the texture (deleted on the context it was made in); the next draw makes a
    // new one.
    void deleteTexture();
    // The texture's size in pixels; its GL name (0 before the first draw).
    std::array<int, 2> getTextureSize() const { return mTextureSize; }
    int getTextureName() const;
    bool needsUpdate() const { return mRequiresUpdate; }

private:
    cGLTextTexture(const cGLTextTexture&) = delete;
    cGLTextTexture& operator=(const cGLTextTexture&) = delete;

    // The size the text takes: unbounded, or wrapped in a width (negative: none).
    std::array<double, 2> textSize(double width) const;
    void generateTexture(double scale);
    // Renders the texture again when anything changed; false when there is none to draw.
    bool prepare(double scale);

    std::string mText;
    sAttributes mAttributes;
    tColor mTextColor;
    std::optional<tColor> mBoxColor;
    std::optional<tColor> mBorderColor;
    bool mStaticFrame = false;
    double mMarginWidth = 4.0;
    double mMarginHeight = 2.0;
    double mFrameWidth = 0.0;
    double mFrameHeight = 0.0;
    double mCornerRadius = 4.0;
    int mVerticalAlignment = ALIGN_FILL;
    bool mAntialias = true;
    double mScale = 0.0;
    bool mRequiresUpdate = true;
    std::array<int, 2> mTextureSize{0, 0};
    zebTypes::tPointer<cGLTexture::cGLTextureReleaser> mName;
};

} // namespace zebGraphics
