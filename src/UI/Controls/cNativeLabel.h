#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Controls/cLabelListener.h"

namespace zebUI {

class cLabel;
class cMacLabel;

// The peer of a label: a cMacLabel that mirrors the label's text, colour, alignments,
// transparent background and wrapping. A label that does not wrap asks its layout for at
// least its text's size, prefers exactly that, and may grow without limit.
class cNativeLabel : public cNativeComponent, public cLabelListener
{
public:
    ZEB_DECLARE_CLASS(cNativeLabel)

    explicit cNativeLabel(cLabel* label);
    ~cNativeLabel() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;

    void textChanged(zebCore::cPropertyChangeEvent* event) override;
    void textColorChanged(zebCore::cPropertyChangeEvent* event) override;
    void horizontalTextAlignmentChanged(zebCore::cPropertyChangeEvent* event) override;
    void verticalTextAlignmentChanged(zebCore::cPropertyChangeEvent* event) override;
    void transparentBackgroundEnabledChanged(zebCore::cPropertyChangeEvent* event) override;
    void textWrapEnabledChanged(zebCore::cPropertyChangeEvent* event) override;

    // Each brings one property onto the view; nothing without a view.
    virtual void updateHorizontalTextAlignment(cMacLabel* view);
    virtual void updateVerticalTextAlignment(cMacLabel* view);
    virtual void applyFont(cMacLabel* view);
    virtual void updateSizeToFit(cMacLabel* view);
    virtual void updateText(cMacLabel* view);
    virtual void updateTextColor(cMacLabel* view);
    virtual void updateTransparentBackground(cMacLabel* view);
    virtual void updateTextWrap(cMacLabel* view);

private:
    cMacLabel* labelView() const;
};

} // namespace zebUI
