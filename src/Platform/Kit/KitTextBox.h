#pragma once

#include <optional>
#include <string>

#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitGraphics.h"

typedef struct _PangoLayout PangoLayout;

namespace zebPlatform {

// A drop shadow under text: its colour, its offset in points (x right, y up) and its blur
// radius in points.
struct KitShadow
{
    KitColor color{0, 0, 0, 0.5};
    double offsetX = 0;
    double offsetY = 0;
    double blur = 0;
    bool operator==(const KitShadow&) const = default;
};

// How the text of a box is set: its font, how a line too long for the box ends, its
// alignment in the box and an optional shadow.
struct KitTextAttributes
{
    enum class LineBreak
    {
        WORD_WRAP,     // lines break between words
        TRUNCATE_TAIL, // one line per paragraph, cut with an ellipsis
    };
    enum class Alignment
    {
        LEFT,
        CENTER,
        RIGHT,
    };
    KitFont font = KitFont::systemFont(12);
    LineBreak lineBreak = LineBreak::WORD_WRAP;
    Alignment alignment = Alignment::LEFT;
    std::optional<KitShadow> shadow;
    bool operator==(const KitTextAttributes&) const = default;
};

// A box of text: the text (UTF-8) with its attributes and colour inside a frame with margins,
// over an optional rounded box and border. The frame follows the text, follows it at a fixed
// width, or is fixed. Layouts are measured once and kept until the text, its attributes, the
// margins or the frame change, so a box drawn again as it was costs only the drawing. Text is
// laid out in the kit's pinned font with unhinted metrics, the same at every backing scale.
// Main thread only.
class KitTextBox
{
public:
    // Margins (0, 0), a frame that follows the text.
    KitTextBox(std::string text, const KitTextAttributes& attributes, const KitColor& textColor,
               const std::optional<KitColor>& boxColor = std::nullopt,
               const std::optional<KitColor>& borderColor = std::nullopt);
    ~KitTextBox();
    KitTextBox(const KitTextBox&) = delete;
    KitTextBox& operator=(const KitTextBox&) = delete;

    // Nothing is measured again when the text and attributes are those held.
    void setString(std::string text, const KitTextAttributes& attributes);
    const std::string& string() const { return mText; }
    const KitTextAttributes& attributes() const { return mAttributes; }
    void setTextColor(const KitColor& color) { mTextColor = color; }
    const KitColor& textColor() const { return mTextColor; }
    // None draws no box (no border).
    void setBoxColor(const std::optional<KitColor>& color) { mBoxColor = color; }
    void setBorderColor(const std::optional<KitColor>& color) { mBorderColor = color; }
    const std::optional<KitColor>& boxColor() const { return mBoxColor; }
    const std::optional<KitColor>& borderColor() const { return mBorderColor; }
    void setMargins(const KitSize& margins);
    const KitSize& marginSize() const { return mMargins; }
    // Corner radius of the box (4 points unless set).
    void setCornerRadius(double radius) { mCornerRadius = radius; }

    // The frame follows the text: the text's size plus the margins on both sides.
    void useDynamicFrame();
    // The frame is that wide and as high as the text set in that width less the margins.
    void useDynamicFrameHeight(double width);
    // The frame is that size.
    void useStaticFrame(const KitSize& size);
    bool isStaticFrame() const { return mFrameMode == FrameMode::STATIC; }
    KitSize frameSize();
    // The size the text takes on its own, unbounded.
    KitSize stringSize();

    // The rectangle inset by half a point, as a rounded rectangle: filled with the box colour
    // and outlined one point wide in the border colour, each only when it has a colour whose
    // alpha is not 0.
    void drawBackgroundInRect(KitGraphics& graphics, const KitRect& rect);
    // The text set in the rectangle's width from its top edge down, clipped to it, under its
    // shadow.
    void drawStringInRect(KitGraphics& graphics, const KitRect& rect);

    // A new layout of the text on the context in the attributes' font, unhinted, set in the
    // width (negative: unbounded) by the attributes' line breaks and alignment.
    static PangoLayout* createLayout(cairo_t* cr, const std::string& text, const KitTextAttributes& attributes,
                                     double width);
    // How many layouts have been made so far (tests count the text set anew).
    static long layoutsMade();

private:
    enum class FrameMode
    {
        DYNAMIC,
        DYNAMIC_HEIGHT,
        STATIC,
    };
    // The size of the text set in the width (negative: unbounded).
    KitSize textSize(double width);
    // The layout for drawing in the width, kept while the width and the text stay.
    PangoLayout* layoutFor(double width);
    void forgetLayouts();

    std::string mText;
    KitTextAttributes mAttributes;
    KitColor mTextColor;
    std::optional<KitColor> mBoxColor;
    std::optional<KitColor> mBorderColor;
    KitSize mMargins;
    double mCornerRadius = 4;
    FrameMode mFrameMode = FrameMode::DYNAMIC;
    double mFrameWidth = 0;
    KitSize mFrame;
    bool mFrameKnown = false;
    std::optional<KitSize> mNaturalSize;
    // The size last measured in a bounded width, and that width.
    std::optional<KitSize> mBoundedSize;
    double mBoundedWidth = 0;
    PangoLayout* mLayout = nullptr;
    double mLayoutWidth = 0;
};

} // namespace zebPlatform
