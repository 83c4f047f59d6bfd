#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "UI/Component/cNativeComponent.h"

namespace zebPlatform {
class KitTextView;
}

namespace zebUI {

class cTextView;

// The peer of a text view: a bordered kit scroll view with a vertical bar (shown while the
// lines are higher than the view) around a kit text view of the component's text. Its keys
// scroll there, in place of the component's key listeners.
class cNativeTextView : public cNativeComponent
{
public:
    ZEB_DECLARE_CLASS(cNativeTextView)

    explicit cNativeTextView(cTextView* textView);
    ~cNativeTextView() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    // Brings the component's text onto the view; nothing without a view.
    void updateText();
    // The kit view that shows the text, or null without a view.
    zebPlatform::KitTextView* textView() const;

private:
    cTextView* mTextView;
};

} // namespace zebUI
