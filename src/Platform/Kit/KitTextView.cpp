/*
 * Shows wrapped, read-only text through a text box. setString hands the box the words and the
 * theme's font, then fitToWidth lays it out at the view's width and takes over the resulting
 * height. Drawing only refreshes the colour and paints inside the margins, and the scrolling keys
 * move the enclosing scroll view, not the view itself.
 */
#include "Platform/Kit/KitTextView.h"

#include <algorithm>

#include "Platform/Kit/KitEvent.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

namespace kitTextViewParts {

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
    // The font is read from the theme again here, and the box must hold the new words before
    // fitToWidth measures them.
    mBox.setString(text, kitTextViewParts::attributesOfTheme());
    fitToWidth(frame().size.width);
    setNeedsDisplay(true);
}

void KitTextView::fitToWidth(double width)
{
    // The two margins take 16 points, so the box never gets less than that; the view itself still
    // takes the width asked for.
    mBox.useDynamicFrameHeight(std::max(width, 2 * MARGIN));
    // An empty text gives a view of height 0, whatever the box answers.
    const double height = string().empty() ? 0 : mBox.frameSize().height;
    if (frame().size.width != width || frame().size.height != height)
        setFrame({frame().origin.x, frame().origin.y, width, height});
}

void KitTextView::drawRect(KitGraphics& graphics, const KitRect&)
{
    if (string().empty())
        return;
    // Set at each draw, so a theme change shows in the colour without a new setString.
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
    case KitFunctionKey::UP_ARROW: scrollView->scrollToPoint({at.x, at.y - line}); return;
    case KitFunctionKey::DOWN_ARROW: scrollView->scrollToPoint({at.x, at.y + line}); return;
    case KitFunctionKey::PAGE_UP: scrollView->pageVertically(-1); return;
    case KitFunctionKey::PAGE_DOWN: scrollView->pageVertically(1); return;
    case KitFunctionKey::HOME: scrollView->scrollToPoint({at.x, 0}); return;
    case KitFunctionKey::END: scrollView->scrollToPoint({at.x, frame().size.height}); return;
    default: KitView::keyDown(event);
    }
}

} // namespace zebPlatform
