#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitGraphics.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoLogAttr PangoLogAttr;

namespace zebPlatform {

// Text between the encodings of the kit (UTF-8) and of text storage (UTF-16); a broken
// sequence becomes U+FFFD.
std::u16string utf16From(const std::string& utf8);
std::string utf8From(const std::u16string& utf16);

// How a text that does not fit its width is laid out (AppKit's line-break modes, by value).
enum class KitLineBreakMode
{
    WORD_WRAPPING = 0,
    CHAR_WRAPPING = 1,
    CLIPPING = 2,
    TRUNCATING_HEAD = 3,
    TRUNCATING_TAIL = 4,
    TRUNCATING_MIDDLE = 5,
};

// Paragraph alignments: where lines sit across their box (AppKit's values; justified and
// natural lines sit at the left).
namespace KitTextAlignment {
constexpr int LEFT = 0;
constexpr int RIGHT = 1;
constexpr int CENTER = 2;
constexpr int JUSTIFIED = 3;
constexpr int NATURAL = 4;
} // namespace KitTextAlignment

// One text laid out in a font with Pango: on one line, or wrapped at a width; a line that
// does not fit is clipped or truncated with an ellipsis. Positions are UTF-16 units of the
// text, as its owners keep it. Laid out in fonts of the thread that makes it (each thread has its
// own): made and used on one thread, the main thread or one that measures (the initializer).
class KitTextLayout
{
public:
    KitTextLayout(const std::u16string& text, const KitFont& font);
    KitTextLayout(const std::string& utf8, const KitFont& font);
    ~KitTextLayout();
    KitTextLayout(const KitTextLayout&) = delete;
    KitTextLayout& operator=(const KitTextLayout&) = delete;

    // Lays the text out for a box of the width: the wrapping modes break lines there, the
    // truncating ones shorten the one line, clipping keeps the line whole. A width of 0 or
    // less leaves every line whole.
    void setWidth(double width, KitLineBreakMode mode);
    void setAlignment(int alignment);

    // The size of the laid-out text (for a one-line text: its width and the line height).
    KitSize size() const;
    int lineCount() const;
    // The distance from the top of the text to the first line's baseline.
    double baseline() const;

    // Draws the text with its top at the box's top edge (y up), placed across the box by the
    // alignment; a clipping line may run past the box (callers clip).
    void draw(KitGraphics& graphics, const KitRect& box, const KitColor& color) const;
    // Draws a one-line text with its top-left corner at the point, underlining the range
    // [first, last) when first < last.
    void drawLine(KitGraphics& graphics, KitPoint topLeft, const KitColor& color, int underlineFirst = 0,
                  int underlineLast = 0) const;

    // The caret places of a one-line layout: the x of the caret before a unit, and the caret
    // index nearest an x (both from the text's left edge).
    double xOfIndex(int index) const;
    int indexAtX(double x) const;
    // Caret places step over whole characters (surrogate pairs, combined marks).
    int nextCaretIndex(int index) const;
    int previousCaretIndex(int index) const;
    // Word movement: the end of the word at or after the index, the start of the word before.
    int nextWordEnd(int index) const;
    int previousWordStart(int index) const;
    // The word around the index (or the run of spaces or marks there), as [start, end).
    std::pair<int, int> wordRange(int index) const;

    int length() const { return static_cast<int>(mUnitOfChar.empty() ? 0 : mUnitOfChar.back()); }

    // The text as Pango lays it out.
    PangoLayout* pangoLayout() const { return mLayout; }

private:
    void build(const std::string& utf8, const KitFont& font);
    int byteOf(int unit) const;
    int unitOfByte(int byte) const;
    int charOfUnit(int unit) const;
    // Pango's character attributes, and how many of them may be read (characters and the end).
    const PangoLogAttr* logAttributes() const;
    int attributeCount() const;
    // The first caret place after the index whose character passes the test, or the end.
    template <class Test>
    int nextWhere(int index, Test test) const;

    PangoLayout* mLayout = nullptr;
    std::string mText;
    // For each character (code point) its first UTF-16 unit and byte, with one entry past the end.
    std::vector<int> mUnitOfChar;
    std::vector<int> mByteOfChar;
    bool mSized = false;
};

} // namespace zebPlatform
