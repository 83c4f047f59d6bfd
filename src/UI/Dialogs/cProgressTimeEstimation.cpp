#include "UI/Dialogs/cProgressTimeEstimation.h"

#include <cstdio>

#include "Core/Application/cSystem.h"
#include "Core/Text/cNativeLocalization.h"
#include "Utilities/Text/cDerivedStrings.h"

namespace zebUI {

namespace {

constexpr long long TIMER_DELAY = 2000;
constexpr long long SAMPLE_SPACING = 1000;
constexpr int MAX_STALLS = 3;

zebCore::cString line()
{
    return zebCore::cString(zebCore::cSystem::getLineSeparator());
}

std::string download(double value)
{
    return zebCore::cNumber<double>(value).toDownloadFormattedString(0, true).toStdString();
}

} // namespace

cProgressTimeEstimation::cProgressTimeEstimation(const bool& withTimer)
    : mEstimateText(new zebCore::cString(""))
{
    listenToCurrentValue(true);
    listenToMaxValue(true);
    listenToIndeterminate(true);
    listenToCancelable(true);
    if (withTimer)
        renewTimer();
}

cProgressTimeEstimation::cProgressTimeEstimation(zebCore::cProgress* source, const bool& withTimer)
    : mEstimateText(new zebCore::cString(""))
{
    listenToCurrentValue(true);
    listenToMaxValue(true);
    listenToIndeterminate(true);
    listenToCancelable(true);
    setProgress(source);
    if (withTimer)
        renewTimer();
}

cProgressTimeEstimation::~cProgressTimeEstimation()
{
    if (mTimer) {
        mTimer->stop();
        mTimer->removeTimerEventListener(this);
    }
    cProgressListener::setProgress(nullptr);
}

zebCore::cString cProgressTimeEstimation::localized(int id)
{
    const zebTypes::tPointer<zebCore::cString> text(zebCore::cNativeLocalization::getLocalizedString(id));
    return text ? zebCore::cString(*text) : zebCore::cString();
}

void cProgressTimeEstimation::renewTimer()
{
    if (mTimer) {
        mTimer->stop();
        mTimer->removeTimerEventListener(this);
    }
    mTimer = new zebUtilities::cTimer(TIMER_DELAY, -1);
    mTimer->addTimerEventListener(this);
}

void cProgressTimeEstimation::cancel()
{
    if (zebCore::cProgress* source = getProgress())
        source->cancel();
}

int cProgressTimeEstimation::getWeight() const
{
    const zebCore::cProgress* source = getProgress();
    return source != nullptr ? source->getWeight() : 0;
}

bool cProgressTimeEstimation::setProgress(zebCore::cProgress* progress)
{
    cProgressListener::setProgress(progress);
    if (progress != nullptr) {
        getMaxValue()->set(progress->getMaxValue()->get());
        getCurrentValue()->set(progress->getCurrentValue()->get());
        getIndeterminate()->set(progress->getIndeterminate()->get());
        getCancelable()->set(progress->getCancelable()->get());
        setStatusString(zebTypes::tPointer<zebCore::cString>(
                            new zebUtilities::cConcatenatedString(progress->getStatusString(), mEstimateText.get()))
                            .get());
    } else {
        getCurrentValue()->set(0);
        getMaxValue()->set(0);
        getIndeterminate()->set(false);
        getCancelable()->set(false);
        setStatusString(zebTypes::tPointer<zebCore::cString>(new zebCore::cString()).get());
        if (mTimer)
            renewTimer();
    }
    return true;
}

void cProgressTimeEstimation::currentValueChanged(zebCore::cPropertyChangeEvent*)
{
    if (zebCore::cProgress* source = getProgress())
        getCurrentValue()->set(source->getCurrentValue()->get());
    update();
}

void cProgressTimeEstimation::indeterminateChanged(zebCore::cPropertyChangeEvent*)
{
    if (zebCore::cProgress* source = getProgress())
        getIndeterminate()->set(source->getIndeterminate()->get());
    update();
}

void cProgressTimeEstimation::maxValueChanged(zebCore::cPropertyChangeEvent*)
{
    if (zebCore::cProgress* source = getProgress())
        getMaxValue()->set(source->getMaxValue()->get());
    reset();
}

void cProgressTimeEstimation::cancelableChanged(zebCore::cPropertyChangeEvent*)
{
    if (zebCore::cProgress* source = getProgress())
        getCancelable()->set(source->getCancelable()->get());
}

void cProgressTimeEstimation::timerEventOccurred()
{
    update();
}

void cProgressTimeEstimation::reset()
{
    mSampling = false;
    if (mTimer)
        renewTimer();
}

void cProgressTimeEstimation::update()
{
    if (isComplete()) {
        mEstimateText->set(line() + localized(404));
        if (mSampling)
            reset();
        return;
    }
    const zebPlatform::RunLoopTime now = zebPlatform::RunLoop::current().getClock()->now();
    const int value = getCurrentValue()->get();
    if (!mSampling) {
        mSampling = true;
        mLastSampleTime = now;
        mLastSampleValue = value;
        mRate = 0;
        mStallCount = 0;
        mEstimateText->set(line() + localized(403));
        if (mTimer)
            mTimer->start();
        return;
    }
    const long long elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - mLastSampleTime).count();
    if (elapsed < SAMPLE_SPACING)
        return;
    const int delta = value - mLastSampleValue;
    mStallCount = delta == 0 ? mStallCount + 1 : 0;
    const float rate = static_cast<float>(delta) / static_cast<float>(elapsed);
    mRate = mRate != 0 && mStallCount <= MAX_STALLS ? 0.01f * rate + 0.99f * mRate : rate;

    std::string left;
    if (mRate > 0) {
        const auto remaining = static_cast<long long>((getMaxValue()->get() - value) / mRate);
        const long long hours = remaining / 3600000;
        const int minutes = static_cast<int>(remaining / 60000 % 60);
        const int seconds = static_cast<int>(remaining / 1000 % 60);
        char text[64];
        if (hours >= 1)
            std::snprintf(text, sizeof text, " - %lld:%02d:%02d ", hours, minutes, seconds);
        else if (minutes >= 1)
            std::snprintf(text, sizeof text, " - %02d:%02d ", minutes, seconds);
        else
            std::snprintf(text, sizeof text, " - ");
        left = text + localized(hours >= 1 || minutes >= 1 ? 405 : 406).toStdString();
    }
    mEstimateText->set(zebCore::cString(line().toStdString() + download(value * 1000.0) + " " +
                                        localized(446).toStdString() + " " +
                                        download(getMaxValue()->get() * 1000.0) + " (" +
                                        download(static_cast<double>(mRate) * 1000000.0) +
                                        localized(447).toStdString() + ")" + left));
    mLastSampleValue = value;
    mLastSampleTime = now;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cProgressTimeEstimation, ZEB_FACTORY(zebUI::cProgressTimeEstimation), zebCore::cProgress,
                 zebCore::cProgressListener)
