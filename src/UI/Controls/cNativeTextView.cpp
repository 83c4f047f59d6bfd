/*
 * Builds a bordered, scrolling text view for a text component and pushes the component's text into
 * it. Text goes one way, once when the view is made and again at each updateText. The kit text
 * view is looked up through the scroll view at each use and no pointer to it is kept.
 */
#include "UI/Controls/cNativeTextView.h"

#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitTextView.h"
#include "UI/Controls/cTextView.h"

namespace zebUI {

cNativeTextView::cNativeTextView(cTextView* textView)
    : cNativeComponent(textView, false)
    , mTextView(textView)
{
    textView->getKeyEventsEnabled()->set(false);
}

cNativeTextView::~cNativeTextView() = default;

std::shared_ptr<zebPlatform::KitView> cNativeTextView::createNativeView()
{
    auto scrollView = std::make_shared<zebPlatform::KitScrollView>(modelBoundsToFrame());
    scrollView->setBorderType(zebPlatform::KitBorderType::BEZEL_BORDER);
    scrollView->setHasVerticalScroller(true);
    scrollView->setAutohidesScrollers(true);
    scrollView->setDocumentView(std::make_shared<zebPlatform::KitTextView>());
    // textView() is no help yet: the view it searches is handed over only when this method
    // returns.
    if (auto* text = dynamic_cast<zebPlatform::KitTextView*>(scrollView->documentView()))
        text->setString(mTextView->getText()->toStdString());
    return scrollView;
}

zebPlatform::KitTextView* cNativeTextView::textView() const
{
    // A dynamic_cast of null gives null, so a missing view and one of another kind end alike, and
    // updateText then does nothing.
    auto* scrollView = dynamic_cast<zebPlatform::KitScrollView*>(getNativeView().get());
    return scrollView != nullptr ? dynamic_cast<zebPlatform::KitTextView*>(scrollView->documentView()) : nullptr;
}

void cNativeTextView::updateText()
{
    if (zebPlatform::KitTextView* view = textView())
        view->setString(mTextView->getText()->toStdString());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeTextView, ZEB_NO_FACTORY, zebUI::cNativeComponent)
