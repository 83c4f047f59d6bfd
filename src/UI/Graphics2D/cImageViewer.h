#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cImageListener.h"
#include "Math/Tuples/cColor.h"
#include "UI/Component/cComponentRepaintListener.h"
#include "UI/Graphics2D/cGraphicsView2D.h"
#include "UI/Graphics2D/cImageLocationConversion.h"
#include "UI/Layout/cContentMode.h"

namespace zebUI {

// A 2D view that shows one image on a background colour. It is also a centred image location
// conversion over its own bounds, so the image's centre sits on the view's centre and callers
// map view points to image pixels through it. CENTER shows the image at the conversion's
// scale and location; ASPECT_FIT fits it into the view with its aspect kept. Any change of
// the image, its pixels, the mode, the colour, the image location or the image scale
// repaints. Main thread only.
class cImageViewer : public cGraphicsView2D, public cCenteredImageLocationConversion
{
public:
    ZEB_DECLARE_CLASS(cImageViewer)

    // Follows the image (its sample model and data) and the background colour's values.
    class cImageViewerImageListener : public zebCore::cPropertyChangeListener,
                                      public zebImaging::cImageListener<unsigned char>,
                                      public zebCore::cEventProducer
    {
    public:
        ZEB_DECLARE_CLASS(cImageViewerImageListener)
        explicit cImageViewerImageListener(cImageViewer* viewer);
        // The viewer is going: nothing more is passed on.
        void detach() { mViewer = nullptr; }

        // A change of the viewer's background colour sets its transparency.
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        void sampleModelChanged(zebCore::cPropertyChangeEvent* event) override;
        void dataBufferChanged(zebCore::cPropertyChangeEvent* event) override;

    private:
        cImageViewer* mViewer;
    };

    // No image, CENTER, opaque black.
    cImageViewer();
    ~cImageViewer() override;

    // The component's turn and rotation (the conversion's own is set through its part).
    using cGraphicsView2D::getRotation;
    using cGraphicsView2D::setRotation;

    zebImaging::cImage<unsigned char>* getImage() const { return mImage.get(); }
    // Shows the image (null: none) and takes its dimensions object as the conversion's image
    // dimensions; updates the preferred size and repaints, also for the image shown already.
    bool setImage(zebImaging::cImage<unsigned char>* image);
    const cContentMode* getContentMode() const { return mContentMode.get(); }
    // Null is refused; otherwise the preferred size is updated and the view repainted, also
    // for the mode held already.
    bool setContentMode(const cContentMode* mode);
    zebMath::cColor4<float>* getBackgroundColor() const { return mBackgroundColor.get(); }
    // Null is refused; the view follows the new colour's values (no property change).
    bool setBackgroundColor(zebMath::cColor4<float>* color);

    // The image's size as the preferred size in CENTER mode, else (0, 0).
    void updatePreferredSize();
    // TRANSPARENT is true exactly while the background's alpha is 0.
    void updateTransparency();
    // The image location back to (0, 0), as one change of the point.
    void resetImageLocation();
    // The image scale that fits the whole image into the view; nothing without an image or
    // when no positive scale fits (an image or view without extent).
    void fitImageScale();

    // The background, then the image placed by the content mode; an image that has no finite
    // place (a zero scale or size) is not drawn.
    void paint(cGraphics2D* graphics) override;

    cImageViewerImageListener* getImageListener() const { return mImageListener.get(); }

private:
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mImage;
    zebTypes::tPointer<const cContentMode> mContentMode;
    zebTypes::tPointer<zebMath::cColor4<float>> mBackgroundColor;
    zebTypes::tPointer<cImageViewerImageListener> mImageListener;
    zebTypes::tPointer<cComponentRepaintListener> mRepaintListener;
};

} // namespace zebUI
