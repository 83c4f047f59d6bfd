#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Platform/Kit/KitPicture.h"
#include "UI/Controls/cImageButton.h"
#include "UI/Controls/cImageButtonListener.h"
#include "UI/Controls/cNativeButton.h"

namespace zebUI {

// The peer of an image button: a momentary-change kit button showing the bundle pictures that
// the image set names for up (pressed: down), or the disabled picture for a model disabled when
// the pictures are applied; its title on the side the text alignment names, shadowed; with or
// without the bezel; sized to its cell. The set's mouse-over picture is not used.
class cNativeImageButton : public cNativeButton, public cImageButtonListener
{
public:
    ZEB_DECLARE_CLASS(cNativeImageButton)

    explicit cNativeImageButton(cImageButton* button);
    ~cNativeImageButton() override;

    const std::shared_ptr<const zebPlatform::KitPicture>& getUpImage() const { return mUpImage; }
    const std::shared_ptr<const zebPlatform::KitPicture>& getDisabledImage() const { return mDisabledImage; }
    const std::shared_ptr<const zebPlatform::KitPicture>& getDownImage() const { return mDownImage; }

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    zebPlatform::KitRect modelBoundsToFrame() const override;
    void sizeToFit(zebPlatform::KitButton* button) override;
    zebPlatform::KitAttributedTitle createAttributedTitle() override;
    void drawBackgroundChanged(zebCore::cPropertyChangeEvent* event) override;
    void imageSetChanged(zebCore::cPropertyChangeEvent* event) override;
    void textAlignmentChanged(zebCore::cPropertyChangeEvent* event) override;

    // Puts the held pictures on the button.
    virtual void updateImages(zebPlatform::KitButton* button);
    // Reads the pictures the image set names (a kind without a name keeps its picture).
    virtual void loadImages();
    void updateImagePosition(zebPlatform::KitButton* button);
    void updateBordered(zebPlatform::KitButton* button);

protected:
    // The bundle picture the model's image set names for a kind, or null; false when the set
    // names none (the caller keeps what it holds).
    bool loadNamed(const zebCore::cEnumerationBase* kind, std::shared_ptr<const zebPlatform::KitPicture>& into) const;
    void setUpImage(std::shared_ptr<const zebPlatform::KitPicture> image) { mUpImage = std::move(image); }

private:
    std::shared_ptr<const zebPlatform::KitPicture> mUpImage;
    std::shared_ptr<const zebPlatform::KitPicture> mDisabledImage;
    std::shared_ptr<const zebPlatform::KitPicture> mDownImage;
};

} // namespace zebUI
