/*
 * Builds one picture window that serves as splash, about window and graphics probe, with text
 * regions, a progress bar and a stop button over the picture. The attached progress is kept in the
 * image viewer alone; layout, stop button and mode rule all read it from there. Three observed
 * booleans drive the rest through propertyChange: one for about mode, two that carry show and hide
 * from other threads to the main thread. Text regions are found again by their index, so the order
 * in which the constructor adds them matters.
 */
#include "Pelorin/Shell/cAboutWindow.h"

#include <cmath>

#include "Core/Application/cSystem.h"
#include "Core/Text/cNativeLocalization.h"
#include "Core/Values/cDate.h"
#include "Graphics/Rendering/cGLGraphicsCapabilitiesView.h"
#include "Imaging/Files/cNativeImageLocalization.h"
#include "Math/Rectangles/cRectangle.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cStandardControls.h"
#include "UI/Controls/cFont.h"
#include "UI/Controls/cStandardButtonType.h"
#include "UI/Graphics2D/cShadow.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Overlay/cTextRegion.h"

namespace Pelorin {

namespace {

// The picture's size in points when the bundle has no picture: the size it is drawn at.
constexpr int FALLBACK_WIDTH = 600;
constexpr int FALLBACK_HEIGHT = 400;
// The middle of the progress line, in the window's coordinates (from the top).
constexpr int PROGRESS_MIDDLE = 300;

zebMath::cColor4<float>* color(float red, float green, float blue, float alpha)
{
    return new zebMath::cColor4<float>(red, green, blue, alpha);
}

zebMath::cRectangle<float>* rectangle(int x, int y, int width, int height)
{
    return new zebMath::cRectangle<float>(float(x), float(y), float(width), float(height));
}

zebUI::cTextRegion* newRegion(zebUI::cProgressImageViewer* viewer)
{
    auto* region = new zebUI::cTextRegion();
    viewer->getTextRegions()->add(region);
    return region;
}

// The width of the viewer's picture in points (its pixels times its scale, truncated).
int pictureWidth(const zebUI::cProgressImageViewer* viewer)
{
    const zebImaging::cImage<unsigned char>* image = viewer->getImage();
    if (image == nullptr)
        return FALLBACK_WIDTH;
    // With 1200 pixels at scale 0.5 this gives 600 points; 1201 pixels give 600.5, cut to 600. The
    // constructor computes the window's width the same way, so the progress line fits the window.
    return static_cast<int>(std::trunc(image->getSampleModel()->getWidth() * viewer->getImageScale()->get()));
}

} // namespace

cAboutWindow::cAboutWindow()
{
    // Added before all other children so that the probe view has index 0, the position to pass to
    // getGraphicsCapabilities.
    getComponents()->add(new zebGraphics::cGLGraphicsCapabilitiesView(false));

    bool doubled = false;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> picture(
        zebImaging::cNativeImageLocalization::loadScaledImage(zebCore::cStringBase("About"), doubled));
    // A doubled picture has two pixels per point, so half scale keeps the window at the same size
    // in points as with the plain picture.
    const float scale = doubled ? 0.5f : 1.0f;
    const int width = picture ? static_cast<int>(std::trunc(picture->getSampleModel()->getWidth() * scale))
                              : FALLBACK_WIDTH;
    const int height = picture ? static_cast<int>(std::trunc(picture->getSampleModel()->getHeight() * scale))
                               : FALLBACK_HEIGHT;

    mImageViewer = new zebUI::cProgressImageViewer();
    if (picture)
        mImageViewer->setImage(picture);
    mImageViewer->getImageScale()->set(scale);

    zebUI::cTextRegion* status = mImageViewer->getTextRegions()->get(0);
    status->setTextColor(color(0, 0, 0, 1));
    status->setRectangle(rectangle(30, 103, width - 60, 30));
    status->setVerticalTextAlignment(zebUI::cVerticalAlignmentType::CENTER);
    status->getMultiline()->set(true);

    // Without an application the version is null, and both versionText and buildText then return
    // an empty string.
    const zebTypes::tPointer<zebCore::cVersion> version(
        zebUI::cApplication::getInstance() != nullptr ? zebUI::cApplication::getInstance()->getVersion() : nullptr);
    zebUI::cTextRegion* versionRegion = newRegion(mImageViewer);
    const zebCore::cString shownVersion = versionText(version);
    // The word before the number is left out too when there is no version, so it never stands
    // alone.
    versionRegion->setText(new zebCore::cString(shownVersion.isEmpty() ? shownVersion
                                                                        : localizedText(VERSION_TEXT) + " " + shownVersion));
    versionRegion->setTextColor(color(1, 1, 1, 1));
    versionRegion->setFont(new zebUI::cFont(zebCore::cString("Arial"), 20, false, true));
    versionRegion->setRectangle(rectangle(30, 143, 280, 80));
    versionRegion->setVerticalTextAlignment(zebUI::cVerticalAlignmentType::CENTER);
    versionRegion->setShadow(zebUI::cShadow::createDropShadow());

    zebUI::cTextRegion* build = newRegion(mImageViewer);
    // Starts disabled, so the splash shows no build number; switching about mode to true enables
    // it.
    build->getEnabled()->set(false);
    build->setText(new zebCore::cString(buildText(version)));
    build->setRectangle(rectangle(0, 5, width - 10, height));
    build->setVerticalTextAlignment(zebUI::cVerticalAlignmentType::BOTTOM);
    build->setHorizontalTextAlignment(zebUI::cHorizontalAlignmentType::RIGHT);

    zebUI::cTextRegion* copyright = newRegion(mImageViewer);
    const zebTypes::tPointer<zebCore::cDate> today(zebCore::cDate::createToday());
    copyright->setText(new zebCore::cString(
        localizedText(COPYRIGHT_TEXT).replaceAll(zebCore::cString("<YEAR>"), zebCore::cString(today->getYear()->get()))));
    copyright->setTextColor(color(0, 0, 0, 1));
    copyright->setFont(new zebUI::cFont(zebCore::cString("Arial"), 9, false, true));
    copyright->setRectangle(rectangle(140, 10, 340, 54));
    copyright->setVerticalTextAlignment(zebUI::cVerticalAlignmentType::BOTTOM);
    copyright->getMultiline()->set(true);
    copyright->getFillRectangle()->set(false);
    getComponents()->add(mImageViewer);

    mStopButton = dynamic_cast<zebUI::cStopProgressButton*>(
        zebUI::cStandardControls::createStandardButton(zebUI::cStandardButtonType::STOP_DARK));
    mStopButton->addActionEventListener(this);
    // Button and bar stay hidden until layoutProgress finds an attached progress.
    mStopButton->getVisible()->set(false);
    getComponents()->add(mStopButton);

    mProgressBar = new zebUI::cProgressBar();
    mProgressBar->getVisible()->set(false);
    getComponents()->add(mProgressBar);

    const int size[2] = {width, height};
    getBounds()->getSize()->setValues(size, 2);
    getVisible()->set(false);
    getDisplayable()->set(true);

    mAboutMode = new zebCore::cBoolean(false);
    mHideRequest = new zebCore::cThreadedBoolean();
    mShowRequest = new zebCore::cThreadedBoolean();
    // Listening starts only here, when the viewer, button and bar that propertyChange and
    // actionPerformed use exist.
    mAboutMode->addPropertyChangeListener(this);
    mHideRequest->addPropertyChangeListener(this);
    mShowRequest->addPropertyChangeListener(this);
}

// The about mode and the stop button are handed out by getters and may outlive the window, so the
// listener is taken off each of them before it goes.
cAboutWindow::~cAboutWindow()
{
    mShowRequest->removePropertyChangeListener(this);
    mHideRequest->removePropertyChangeListener(this);
    mAboutMode->removePropertyChangeListener(this);
    mStopButton->removeActionEventListener(this);
}

zebCore::cString cAboutWindow::versionText(const zebCore::cVersion* version)
{
    if (version == nullptr)
        return zebCore::cString();
    const zebTypes::tPointer<zebCore::cVersion> first(version->subVersion(0, 2));
    const zebTypes::tPointer<zebCore::cVersion> trimmed(first->trimTrailingZeros());
    return zebCore::cString(trimmed->toString());
}

zebCore::cString cAboutWindow::buildText(const zebCore::cVersion* version)
{
    // A version of fewer than four components has no build number: nothing is shown rather
    // than a 0 that no build carries. The application's version is dotted.
    if (version == nullptr || zebCore::cString(version->toString()).countOccurrences(zebCore::cString(".")) < 3)
        return zebCore::cString();
    return zebCore::cString(version->getBuild());
}

void cAboutWindow::show()
{
    if (zebCore::cSystem::isMainThread())
        zebUI::cAboutWindow::show();
    else
        mShowRequest->getSource()->toggle();
}

void cAboutWindow::hide()
{
    if (zebCore::cSystem::isMainThread())
        zebUI::cAboutWindow::hide();
    else
        mHideRequest->getSource()->toggle();
}

zebCore::cProgress* cAboutWindow::getProgress() const
{
    return mImageViewer->getProgress();
}

// The viewer must take the progress first, because layoutProgress and propertyChange both ask the
// viewer for it. The event sent by hand carries the about mode as its source, which makes
// propertyChange run that branch although the mode has not changed.
bool cAboutWindow::setProgress(zebCore::cProgress* progress)
{
    mImageViewer->setProgress(progress);
    layoutProgress();
    mProgressBar->setProgress(progress);
    // The about-mode rule again, for the progress now attached or gone.
    const zebTypes::tPointer<zebCore::cPropertyChangeEvent> again(
        new zebCore::cPropertyChangeEvent(mAboutMode, nullptr, nullptr, nullptr));
    propertyChange(again);
    return true;
}

void cAboutWindow::layoutProgress()
{
    zebCore::cProgress* progress = mImageViewer->getProgress();
    if (progress == nullptr) {
        mStopButton->getVisible()->set(false);
        mProgressBar->getVisible()->set(false);
        return;
    }
    // Bar and button are both centred on the progress line: a bar 20 high starts at 300 - 10 =
    // 290.
    const int barHeight = mProgressBar->getBounds()->getPreferredSize()->y;
    const int y = PROGRESS_MIDDLE - barHeight / 2;
    const int width = pictureWidth(mImageViewer);
    if (progress->getCancelable()->get()) {
        const int buttonWidth = mStopButton->getBounds()->getSize()->x;
        const int buttonHeight = mStopButton->getBounds()->getSize()->y;
        // The 67 is made of 30 points of margin on each side and a gap of 7 before the button.
        // With width 600 and a button 40 wide, the bar runs from 30 to 523 and the button from 530
        // to 570.
        mProgressBar->setConstraint(new zebMath::cRectangle<int>(30, y, width - buttonWidth - 67, barHeight));
        mStopButton->setConstraint(new zebMath::cRectangle<int>(width - 30 - buttonWidth,
                                                                PROGRESS_MIDDLE - buttonHeight / 2, buttonWidth,
                                                                buttonHeight));
        mStopButton->getVisible()->set(true);
    } else {
        // Without a button the bar takes the whole width between the two margins of 30.
        mProgressBar->setConstraint(new zebMath::cRectangle<int>(30, y, width - 60, barHeight));
        mStopButton->getVisible()->set(false);
    }
    mProgressBar->getVisible()->set(true);
}

zebGraphics::cGLCapabilities* cAboutWindow::getGraphicsCapabilities(const int& index) const
{
    zebUI::cComponent* child = getComponents()->get(index);
    if (child == nullptr || !child->isInstanceOf(zebGraphics::cGLGraphicsCapabilitiesView::ZEB_CLASS))
        return nullptr;
    return dynamic_cast<zebGraphics::cGLGraphicsCapabilitiesView*>(child)->getCapabilities();
}

// Hiding comes first so that the window is not in front of whatever the next listener shows. On
// another thread hide only posts its request, so the error may be passed on before the window is
// gone.
bool cAboutWindow::errorOccurred(zebCore::cError* error)
{
    hide();
    return fireError(error, false);
}

void cAboutWindow::actionPerformed(const zebUI::cActionEvent* event)
{
    // The source is compared as a cEventProducer pointer, the type the event holds. Other sources
    // are ignored.
    if (event == nullptr || event->getSource() != static_cast<zebCore::cEventProducer*>(mStopButton.get()))
        return;
    // Cancelling only asks the progress to stop; it stays attached, with its bar, until
    // setProgress is called again.
    if (zebCore::cProgress* progress = mImageViewer->getProgress())
        progress->cancel();
}

void cAboutWindow::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    const zebCore::cEventProducer* source = event->getSource();
    if (source == static_cast<zebCore::cEventProducer*>(mAboutMode.get())) {
        if (mAboutMode->get()) {
            mImageViewer->getTextRegions()->get(2)->getEnabled()->set(true);
        } else if (mImageViewer->getProgress() == nullptr) {
            // Reached only outside about mode with no progress attached: the status line has
            // nothing to report then. While a progress runs, line and bar stay as they are.
            mImageViewer->getTextRegions()->get(0)->getEnabled()->set(false);
            mProgressBar->getVisible()->set(false);
        }
    } else if (source == static_cast<zebCore::cEventProducer*>(mHideRequest.get())) {
        // The base class is called directly here, since the request has already reached the main
        // thread. The same holds for the show request below.
        zebUI::cAboutWindow::hide();
    } else if (source == static_cast<zebCore::cEventProducer*>(mShowRequest.get())) {
        zebUI::cAboutWindow::show();
    }
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cAboutWindow, ZEB_FACTORY(Pelorin::cAboutWindow), zebUI::cAboutWindow,
                 zebCore::cErrorListener, zebCore::cErrorProducer, zebCore::cPropertyChangeListener,
                 zebUI::cActionEventListener)
