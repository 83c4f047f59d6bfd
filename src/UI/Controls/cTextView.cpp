#include "UI/Controls/cTextView.h"

#include "UI/Controls/cNativeTextView.h"

namespace zebUI {

cTextView::cTextView()
    : cTextView(zebCore::cString())
{
}

cTextView::cTextView(const zebCore::cString& text)
    : cComponent(false)
    , mText(new zebCore::cString(text))
{
    setNativeComponent(new cNativeTextView(this));
}

cTextView::~cTextView() = default;

bool cTextView::setText(zebCore::cString* text)
{
    if (!setNonNullObjectProperty(this, TEXT_PROPERTY, mText, text))
        return false;
    if (auto* peer = dynamic_cast<cNativeTextView*>(getNativeComponent()))
        peer->updateText();
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTextView, ZEB_FACTORY(zebUI::cTextView), zebUI::cComponent)
ZEB_DEFINE_PROPERTY(zebUI::cTextView, TEXT_PROPERTY, "text", zebCore::cString, nullptr, nullptr)
