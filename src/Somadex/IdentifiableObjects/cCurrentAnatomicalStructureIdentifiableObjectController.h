#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Utilities/Timers/cTimer.h"
#include "Utilities/Timers/cTimerEventListener.h"

namespace zebSomadex {

class cAnatomicalStructureIdentifiableObject;
class cAnatomicalStructureIdentifiableObjectDatabase;

// Turns the observed identifier under the pointer into the identifiable object it stands for,
// and, with a time-out, forgets it again when the identifier stays the same that long (it then
// sets the identifier to 0). Every change of the identifier starts the countdown afresh.
class cCurrentAnatomicalStructureIdentifiableObjectController : public zebCore::cEventProducer,
                                                                 public zebCore::cPropertyChangeListener,
                                                                 public zebUtilities::cTimerEventListener
{
public:
    ZEB_DECLARE_CLASS(cCurrentAnatomicalStructureIdentifiableObjectController)
    static const zebCore::cProperty* CURRENT_ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY;
    static const zebCore::cProperty* CURRENT_IDENTIFIABLE_OBJECT_PROPERTY;
    static const zebCore::cProperty* TIMEOUT_PROPERTY;

    cCurrentAnatomicalStructureIdentifiableObjectController();
    ~cCurrentAnatomicalStructureIdentifiableObjectController() override;

    cAnatomicalStructureIdentifiableObject* getCurrentAnatomicalStructureIdentifiableObject() const
    {
        return mCurrentObject.get();
    }
    cAnatomicalStructureIdentifiableObjectDatabase* getAnatomicalStructureIdentifiableObjectDatabase() const
    {
        return mDatabase.get();
    }
    bool setAnatomicalStructureIdentifiableObjectDatabase(cAnatomicalStructureIdentifiableObjectDatabase* database);
    // The observed identifier number (a missing one counts as 0).
    zebCore::cNumber<int>* getCurrentIdentifiableObject() const { return mCurrentId.get(); }
    bool setCurrentIdentifiableObject(zebCore::cNumber<int>* id);
    // Milliseconds; without a number the current object stays.
    zebCore::cNumber<long long>* getTimeout() const { return mTimeout.get(); }
    bool setTimeout(zebCore::cNumber<long long>* timeout);

    // The current object; when there is none but the identifier is not 0, the identifier
    // number itself, so that a follower can show an identifier without object.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    // A change of the identifier or the time-out value.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void timerEventOccurred() override;

private:
    int currentId() const { return mCurrentId ? mCurrentId->get() : 0; }
    void update();
    void adjustTimer();
    void restartTimer();
    void stopTimer();

    zebTypes::tPointer<cAnatomicalStructureIdentifiableObject> mCurrentObject;
    zebTypes::tPointer<cAnatomicalStructureIdentifiableObjectDatabase> mDatabase;
    zebTypes::tPointer<zebCore::cNumber<int>> mCurrentId;
    zebTypes::tPointer<zebCore::cNumber<long long>> mTimeout;
    zebTypes::tPointer<zebUtilities::cTimer> mTimer;
    // The identifier a running timer clears; -1 when none.
    int mPendingId = -1;
};

} // namespace zebSomadex
