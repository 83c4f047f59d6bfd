#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Platform/Kit/KitButton.h"
#include "UI/Controls/cButton.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Controls/cButtonListener.h"

namespace zebUI {

class cStandardButtonType;

// The peer of a push button: a kit button of its button type and bezel style, titled with the
// model's text in its colour (centred), enabled with the model, showing its tool tip, Return
// as key equivalent while the model is the default button, and firing the model's action. It
// fits the button to its title: 32 high and at least as wide as the title needs. The bezel's
// shadow and rounding fall outside the model rectangle.
class cNativeButton : public cNativeComponent, public cButtonListener
{
public:
    ZEB_DECLARE_CLASS(cNativeButton)
    // AppKit's values of a push button.
    static constexpr int PUSH_BEZEL_STYLE = zebPlatform::KitBezelStyle::ROUNDED;
    static constexpr int PUSH_BUTTON_TYPE = zebPlatform::KitButtonType::MOMENTARY_PUSH_IN;

    explicit cNativeButton(cButton* button);
    ~cNativeButton() override;

    int getBezelStyle() const { return mBezelStyle; }
    void setBezelStyle(int style) { mBezelStyle = style; }
    int getButtonType() const { return mButtonType; }
    void setButtonType(int type) { mButtonType = type; }
    // The kit button while the component is on screen, else null.
    zebPlatform::KitButton* getButtonView() const;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    zebPlatform::KitRect modelBoundsToFrame() const override;
    void textChanged(zebCore::cPropertyChangeEvent* event) override;
    void textColorChanged(zebCore::cPropertyChangeEvent* event) override;
    void focusedChanged(zebCore::cPropertyChangeEvent* event) override;

    // A new kit button from the model, fitted when asked.
    virtual std::shared_ptr<zebPlatform::KitButton> createButton(const bool& sizeToFit);
    // Fits the button and writes the fitted size into the size outputs.
    virtual void sizeToFit(zebPlatform::KitButton* button);
    virtual zebPlatform::KitAttributedTitle createAttributedTitle();
    virtual bool isTitleCentered() const { return true; }

    // A new control for a standard type (null for none): an 82 x 32 button titled with the
    // type's text, or a light or dark stop-progress button.
    static cComponent* createStandardButton(const cStandardButtonType* type);

protected:
    // The push-button frame: the model rectangle grown by the bezel's insets.
    zebPlatform::KitRect bezelFrame() const;
    // Lets go of the view's target (the peer's own) before the view goes.
    void dropTarget();

private:
    int mBezelStyle = PUSH_BEZEL_STYLE;
    int mButtonType = PUSH_BUTTON_TYPE;
};

} // namespace zebUI
