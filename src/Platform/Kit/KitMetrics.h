#pragma once

#include <string>

#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitGraphics.h"

namespace zebPlatform {

// The one source of the sizes of the kit's controls: the fixed measures the peers build on
// and the sizes of cells, whose text is measured with Pango in the font given (the theme's
// UI font unless a control has another). Tests compute the sizes they expect through it.
class KitMetrics
{
public:
    // Heights the peers give their controls.
    static constexpr double PUSH_BUTTON_HEIGHT = 32;
    // Text fields, combo boxes and radio buttons.
    static constexpr double SINGLE_LINE_HEIGHT = 22;
    static constexpr double SEPARATOR_THICKNESS = 1;

    // A rounded push bezel leaves room for its shadow around the part it draws: the peers grow
    // the frame by these, so that the drawn button is the model rectangle.
    static constexpr double BEZEL_INSET_LEFT = 6;
    static constexpr double BEZEL_INSET_RIGHT = 6;
    static constexpr double BEZEL_INSET_BOTTOM = 7;
    static constexpr double BEZEL_INSET_TOP = 4;
    // Space between a bezel's edge and its title, at each side.
    static constexpr double BUTTON_TITLE_PADDING = 10;
    // Square bezels and image buttons: around the content.
    static constexpr double SQUARE_BEZEL_PADDING = 4;
    static constexpr double IMAGE_TITLE_GAP = 4;
    static constexpr double CORNER_RADIUS = 4;
    static constexpr double FOCUS_RING_WIDTH = 2;

    // Check boxes and radio buttons: the box or circle, and the gap to the title.
    static constexpr double TOGGLE_INDICATOR = 14;
    static constexpr double TOGGLE_TITLE_GAP = 6;
    // Around a check box's content, vertically.
    static constexpr double TOGGLE_VERTICAL_MARGIN = 2;

    // Sliders: the knob's diameter, the track's thickness and the tick marks' length.
    static constexpr double SLIDER_KNOB = 16;
    static constexpr double SLIDER_TRACK = 4;
    static constexpr double SLIDER_TICK_LENGTH = 4;
    static constexpr double SLIDER_TICK_GAP = 2;

    // Progress bars: the height of the bar in a control of any height.
    static constexpr double PROGRESS_BAR_THICKNESS = 6;
    // The moving block of an indeterminate bar: a share of the width, the step time and the
    // share it moves per step.
    static constexpr double PROGRESS_BLOCK_SHARE = 0.3;
    static constexpr double PROGRESS_STEP_MS = 40;
    static constexpr double PROGRESS_STEP_SHARE = 0.04;

    // Text fields: the inner padding beside the text.
    static constexpr double TEXT_FIELD_PADDING = 4;
    // Labels (borderless text fields): the space beside their text.
    static constexpr double LABEL_PADDING = 2;
    // Search fields: the magnifier at the left, the clear button at the right (each a square
    // of this side) and the gap between them and the text.
    static constexpr double SEARCH_ICON = 12;
    static constexpr double SEARCH_ICON_GAP = 4;
    // Pop-up buttons: the double arrow at the right, and the room the peer gives the bezel
    // around the drawn button (the frame is this much larger than the model's rectangle).
    static constexpr double POP_UP_ARROW_WIDTH = 14;
    static constexpr double POP_UP_PADDING = 8;
    static constexpr double POP_UP_INSET_LEFT = 0;
    static constexpr double POP_UP_INSET_RIGHT = 3;
    static constexpr double POP_UP_INSET_BOTTOM = 4;
    static constexpr double POP_UP_INSET_TOP = 2;

    // Scroll bars: their thickness, the room around the knob and the knob's least length.
    static constexpr double SCROLLER_WIDTH = 14;
    static constexpr double SCROLLER_INSET = 3;
    static constexpr double SCROLLER_MINIMUM_KNOB = 20;

    // Tables: the header's height, the room between cells (across and down), the text's
    // inset in its cell and the row height for a font (one line and a little room).
    static constexpr double TABLE_HEADER_HEIGHT = 20;
    static constexpr double TABLE_INTERCELL_WIDTH = 3;
    static constexpr double TABLE_INTERCELL_HEIGHT = 2;
    static constexpr double TABLE_TEXT_INSET = 2;
    static double tableRowHeight(const KitFont& font);
    // The room a column edge can be taken by to resize the column, at each side.
    static constexpr double TABLE_RESIZE_GRIP = 3;
    // A table column's default width and a resizable one's least width.
    static constexpr double TABLE_COLUMN_WIDTH = 100;
    static constexpr double TABLE_COLUMN_MINIMUM_WIDTH = 10;

    // The theme's UI font.
    static const KitFont& controlFont();
    // The size a text takes in a font, rounded up to whole points.
    static KitSize textSize(const std::string& text, const KitFont& font);
    // The height of one line of the font.
    static double lineHeight(const KitFont& font);

    // Cell sizes.
    // A rounded push button: the title with its padding, plus the bezel's insets.
    static KitSize pushButtonCellSize(const std::string& title, const KitFont& font);
    // A check box or radio button: the indicator, the gap and the title.
    static KitSize toggleCellSize(const std::string& title, const KitFont& font);
    // An image button: the picture and the title placed by the image position (AppKit's
    // values: 0 no image, 1 image only, 2 left, 3 right, 4 below, 5 above, 6 overlaps), with
    // the bezel's padding and insets when bordered.
    static KitSize imageButtonCellSize(const std::string& title, const KitFont& font, KitSize image, int imagePosition,
                                       bool bordered);
    // A text field showing the text.
    static KitSize textFieldCellSize(const std::string& text, const KitFont& font);
    // A search field showing the text between its magnifier and its clear button.
    static KitSize searchFieldCellSize(const std::string& text, const KitFont& font);
    // A label (borderless, not wrapping) showing the text on one line.
    static KitSize labelCellSize(const std::string& text, const KitFont& font);
    // A pop-up button whose widest item has the title (the drawn button, without the insets).
    static KitSize popUpButtonCellSize(const std::string& widestTitle, const KitFont& font);
};

} // namespace zebPlatform
