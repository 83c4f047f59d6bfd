/*
 * Draws one image over a background colour and keeps preferred size, transparency and repaints in
 * step with both. A setter stores the new object, refreshes what depends on it and asks for a
 * repaint; changes inside the image or colour arrive through the nested listener, which calls the
 * same update methods. Painting clears to the background first, then places the image by the
 * content mode.
 */
#include "UI/Graphics2D/cImageViewer.h"

#include <algorithm>
#include <cmath>

#include "UI/Graphics2D/cGraphics2D.h"

namespace zebUI {

namespace {

// The integer part of a value that has one (finite and within int range).
bool wholePart(float value, int& out)
{
    // The cast below is undefined for a float outside the int range, so the limit is tested first.
    // It cuts toward zero: -3.7 gives -3. A refused value leaves out unchanged.
    if (!std::isfinite(value) || std::fabs(value) >= 2147483520.0f)
        return false;
    out = static_cast<int>(value);
    return true;
}

} // namespace

cImageViewer::cImageViewerImageListener::cImageViewerImageListener(cImageViewer* viewer)
    : cImageListener(SAMPLE_MODEL_LISTENING | DATA_BUFFER_LISTENING)
    , mViewer(viewer)
{
}

void cImageViewer::cImageViewerImageListener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (mViewer != nullptr && event != nullptr && event->getSource() == mViewer->getBackgroundColor())
        mViewer->updateTransparency();
}

void cImageViewer::cImageViewerImageListener::sampleModelChanged(zebCore::cPropertyChangeEvent*)
{
    if (mViewer == nullptr)
        return;
    mViewer->updatePreferredSize();
    mViewer->repaint();
}

void cImageViewer::cImageViewerImageListener::dataBufferChanged(zebCore::cPropertyChangeEvent*)
{
    if (mViewer != nullptr)
        mViewer->repaint();
}

cImageViewer::cImageViewer()
    : mContentMode(cContentMode::CENTER.get())
    , mBackgroundColor(new zebMath::cColor4<float>(0.0f, 0.0f, 0.0f, 1.0f))
    , mImageListener(new cImageViewerImageListener(this))
    , mRepaintListener(new cComponentRepaintListener(this))
{
    mBackgroundColor->addPropertyChangeListener(mImageListener.get());
    // The conversion shares the component's own bounds object, so a resize reaches the next
    // conversion without another call.
    setViewBounds(getBounds());
    mRepaintListener->addRepaintTrigger(getImageLocation());
    mRepaintListener->addRepaintTrigger(getImageScale());
    mRepaintListener->addRepaintTrigger(mBackgroundColor.get());
    mRepaintListener->addRepaintTrigger(mImageListener.get());
}

cImageViewer::~cImageViewer()
{
    // The component is let go first, so that the steps below cannot repaint a view being
    // destroyed.
    mRepaintListener->setComponent(nullptr);
    mRepaintListener = nullptr;
    mImageListener->setImage(nullptr);
    // The listener holds a plain pointer to the viewer, which would dangle if another holder kept
    // the listener alive.
    mImageListener->detach();
    mBackgroundColor->removePropertyChangeListener(mImageListener.get());
    mImageListener = nullptr;
    mBackgroundColor = nullptr;
    mImage = nullptr;
}

bool cImageViewer::setImage(zebImaging::cImage<unsigned char>* image)
{
    // mImage must be set before the calls below, which read it. They also run for the image
    // already held, so its current dimensions object is taken up again.
    if (image != mImage.get())
        mImage = image;
    mImageListener->setImage(mImage.get());
    setImageDimensions(mImage ? mImage->getDimensions() : nullptr);
    updatePreferredSize();
    repaint();
    return true;
}

bool cImageViewer::setContentMode(const cContentMode* mode)
{
    if (mode == nullptr)
        return false;
    if (mode != mContentMode.get())
        mContentMode = mode;
    updatePreferredSize();
    repaint();
    return true;
}

bool cImageViewer::setBackgroundColor(zebMath::cColor4<float>* color)
{
    if (color == nullptr)
        return false;
    // This reference keeps the old colour alive past the assignment, as its repaint trigger is
    // removed only afterwards.
    zebTypes::tPointer<zebMath::cColor4<float>> old(mBackgroundColor.get());
    if (color != old.get()) {
        old->removePropertyChangeListener(mImageListener.get());
        color->addPropertyChangeListener(mImageListener.get());
        mBackgroundColor = color;
        mRepaintListener->removeRepaintTrigger(old.get());
        mRepaintListener->addRepaintTrigger(color);
    }
    updateTransparency();
    repaint();
    return true;
}

void cImageViewer::updatePreferredSize()
{
    zebMath::cDimension2<int>* preferred = getBounds()->getPreferredSize();
    int size[2] = {0, 0};
    // The image scale plays no part: a 640 by 480 image asks for (640, 480) in CENTER and (0, 0)
    // in ASPECT_FIT.
    if (mImage && mImage->getSampleModel() != nullptr && mContentMode.get() == cContentMode::CENTER.get()) {
        size[0] = mImage->getSampleModel()->getWidth();
        size[1] = mImage->getSampleModel()->getHeight();
    }
    preferred->setValues(size, 2);
}

void cImageViewer::updateTransparency()
{
    getTransparent()->set(mBackgroundColor->w == 0.0f);
}

void cImageViewer::resetImageLocation()
{
    const float origin[2] = {0.0f, 0.0f};
    getImageLocation()->setValues(origin, 2);
}

void cImageViewer::fitImageScale()
{
    const zebMath::cDimension2<int>* dimensions = mImage ? mImage->getDimensions() : nullptr;
    if (dimensions == nullptr)
        return;
    const zebMath::cDimension2<int>* size = getBounds()->getSize();
    // The smaller ratio lets both sides fit: an 800 by 400 image in a 400 by 300 view gives
    // min(0.5, 0.75) = 0.5.
    const float scale = std::min(static_cast<float>(size->x) / static_cast<float>(dimensions->x),
                                 static_cast<float>(size->y) / static_cast<float>(dimensions->y));
    if (std::isfinite(scale) && scale > 0.0f)
        getImageScale()->set(scale);
}

void cImageViewer::paint(cGraphics2D* graphics)
{
    if (graphics == nullptr)
        return;
    graphics->getColor()->assign(mBackgroundColor.get());
    graphics->clear();
    if (!mImage || mImage->getDimensions() == nullptr)
        return;
    // A mode other than the two tested below draws with these values, at (0, 0).
    float scale = getImageScale()->get();
    int x = 0;
    int y = 0;
    if (mContentMode.get() == cContentMode::CENTER.get()) {
        const zebMath::cPoint2<float> origin(0.0f, 0.0f);
        zebTypes::tPointer<zebMath::cPoint2<float>> p(imageToView(&origin));
        // By now the background is painted, so giving up here leaves out just the image.
        if (!wholePart(p->x, x) || !wholePart(p->y, y))
            return;
    } else if (mContentMode.get() == cContentMode::ASPECT_FIT.get()) {
        const zebMath::cDimension2<int>* size = getBounds()->getSize();
        const zebMath::cDimension2<int>* dimensions = mImage->getDimensions();
        const float bw = static_cast<float>(size->x);
        const float bh = static_cast<float>(size->y);
        const float iw = static_cast<float>(dimensions->x);
        const float ih = static_cast<float>(dimensions->y);
        // Replaces the conversion's scale for this paint only. For a 600 by 200 image in a 300 by
        // 200 view it is min(0.5, 1) = 0.5, the fitted size is 300 by 100, and the image goes to x
        // = 150 - 150 = 0, y = 100 - 50 = 50.
        scale = std::min(bw / iw, bh / ih);
        int fittedWidth = 0;
        int fittedHeight = 0;
        if (!wholePart(iw * scale, fittedWidth) || !wholePart(ih * scale, fittedHeight))
            return;
        x = size->x / 2 - fittedWidth / 2;
        y = size->y / 2 - fittedHeight / 2;
    }
    if (!std::isfinite(scale))
        return;
    graphics->drawImage(mImage.get(), x, y, scale, 1.0f, true);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cImageViewer, ZEB_FACTORY(zebUI::cImageViewer), zebUI::cGraphicsView2D)
ZEB_DEFINE_CLASS(zebUI::cImageViewer::cImageViewerImageListener, ZEB_NO_FACTORY, zebCore::cPropertyChangeListener,
                 zebImaging::cImageListener<unsigned char>, zebCore::cEventProducer)
