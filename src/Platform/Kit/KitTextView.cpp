#include "Platform/Kit/KitTextView.h"

#include <algorithm>

#include "Platform/Kit/KitEvent.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

namespace kitTextViewParts {

constexpr char16_t UP_ARROW = 0xF700;
constexpr char16_t DOWN_ARROW = 0xF701;
constexpr char16_t HOME = 0xF729;
constexpr char16_t END = 0xF72B;
constexpr char16_t PAGE_UP = 0xF72C;
constexpr char16_t PAGE_DOWN = 0xF72D;

KitTextAttributes attributesOfTheme()
{
    KitTextAttributes attributes;
    attributes.font = KitTheme::current().uiFont;
    attributes.lineBreak = KitTextAttributes::LineBreak::WORD_WRAP;
    return attributes;
}

} // namespace kitTextViewParts

KitTextView::KitTextView(const KitRect& frame)
    : KitView(frame)
    , mBox("", kitTextViewParts::attributesOfTheme(), KitTheme::current().text)
{
    mBox.setMargins({MARGIN, MARGIN});
}

void KitTextView::setString(const std::string& text)
{
    mBox.setString(text, kitTextViewParts::attributesOfTheme());
    fitToWidth(frame().size.width);
    setNeedsDisplay(true);
}

void KitTextView::fitToWidth(double width)
{
    mBox.useDynamicFrameHeight(std::max(width, 2 * MARGIN));
    const double height = string().empty() ? 0 : mBox.frameSize().height;
    if (frame().size.width != width || frame().size.height != height)
        setFrame({frame().origin.x, frame().origin.y, width, height});
}

void KitTextView::drawRect(KitGraphics& graphics, const KitRect&)
{
    if (string().empty())
        return;
    mBox.setTextColor(KitTheme::current().text);
    const KitRect all = bounds();
    mBox.drawStringInRect(graphics, {all.minX() + MARGIN, all.minY() + MARGIN, std::max(0.0, all.size.width - 2 * MARGIN),
                                     std::max(0.0, all.size.height - 2 * MARGIN)});
}

void KitTextView::keyDown(const KitEvent& event)
{
    KitScrollView* scrollView = KitScrollView::enclosing(this);
    if (scrollView == nullptr || event.characters.empty()) {
        KitView::keyDown(event);
        return;
    }
    const KitPoint at = scrollView->documentVisibleRect().origin;
    const double line = scrollView->verticalLineScroll();
    switch (event.characters[0]) {
    case kitTextViewParts::UP_ARROW: scrollView->scrollToPoint({at.x, at.y - line}); return;
    case kitTextViewParts::DOWN_ARROW: scrollView->scrollToPoint({at.x, at.y + line}); return;
    case kitTextViewParts::PAGE_UP: scrollView->pageVertically(-1); return;
    case kitTextViewParts::PAGE_DOWN: scrollView->pageVertically(1); return;
    case kitTextViewParts::HOME: scrollView->scrollToPoint({at.x, 0}); return;
    case kitTextViewParts::END: scrollView->scrollToPoint({at.x, frame().size.height}); return;
    default: KitView::keyDown(event);
    }
}

} // namespace zebPlatform
