/*
 * Computes the sizes controls take, by measuring their text and adding fixed paddings and insets.
 * Text enters a size through textSize, so it is already in whole points when the constants are
 * added. Nothing is kept between calls: each one measures again with the font it is given.
 */
#include "Platform/Kit/KitMetrics.h"

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

const KitFont& KitMetrics::controlFont()
{
    return KitTheme::current().uiFont;
}

KitSize KitMetrics::textSize(const std::string& text, const KitFont& font)
{
    const KitSize measured = KitGraphics::measureText(text, font);
    return {std::ceil(measured.width), std::ceil(measured.height)};
}

double KitMetrics::lineHeight(const KitFont& font)
{
    // Measured on a fixed sample with a capital and a descender, so the height depends on the font
    // alone and not on what a control shows.
    return textSize("Xg", font).height;
}

double KitMetrics::tableRowHeight(const KitFont& font)
{
    return lineHeight(font) + 3;
}

KitSize KitMetrics::pushButtonCellSize(const std::string& title, const KitFont& font)
{
    const KitSize text = textSize(title, font);
    // The height comes to PUSH_BUTTON_HEIGHT whatever the font: 7 + 21 + 4 = 32. A title 41 wide
    // gives a width of 6 + 10 + 41 + 10 + 6 = 73.
    return {BEZEL_INSET_LEFT + BUTTON_TITLE_PADDING + text.width + BUTTON_TITLE_PADDING + BEZEL_INSET_RIGHT,
            BEZEL_INSET_BOTTOM + (PUSH_BUTTON_HEIGHT - BEZEL_INSET_BOTTOM - BEZEL_INSET_TOP) + BEZEL_INSET_TOP};
}

KitSize KitMetrics::toggleCellSize(const std::string& title, const KitFont& font)
{
    // Without a title the width is the bare indicator, 14, but the height still allows for a line
    // of text.
    const KitSize text = title.empty() ? KitSize{0, lineHeight(font)} : textSize(title, font);
    const double width = TOGGLE_INDICATOR + (title.empty() ? 0 : TOGGLE_TITLE_GAP + text.width);
    return {width, std::max(TOGGLE_INDICATOR, text.height) + 2 * TOGGLE_VERTICAL_MARGIN};
}

KitSize KitMetrics::imageButtonCellSize(const std::string& title, const KitFont& font, KitSize image, int imagePosition,
                                        bool bordered)
{
    // An image with an empty side counts as none, so the title then takes no gap; with neither,
    // the content is 0 by 0.
    const bool showsImage = imagePosition != 0 && image.width > 0 && image.height > 0;
    const bool showsTitle = imagePosition != 1 && !title.empty();
    const KitSize text = showsTitle ? textSize(title, font) : KitSize{};
    KitSize content{};
    if (!showsImage) {
        content = text;
    } else if (!showsTitle) {
        content = image;
    } else if (imagePosition == 2 || imagePosition == 3) {
        // For a 16 by 16 image and a 30 by 17 title: side by side 50 by 17, stacked 30 by 37,
        // overlapping 30 by 17.
        content = {image.width + IMAGE_TITLE_GAP + text.width, std::max(image.height, text.height)};
    } else if (imagePosition == 4 || imagePosition == 5) {
        content = {std::max(image.width, text.width), image.height + IMAGE_TITLE_GAP + text.height};
    } else {
        content = {std::max(image.width, text.width), std::max(image.height, text.height)};
    }
    if (!bordered)
        return content;
    return {BEZEL_INSET_LEFT + 2 * SQUARE_BEZEL_PADDING + content.width + BEZEL_INSET_RIGHT,
            BEZEL_INSET_BOTTOM + 2 * SQUARE_BEZEL_PADDING + content.height + BEZEL_INSET_TOP};
}

KitSize KitMetrics::textFieldCellSize(const std::string& text, const KitFont& font)
{
    const KitSize measured = textSize(text, font);
    return {1 + TEXT_FIELD_PADDING + measured.width + TEXT_FIELD_PADDING + 1, SINGLE_LINE_HEIGHT};
}

KitSize KitMetrics::searchFieldCellSize(const std::string& text, const KitFont& font)
{
    const KitSize measured = textSize(text, font);
    // Both icons have their room reserved even when the text is empty: 2 * (12 + 4) = 32.
    const double icons = 2 * (SEARCH_ICON + SEARCH_ICON_GAP);
    return {1 + TEXT_FIELD_PADDING + icons + measured.width + TEXT_FIELD_PADDING + 1, SINGLE_LINE_HEIGHT};
}

KitSize KitMetrics::labelCellSize(const std::string& text, const KitFont& font)
{
    const KitSize measured = textSize(text, font);
    // The line height is the least height, so an empty label still takes a line.
    return {LABEL_PADDING + measured.width + LABEL_PADDING, std::max(measured.height, lineHeight(font))};
}

KitSize KitMetrics::popUpButtonCellSize(const std::string& widestTitle, const KitFont& font)
{
    const KitSize measured = textSize(widestTitle, font);
    return {POP_UP_PADDING + measured.width + POP_UP_PADDING + POP_UP_ARROW_WIDTH + POP_UP_PADDING / 2,
            SINGLE_LINE_HEIGHT};
}

} // namespace zebPlatform
