/*
 * Draws a progress bar into the application icon for as long as the indicator is started. Value
 * changes, which may come from any thread, become an event sent through the application object,
 * and the handler of that event redraws the icon. The saved icon links these steps: it is taken at
 * start, each redraw works on a fresh copy of it, and its absence makes the handler do nothing.
 */
#include "UI/Application/cNativeApplicationProgress.h"

#include <cmath>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/RunLoop.h"
#include "Platform/Thread.h"
#include "UI/Application/cApplication.h"
#include "UI/Graphics2D/cMacIconUtilities.h"

namespace zebUI {

namespace {

// The drawing rectangle is given in points, not pixels, so the size is divided by the scale: a
// 1024 pixel image at scale 2 is drawn 512 wide and fills the copy exactly.
std::shared_ptr<zebPlatform::KitImage> copyOf(const zebPlatform::KitImage& image)
{
    auto copy = std::make_shared<zebPlatform::KitImage>(image.pixelWidth(), image.pixelHeight(), image.scale());
    {
        // The inner block ends the drawing context before the copy is handed out.
        zebPlatform::KitGraphics graphics(*copy);
        graphics.drawImage(image, {0, 0, image.pixelWidth() / image.scale(), image.pixelHeight() / image.scale()});
    }
    return copy;
}

// Runs the icon work on the main thread: at once there, else posted with the indicator held.
void onMainThread(cNativeApplicationProgress* self, void (*work)(cNativeApplicationProgress*))
{
    if (zebPlatform::isMainThread()) {
        work(self);
        return;
    }
    zebTypes::tPointer<cNativeApplicationProgress> held(self);
    zebPlatform::RunLoop::main().post([held, work] { work(held.get()); });
}

} // namespace

cNativeApplicationProgress::cNativeApplicationProgressThreadBoundaryCallEvent::
    cNativeApplicationProgressThreadBoundaryCallEvent(zebCore::cEventProducer* source)
    : zebCore::cThreadBoundaryCallEvent(source)
{
}

// The clone keeps the same source, because the handler compares the source to recognise its own
// events.
zebCore::cThreadBoundaryCallEvent*
cNativeApplicationProgress::cNativeApplicationProgressThreadBoundaryCallEvent::clone() const
{
    return new cNativeApplicationProgressThreadBoundaryCallEvent(getSource());
}

cNativeApplicationProgress::cNativeApplicationProgress(zebCore::cProgress* progress)
{
    setProgress(progress);
    listenToCurrentValue(true);
    listenToMaxValue(true);
}

cNativeApplicationProgress::~cNativeApplicationProgress()
{
    setProgress(nullptr);
}

float cNativeApplicationProgress::getFraction() const
{
    zebCore::cProgress* progress = getProgress();
    if (progress == nullptr)
        return 0;
    const int max = progress->getMaxValue()->get();
    // A progress without extent has no fraction to show.
    if (max == 0)
        return 0;
    // Both numbers become floats before the division; as integers, 30 of 120 would give 0 instead
    // of 0.25. The result is not clamped here.
    return float(progress->getCurrentValue()->get()) / float(max);
}

void cNativeApplicationProgress::start()
{
    // A restart first puts the old icon back, so that the save below does not take a picture that
    // already has a bar on it.
    if (mStarted)
        stop();
    // Set before the update request at the end, which returns at once while the flag is false.
    mStarted = true;
    onMainThread(this, [](cNativeApplicationProgress* self) { self->saveIcon(); });
    mFraction = getFraction();
    if (cApplication* application = cApplication::getInstance())
        application->addThreadBoundaryCallListener(this);
    requestUpdate();
}

void cNativeApplicationProgress::stop()
{
    if (!mStarted)
        return;
    mStarted = false;
    if (cApplication* application = cApplication::getInstance())
        application->removeThreadBoundaryCallListener(this);
    onMainThread(this, [](cNativeApplicationProgress* self) { self->restoreIcon(); });
}

void cNativeApplicationProgress::saveIcon()
{
    mSavedIcon = copyOf(*zebPlatform::KitApplication::shared().applicationIconImage());
}

void cNativeApplicationProgress::restoreIcon()
{
    // Nothing was saved, or it was put back already. Dropping the picture afterwards also makes
    // redraw events that arrive late have no effect.
    if (!mSavedIcon)
        return;
    zebPlatform::KitApplication::shared().setApplicationIconImage(mSavedIcon);
    mSavedIcon.reset();
}

void cNativeApplicationProgress::requestUpdate()
{
    if (!mStarted)
        return;
    cApplication* application = cApplication::getInstance();
    if (application == nullptr)
        return;
    zebTypes::tPointer<cNativeApplicationProgressThreadBoundaryCallEvent> event(
        new cNativeApplicationProgressThreadBoundaryCallEvent(this));
    application->sendThreadBoundaryCallEvent(event.get(), false);
}

void cNativeApplicationProgress::currentValueChanged(zebCore::cPropertyChangeEvent*)
{
    // Compares with the fraction last drawn, not with the previous value, so small steps add up:
    // after drawing 0.50, a move to 0.505 is skipped and one to 0.52 asks for a redraw.
    if (std::fabs(mFraction - getFraction()) > 0.01f)
        requestUpdate();
}

void cNativeApplicationProgress::maxValueChanged(zebCore::cPropertyChangeEvent*)
{
    requestUpdate();
}

void cNativeApplicationProgress::threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event)
{
    auto* own = dynamic_cast<cNativeApplicationProgressThreadBoundaryCallEvent*>(event);
    // The application's listeners can receive events of other kinds and other indicators, so both
    // type and source are checked.
    if (own == nullptr || own->getSource() != static_cast<zebCore::cEventProducer*>(this) || !mSavedIcon)
        return;
    // Starting from the clean picture keeps bars from piling up. The fraction is read anew here,
    // so a delayed request draws the current state, not the one that caused it.
    std::shared_ptr<zebPlatform::KitImage> icon = copyOf(*mSavedIcon);
    mFraction = getFraction();
    drawProgressBar(*icon, mFraction);
    zebPlatform::KitApplication::shared().setApplicationIconImage(icon);
}

void cNativeApplicationProgress::drawProgressBar(zebPlatform::KitImage& icon, float fraction)
{
    cMacIconUtilities::drawProgress(&icon, fraction);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeApplicationProgress, ZEB_NO_FACTORY, zebCore::cEventProducer,
                 zebCore::cThreadBoundaryCallListener, zebCore::cProgressListener)
ZEB_DEFINE_CLASS(zebUI::cNativeApplicationProgress::cNativeApplicationProgressThreadBoundaryCallEvent,
                 ZEB_NO_FACTORY, zebCore::cThreadBoundaryCallEvent)
