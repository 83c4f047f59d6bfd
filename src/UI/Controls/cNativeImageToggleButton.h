#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "UI/Controls/cImageToggleButton.h"
#include "UI/Controls/cNativeImageButton.h"
#include "UI/Controls/cToggleButtonListener.h"

namespace zebUI {

// The peer of an image toggle button: a toggle-type kit button (square bezel) whose pictures
// follow the toggle state, unchecked when off and checked when on, the pressed-unchecked
// picture (the checked one when the set names none) being the other of both pairs; clicks go
// through the toggle target.
class cNativeImageToggleButton : public cNativeImageButton, public cToggleButtonListener
{
public:
    ZEB_DECLARE_CLASS(cNativeImageToggleButton)

    explicit cNativeImageToggleButton(cImageToggleButton* button);
    ~cNativeImageToggleButton() override;

    const std::shared_ptr<const zebPlatform::KitPicture>& getDownUncheckedImage() const { return mDownUncheckedImage; }
    const std::shared_ptr<const zebPlatform::KitPicture>& getCheckedImage() const { return mCheckedImage; }

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    void updateImages(zebPlatform::KitButton* button) override;
    void loadImages() override;
    void toggleStateChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    std::shared_ptr<const zebPlatform::KitPicture> mDownUncheckedImage;
    std::shared_ptr<const zebPlatform::KitPicture> mCheckedImage;
};

} // namespace zebUI
