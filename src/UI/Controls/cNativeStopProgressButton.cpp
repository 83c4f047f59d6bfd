/*
 * Makes a small picture-only button of fixed size. The constructor pins the model's size, and
 * createButton dresses the button that the base makes, choosing between the kit's picture and an
 * inverted copy by the look given at construction. The copy is built bitmap by bitmap and leaves
 * the kit's picture unchanged.
 */
#include "UI/Controls/cNativeStopProgressButton.h"

#include "Platform/Kit/KitImage.h"
#include "UI/Controls/cStopProgressButton.h"

namespace zebUI {

cNativeStopProgressButton::cNativeStopProgressButton(cStopProgressButton* button, const bool& light)
    : cNativeButton(button)
    , mLight(light)
{
    // Equal upper and lower limits leave the layout no other size to choose. The button is used at
    // once, so it must not be null.
    button->setUserMaximumSize(new zebMath::cDimension2<int>(SIZE, SIZE));
    button->setUserMinimumSize(new zebMath::cDimension2<int>(SIZE, SIZE));
}

cNativeStopProgressButton::~cNativeStopProgressButton() = default;

zebPlatform::KitRect cNativeStopProgressButton::modelBoundsToFrame() const
{
    // Goes past the direct base, cNativeButton, to the plain component's frame.
    return cNativeComponent::modelBoundsToFrame();
}

std::shared_ptr<zebPlatform::KitButton> cNativeStopProgressButton::createButton(const bool&)
{
    setBezelStyle(zebPlatform::KitBezelStyle::CIRCULAR);
    setButtonType(zebPlatform::KitButtonType::MOMENTARY_CHANGE);
    // The caller's argument is ignored: the base is asked not to size to fit, and sizeToFit does
    // nothing in this class.
    std::shared_ptr<zebPlatform::KitButton> view = cNativeButton::createButton(false);
    view->setBordered(false);
    std::shared_ptr<const zebPlatform::KitPicture> stop = zebPlatform::KitPicture::named(STOP_IMAGE_NAME);
    // The picture is tested first because inverting dereferences it; when none is found, null is
    // passed to the view in either look.
    if (stop && mLight)
        view->setImage(createInvertedImage(*stop));
    else
        view->setImage(stop);
    view->setImagePosition(zebPlatform::KitImagePosition::IMAGE_ONLY);
    view->buttonCell()->setImageScaling(zebPlatform::KitImageScaling::PROPORTIONALLY_DOWN);
    return view;
}

std::shared_ptr<zebPlatform::KitPicture> cNativeStopProgressButton::createInvertedImage(const zebPlatform::KitPicture& picture)
{
    auto inverted = std::make_shared<zebPlatform::KitPicture>(picture.size());
    // Each bitmap of the picture in turn, so that the light picture is as sharp at every scale.
    for (const auto& image : picture.representations()) {
        const zebPlatform::KitBitmap source = zebPlatform::KitPicture::withImage(image)->bitmapRepresentation();
        const int samplesPerPixel = source.bitsPerPixel / 8;
        zebPlatform::KitBitmap out;
        out.pixelsWide = source.pixelsWide;
        out.pixelsHigh = source.pixelsHigh;
        out.bytesPerRow = source.bytesPerRow;
        out.bitsPerPixel = source.bitsPerPixel;
        out.hasAlpha = source.hasAlpha;
        // Starts as all zeros, so a pixel skipped below ends with an opacity of 0, as in the
        // source.
        out.data.assign(source.data.size(), 0);
        // Widened before multiplying, so that the product is not computed as an int.
        const std::size_t pixels = static_cast<std::size_t>(source.pixelsWide) * source.pixelsHigh;
        for (std::size_t i = 0; i < pixels; ++i) {
            const std::size_t at = i * samplesPerPixel;
            // Four bytes are read from here. With 64 bytes of data, offset 60 is the last one used
            // and 64 ends the loop.
            if (at + 3 >= source.data.size())
                break;
            const unsigned char* in = source.data.data() + at;
            if (source.hasAlpha && in[3] == 0)
                continue;
            unsigned char* to = out.data.data() + at;
            // Black at opacity 200, bytes 0, 0, 0, 200, becomes 255, 255, 255, 200.
            to[0] = static_cast<unsigned char>(255 - in[0]);
            to[1] = static_cast<unsigned char>(255 - in[1]);
            to[2] = static_cast<unsigned char>(255 - in[2]);
            // The opacity goes with the colour: a new bitmap's alpha would leave the picture unseen.
            to[3] = in[3];
        }
        // A bitmap that cannot be made into a picture is left out, so the result may hold fewer
        // representations than the source.
        if (auto bitmap = zebPlatform::KitPicture::withBitmap(out, image->scale()))
            inverted->addRepresentation(bitmap->representations().front());
    }
    return inverted;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeStopProgressButton, ZEB_NO_FACTORY, zebUI::cNativeButton)
