#pragma once

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEventListener.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Timers/cTimer.h"

namespace zebUtilities {

// A boolean that follows a source boolean, turns true at once when the source turns true
// and turns false only once the source has stayed false for the delay (milliseconds), so
// that a flag that flickers off and on again stays on throughout.
class cTimedBoolean : public zebCore::cBoolean,
                      public zebCore::cPropertyChangeListener,
                      public cTimerEventListener
{
public:
    ZEB_DECLARE_CLASS(cTimedBoolean)

    // False, no source, delay 0.
    cTimedBoolean();
    // The value only: no source, delay 0.
    explicit cTimedBoolean(const zebCore::cBoolean& other);
    cTimedBoolean(const cTimedBoolean& other);
    cTimedBoolean(const bool& value);
    // False until the source's next change; a negative delay counts as 0.
    cTimedBoolean(zebCore::cBoolean* source, const int& delay);
    ~cTimedBoolean() override;

    zebCore::cBoolean* getSource() const { return mSource.get(); }
    // Moves the listener to the new source; fires nothing and keeps the value. Always true.
    bool setSource(zebCore::cBoolean* source);

    zebCore::cNumber<int>* getDelay() const { return mDelay.get(); }
    // False for null. The delay is read when the hold timer is made, at the first hold.
    bool setDelay(zebCore::cNumber<int>* delay);

    // With a source, sets the source instead: the change comes back through its event.
    bool set(const bool& value) override;

    void stopTimer();

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void timerEventOccurred() override;

private:
    cTimedBoolean& operator=(const cTimedBoolean&) = delete;

    zebTypes::tPointer<zebCore::cBoolean> mSource;
    zebTypes::tPointer<zebCore::cNumber<int>> mDelay;
    zebTypes::tPointer<cTimer> mTimer;
};

} // namespace zebUtilities
