/*
 * Lays out, measures and draws text with Pango for callers that count positions in UTF-16 units
 * while Pango counts bytes of UTF-8. Input of either encoding is rebuilt as well-formed UTF-8, and
 * two parallel tables, filled once at construction, give the unit and the byte at which each
 * character starts. Every translation of a position goes through these tables, and the caret and
 * word searches walk Pango's per-character attributes with the same character numbers. setWidth
 * decides whether Pango has a width to wrap, shorten and align in, so it comes before measuring or
 * drawing. Drawing flips the y axis, since the callers' y runs up and Pango's runs down.
 */
#include "Platform/Kit/KitTextLayout.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "Platform/Thread.h"
#include "Platform/UTF8.h"

namespace zebPlatform {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t SYMBOL_FOR_NULL = 0x2400;

// The code points of UTF-8 text; a broken sequence stands as one replacement character.
std::vector<char32_t> decodeUTF8(const std::string& text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = c;
        // The smallest code point that needs this many bytes. A smaller result is an overlong form
        // and is refused: E0 80 80 decodes to 0, below 0x800.
        char32_t least = 0;
        if (c >= 0xF0 && c < 0xF5) {
            extra = 3;
            cp = c & 0x07;
            least = 0x10000;
        } else if (c >= 0xE0 && c < 0xF0) {
            extra = 2;
            cp = c & 0x0F;
            least = 0x800;
        } else if (c >= 0xC2 && c < 0xE0) {
            extra = 1;
            cp = c & 0x1F;
            // Lead bytes C0 and C1 could only begin overlong forms, so they fall to the next
            // branch with stray continuation bytes and F5 and above, each byte replaced by itself.
            least = 0x80;
        } else if (c >= 0x80) {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool whole = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) {
                whole = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        }
        // Surrogates are no characters in UTF-8, and letting one through would upset the count of
        // UTF-16 units.
        if (!whole || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
            out.push_back(REPLACEMENT);
            // Go on at the byte that broke the sequence, not after it, as it may start a
            // character: E2 82 41 gives one replacement and then "A".
            i = j;
            continue;
        }
        out.push_back(cp);
        i = j;
    }
    return out;
}

// A Pango context to measure in (no device: metrics in plain points), of the calling thread's
// font map: Pango's font maps are per thread, and neither they nor their contexts may be used by
// two threads at once.
PangoContext* newMeasuringContext()
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    // Metrics are rounded to whole units, so that advances and line heights measured here do not
    // come out fractional.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

// The context of a thread other than the main one, let go of when the thread ends.
class ThreadMeasuringContext
{
public:
    ThreadMeasuringContext()
        : mContext(newMeasuringContext())
    {
    }
    ~ThreadMeasuringContext() { g_object_unref(mContext); }
    // The destructor gives up the one reference held, so a copy would give it up twice.
    ThreadMeasuringContext(const ThreadMeasuringContext&) = delete;
    ThreadMeasuringContext& operator=(const ThreadMeasuringContext&) = delete;

    PangoContext* get() const { return mContext; }

private:
    PangoContext* mContext;
};

// The context this thread measures its layouts in. The main thread's is kept as long as the
// process lives: at exit the thread's own objects go first, and the exit handlers and static
// destructors that run after them may still measure.
PangoContext* measuringPangoContext()
{
    if (isMainThread()) {
        static PangoContext* const mainContext = newMeasuringContext();
        return mainContext;
    }
    // Made at the thread's first measurement. A layout keeps the context it was built with, so it
    // belongs to the thread that built it.
    thread_local const ThreadMeasuringContext context;
    return context.get();
}

// Pango counts 1024 units to the point: 1536 units are 1.5 points.
double points(int pangoUnits)
{
    return static_cast<double>(pangoUnits) / PANGO_SCALE;
}

} // namespace

std::u16string utf16From(const std::string& utf8)
{
    std::u16string out;
    for (char32_t c : decodeUTF8(utf8)) {
        if (c >= 0x10000) {
            // A character beyond the first 0x10000 becomes a surrogate pair: U+1F600 leaves
            // 0xF600, whose upper bits give D83D and lower ten bits DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string utf8From(const std::u16string& utf16)
{
    std::string out;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            // The pair's second half is used up here, besides the loop's own step.
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            // A surrogate without its partner becomes one replacement character. That is one unit
            // for one unit, so positions in the caller's text still hold in the converted one.
            c = REPLACEMENT;
        }
        appendUTF8(out, c);
    }
    return out;
}

KitTextLayout::KitTextLayout(const std::u16string& text, const KitFont& font)
{
    build(utf8From(text), font);
}

KitTextLayout::KitTextLayout(const std::string& utf8, const KitFont& font)
{
    build(utf8, font);
}

KitTextLayout::~KitTextLayout()
{
    if (mLayout != nullptr)
        g_object_unref(mLayout);
}

// Fills the tables by appending, so it counts on their being empty and runs once for each object.
// For "a", U+1F600, "b" the units are 0, 1, 3, 4 and the bytes 0, 1, 5, 6. The bytes are those of
// mText, not of the argument, which may differ from it where something was replaced.
void KitTextLayout::build(const std::string& utf8, const KitFont& font)
{
    // Whole characters only, so that Pango's byte indices and the UTF-16 units line up. Pango
    // ends its text at a NUL: one shows as the symbol for null, a character all the same.
    int unit = 0;
    for (char32_t c : decodeUTF8(utf8)) {
        mUnitOfChar.push_back(unit);
        mByteOfChar.push_back(static_cast<int>(mText.size()));
        appendUTF8(mText, c == 0 ? SYMBOL_FOR_NULL : c);
        unit += c >= 0x10000 ? 2 : 1;
    }
    // One more entry for the end of the text: the position after the last character can be looked
    // up like the others, and the tables are not empty even for an empty text.
    mUnitOfChar.push_back(unit);
    mByteOfChar.push_back(static_cast<int>(mText.size()));
    mLayout = pango_layout_new(measuringPangoContext());
    PangoFontDescription* d = font.createPangoDescription();
    pango_layout_set_font_description(mLayout, d);
    pango_font_description_free(d);
    pango_layout_set_text(mLayout, mText.c_str(), static_cast<int>(mText.size()));
    // Until a wrapping mode is set, a line break in the text does not start a new line.
    pango_layout_set_single_paragraph_mode(mLayout, TRUE);
}

// May be called again with another mode: paragraph mode and ellipsizing are set afresh first, so
// nothing of the earlier mode remains. Without a positive width, or when clipping, Pango gets no
// width at all and draw places the text itself.
void KitTextLayout::setWidth(double width, KitLineBreakMode mode)
{
    const bool wraps = mode == KitLineBreakMode::WORD_WRAPPING || mode == KitLineBreakMode::CHAR_WRAPPING;
    pango_layout_set_single_paragraph_mode(mLayout, wraps ? FALSE : TRUE);
    pango_layout_set_ellipsize(mLayout, PANGO_ELLIPSIZE_NONE);
    mSized = width > 0 && mode != KitLineBreakMode::CLIPPING;
    if (!mSized) {
        pango_layout_set_width(mLayout, -1);
        return;
    }
    // Rounded down, so that the layout is never given more than the width asked for.
    pango_layout_set_width(mLayout, static_cast<int>(std::floor(width * PANGO_SCALE)));
    switch (mode) {
    // Breaks between words, and inside a word only when it does not fit on a line by itself.
    case KitLineBreakMode::WORD_WRAPPING: pango_layout_set_wrap(mLayout, PANGO_WRAP_WORD_CHAR); break;
    case KitLineBreakMode::CHAR_WRAPPING: pango_layout_set_wrap(mLayout, PANGO_WRAP_CHAR); break;
    case KitLineBreakMode::TRUNCATING_HEAD: pango_layout_set_ellipsize(mLayout, PANGO_ELLIPSIZE_START); break;
    case KitLineBreakMode::TRUNCATING_MIDDLE: pango_layout_set_ellipsize(mLayout, PANGO_ELLIPSIZE_MIDDLE); break;
    default: pango_layout_set_ellipsize(mLayout, PANGO_ELLIPSIZE_END); break;
    }
}

// Any value other than centre or right counts as left. Pango applies it within a width; without
// one, draw reads it back.
void KitTextLayout::setAlignment(int alignment)
{
    PangoAlignment a = PANGO_ALIGN_LEFT;
    if (alignment == KitTextAlignment::CENTER)
        a = PANGO_ALIGN_CENTER;
    else if (alignment == KitTextAlignment::RIGHT)
        a = PANGO_ALIGN_RIGHT;
    pango_layout_set_alignment(mLayout, a);
}

KitSize KitTextLayout::size() const
{
    PangoRectangle logical;
    // The logical extents, not the ink: they take in the font's line height, so an empty text
    // still has a height.
    pango_layout_get_extents(mLayout, nullptr, &logical);
    return {points(logical.width), points(logical.height)};
}

int KitTextLayout::lineCount() const
{
    return pango_layout_get_line_count(mLayout);
}

double KitTextLayout::baseline() const
{
    return points(pango_layout_get_baseline(mLayout));
}

void KitTextLayout::draw(KitGraphics& graphics, const KitRect& box, const KitColor& color) const
{
    cairo_t* cr = graphics.context();
    cairo_save(cr);
    double x = box.minX();
    if (!mSized) {
        // One whole line: placed by hand, as Pango aligns only within a width.
        PangoRectangle logical;
        pango_layout_get_extents(mLayout, nullptr, &logical);
        const double width = points(logical.width);
        const PangoAlignment a = pango_layout_get_alignment(mLayout);
        if (a == PANGO_ALIGN_CENTER)
            x += std::round((box.size.width - width) / 2);
        else if (a == PANGO_ALIGN_RIGHT)
            x += box.size.width - width;
    }
    // Layouts run y down: turn around the box's top edge.
    cairo_translate(cr, x, box.maxY());
    // Must follow the translation, so that the flip is about the box's top edge; without it the
    // glyphs would stand upside down.
    cairo_scale(cr, 1, -1);
    cairo_move_to(cr, 0, 0);
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
    pango_cairo_show_layout(cr, mLayout);
    // The path is no part of the saved state: leave no current point to later drawing.
    cairo_new_path(cr);
    cairo_restore(cr);
}

// Draws from the given top left corner, with no placing by alignment. The underline's ends are
// UTF-16 positions, and an empty or reversed range draws none.
void KitTextLayout::drawLine(KitGraphics& graphics, KitPoint topLeft, const KitColor& color, int underlineFirst,
                             int underlineLast) const
{
    cairo_t* cr = graphics.context();
    cairo_save(cr);
    cairo_translate(cr, topLeft.x, topLeft.y);
    cairo_scale(cr, 1, -1);
    cairo_move_to(cr, 0, 0);
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
    pango_cairo_show_layout(cr, mLayout);
    if (underlineFirst < underlineLast) {
        const double from = xOfIndex(underlineFirst);
        const double to = xOfIndex(underlineLast);
        // Still in the flipped coordinates, so adding goes below the baseline: the line, 1 wide,
        // covers from 1 to 2 points under it.
        const double y = baseline() + 1.5;
        cairo_set_line_width(cr, 1);
        // In right-to-left text the later position has the smaller x.
        cairo_move_to(cr, std::min(from, to), y);
        cairo_line_to(cr, std::max(from, to), y);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

// The array belongs to the layout and must not be freed. Entry k tells about the position before
// character k.
const PangoLogAttr* KitTextLayout::logAttributes() const
{
    int n = 0;
    return pango_layout_get_log_attrs_readonly(mLayout, &n);
}

int KitTextLayout::attributeCount() const
{
    // One per character and one past the end; never more than the characters counted here,
    // whatever Pango made of the text.
    int n = 0;
    pango_layout_get_log_attrs_readonly(mLayout, &n);
    return std::min(n, static_cast<int>(mUnitOfChar.size()));
}

// The last character that starts at or before the unit, so a unit inside a surrogate pair gives
// the pair's character: with starts 0, 1, 3, 4, unit 2 gives character 1.
int KitTextLayout::charOfUnit(int unit) const
{
    const auto it = std::upper_bound(mUnitOfChar.begin(), mUnitOfChar.end(), unit);
    return std::max(0, static_cast<int>(it - mUnitOfChar.begin()) - 1);
}

int KitTextLayout::byteOf(int unit) const
{
    return mByteOfChar[static_cast<std::size_t>(charOfUnit(std::clamp(unit, 0, length())))];
}

// The reverse of byteOf: a byte inside a character gives the unit where that character starts.
int KitTextLayout::unitOfByte(int byte) const
{
    const auto it = std::upper_bound(mByteOfChar.begin(), mByteOfChar.end(), byte);
    const int c = std::max(0, static_cast<int>(it - mByteOfChar.begin()) - 1);
    return mUnitOfChar[static_cast<std::size_t>(c)];
}

// Where writing directions meet, Pango has two carets for a position; the strong one, for text in
// the line's base direction, is taken.
double KitTextLayout::xOfIndex(int index) const
{
    PangoRectangle strong;
    pango_layout_get_cursor_pos(mLayout, byteOf(index), &strong, nullptr);
    return points(strong.x);
}

int KitTextLayout::indexAtX(double x) const
{
    int byte = 0;
    int trailing = 0;
    // Only the first line is looked at.
    PangoLayoutLine* line = pango_layout_get_line_readonly(mLayout, 0);
    if (line == nullptr)
        return 0;
    if (!pango_layout_line_x_to_index(line, static_cast<int>(std::lround(x * PANGO_SCALE)), &byte, &trailing) &&
        x <= 0)
        return 0;
    int unit = unitOfByte(byte);
    for (int t = 0; t < trailing; ++t)
        unit = nextCaretIndex(unit);
    return std::clamp(unit, 0, length());
}

// Looks strictly after the character at the index, so that repeated calls move forward until they
// reach the end of the text, which is also the answer when nothing matches.
template <class Test>
int KitTextLayout::nextWhere(int index, Test test) const
{
    const int n = attributeCount();
    const PangoLogAttr* attrs = logAttributes();
    for (int c = charOfUnit(std::clamp(index, 0, length())) + 1; c < n; ++c)
        if (test(attrs[c]))
            return mUnitOfChar[static_cast<std::size_t>(c)];
    return length();
}

// Passes over places where no caret may stand: from before an "e" with a combining accent it goes
// to 2, not 1.
int KitTextLayout::nextCaretIndex(int index) const
{
    return nextWhere(index, [](const PangoLogAttr& a) { return a.is_cursor_position != 0; });
}

int KitTextLayout::previousCaretIndex(int index) const
{
    const int n = attributeCount();
    const PangoLogAttr* attrs = logAttributes();
    const int from = std::clamp(index, 0, length());
    // At a character's start the search begins one character earlier; inside a surrogate pair it
    // begins with the pair's own character. With starts 0, 1, 3, 4, both 3 and 2 give 1.
    const int start = charOfUnit(from) - (mUnitOfChar[static_cast<std::size_t>(charOfUnit(from))] == from ? 1 : 0);
    for (int c = std::min(start, n - 1); c > 0; --c)
        if (attrs[c].is_cursor_position)
            return mUnitOfChar[static_cast<std::size_t>(c)];
    return 0;
}

// In "ab cd", 0 gives 2, and 2 gives 5.
int KitTextLayout::nextWordEnd(int index) const
{
    return nextWhere(index, [](const PangoLogAttr& a) { return a.is_word_end != 0; });
}

// Looks strictly before the character at the index: in "ab cd", 5 gives 3, and 3 gives 0.
int KitTextLayout::previousWordStart(int index) const
{
    const int n = attributeCount();
    const PangoLogAttr* attrs = logAttributes();
    const int from = std::clamp(index, 0, length());
    for (int c = std::min(charOfUnit(from) - 1, n - 1); c >= 0; --c)
        if (attrs[c].is_word_start)
            return mUnitOfChar[static_cast<std::size_t>(c)];
    return 0;
}

// The range around the character at the index, as start and end positions. In "ab cd", 1 gives 0
// to 2, the space at 2 gives 2 to 3, and the end, 5, counts as the last character and gives 3 to
// 5.
std::pair<int, int> KitTextLayout::wordRange(int index) const
{
    const int n = attributeCount();
    const PangoLogAttr* attrs = logAttributes();
    const int chars = n - 1;
    // An empty text has no character to look at, and the index taken below would be -1.
    if (chars <= 0)
        return {0, 0};
    const int c = std::min(charOfUnit(std::clamp(index, 0, length())), chars - 1);
    // Whether the character is inside a word: a word started at or before it and has not ended.
    bool inWord = false;
    for (int k = 0; k <= c; ++k) {
        // The end is tested before the start, so where one word ends just as another begins, the
        // character counts as in the new one.
        if (attrs[k].is_word_end)
            inWord = false;
        if (attrs[k].is_word_start)
            inWord = true;
    }
    int start = c;
    int end = c + 1;
    if (inWord) {
        while (start > 0 && !attrs[start].is_word_start)
            --start;
        while (end < chars && !attrs[end].is_word_end)
            ++end;
    } else {
        // Between words: the run of white space, or of other marks, the character is in.
        auto isSpace = [&](int k) {
            // Needs a character of the text, not the end position; the loops below check their
            // bounds before they call it.
            return g_unichar_isspace(g_utf8_get_char(mText.c_str() + mByteOfChar[static_cast<std::size_t>(k)])) != 0;
        };
        const bool space = isSpace(c);
        // The word marks stop the run as well as the change of kind, since letters and punctuation
        // are both not space: in "ab, cd" the comma would otherwise take "ab" with it, but gives 2
        // to 3.
        while (start > 0 && !attrs[start].is_word_end && isSpace(start - 1) == space)
            --start;
        while (end < chars && !attrs[end].is_word_start && isSpace(end) == space)
            ++end;
    }
    return {mUnitOfChar[static_cast<std::size_t>(start)], mUnitOfChar[static_cast<std::size_t>(end)]};
}

} // namespace zebPlatform
