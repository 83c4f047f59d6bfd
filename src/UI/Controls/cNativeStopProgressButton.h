#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Platform/Kit/KitPicture.h"
#include "UI/Controls/cNativeButton.h"

namespace zebUI {

class cStopProgressButton;

// The peer of a stop-progress button: a borderless circular kit button of the momentary-change
// type showing only the kit's stop picture, or its inverted copy for the light look. The
// button is exactly 14 x 14.
class cNativeStopProgressButton : public cNativeButton
{
public:
    ZEB_DECLARE_CLASS(cNativeStopProgressButton)
    static constexpr int SIZE = 14;
    // The kit's stop picture.
    static constexpr const char* STOP_IMAGE_NAME = "StopProgressFreestandingTemplate";

    cNativeStopProgressButton(cStopProgressButton* button, const bool& light);
    ~cNativeStopProgressButton() override;

    bool isLight() const { return mLight; }

    zebPlatform::KitRect modelBoundsToFrame() const override;
    std::shared_ptr<zebPlatform::KitButton> createButton(const bool& sizeToFit) override;
    void sizeToFit(zebPlatform::KitButton* button) override {}

    // The light stop picture: every pixel that is not fully transparent gets the complement
    // of its colour and keeps its opacity; fully transparent pixels stay as they were.
    static std::shared_ptr<zebPlatform::KitPicture> createInvertedImage(const zebPlatform::KitPicture& picture);

private:
    bool mLight;
};

} // namespace zebUI
