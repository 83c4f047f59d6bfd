#pragma once

#include <cstdint>

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {
class cEventProducer;
}

namespace zebUtilities {

class cTimer;

// Follows one timer and turns the changes of its delay and period into calls of its hooks.
// Which changes it hears is chosen by four switches; when the timer gets a new delay or
// period number, the registrations move to the new number. The timer is not retained: the
// listener forgets it when it is destroyed.
class cTimerListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cTimerListener)

    // Listens on the owner's behalf; refers back to it without counting it.
    class cTimerListenerEventListener : public zebCore::cObjectListener,
                                        public zebCore::cPropertyChangeListener,
                                        public zebCore::cModifiableChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cTimerListenerEventListener)

        explicit cTimerListenerEventListener(cTimerListener* owner);

        void objectReleased(zebCore::cObject* object) override;
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        bool modifiableChange(zebCore::cModifiableChangeEvent* event) override;

    private:
        cTimerListener* mOwner;
    };

    cTimerListener();
    cTimerListener(const cTimerListener&) = delete;
    cTimerListener& operator=(const cTimerListener&) = delete;
    ~cTimerListener() override;

    virtual void delayChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifyDelay(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void periodChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifyPeriod(zebCore::cModifiableChangeEvent* event) { return false; }

    cTimer* getTimer() const { return mTimer; }
    // Moves every registration from the old timer to the new one; null detaches.
    void setTimer(cTimer* timer);

    bool isListeningToDelay() const { return hasBit(DELAY_CHANGES); }
    bool isListeningToDelayModification() const { return hasBit(DELAY_MODIFICATIONS); }
    bool isListeningToPeriod() const { return hasBit(PERIOD_CHANGES); }
    bool isListeningToPeriodModification() const { return hasBit(PERIOD_MODIFICATIONS); }

    void listenToDelay(const bool& on) { setBit(DELAY_CHANGES, on); }
    void listenToDelayModification(const bool& on) { setBit(DELAY_MODIFICATIONS, on); }
    void listenToPeriod(const bool& on) { setBit(PERIOD_CHANGES, on); }
    void listenToPeriodModification(const bool& on) { setBit(PERIOD_MODIFICATIONS, on); }

private:
    friend class cTimerListenerEventListener;

    // The bits of the listening mask.
    static constexpr std::uint8_t DELAY_CHANGES = 1;
    static constexpr std::uint8_t DELAY_MODIFICATIONS = 2;
    static constexpr std::uint8_t PERIOD_CHANGES = 4;
    static constexpr std::uint8_t PERIOD_MODIFICATIONS = 8;

    bool hasBit(std::uint8_t bit) const { return (mMask & bit) != 0; }
    void setBit(std::uint8_t bit, bool on);
    // Adds or removes the inner listener for the given bits on the watched timer's numbers.
    void registerBits(std::uint8_t bits, bool add);
    // The timer's delay or period number was replaced: the registrations of those bits move.
    void numberReplaced(zebCore::cPropertyChangeEvent* event, std::uint8_t bits);

    cTimer* mTimer = nullptr;
    // The same object as its cObject part, taken while it is alive: a timer that is not
    // counted reports its end when nothing of its own type is left to convert from.
    zebCore::cObject* mTimerObject = nullptr;
    std::uint8_t mMask = 0;
    zebTypes::tPointer<cTimerListenerEventListener> mInnerListener;
};

} // namespace zebUtilities
