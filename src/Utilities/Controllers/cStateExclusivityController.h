#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"

namespace zebUtilities {

// Keeps at most one of a list of booleans (states) true, as a group of radio buttons: switching
// one on switches the active one off, switching the active one off is refused unless there is
// a state to fall back to, and an observable index tells which state is active. It works only
// through the states' own change events.
class cStateExclusivityController : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cStateExclusivityController)

    class cStateExclusivityControllerChangeListener : public zebCore::cPropertyChangeListener,
                                                      public zebCore::cVetoableChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cStateExclusivityControllerChangeListener)
        explicit cStateExclusivityControllerChangeListener(cStateExclusivityController* controller);
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        bool vetoableChange(zebCore::cPropertyChangeEvent* event) override;

    private:
        cStateExclusivityController* mController;
    };

    explicit cStateExclusivityController(const bool& returnToPrevious = false);
    ~cStateExclusivityController() override;

    void addState(zebCore::cBoolean* state);
    void insertState(const int& position, zebCore::cBoolean* state);
    // The state leaves the controller and is forgotten as current and as previous state.
    void removeState(zebCore::cBoolean* state);
    // No state is active any more: the active one is switched off without a fall-back, and the
    // next one switched on becomes active.
    void clearCurrentState();

    zebCore::cBoolean* getReturnToPrevious() const { return mReturnToPrevious.get(); }
    void setReturnToPrevious(zebCore::cBoolean* flag);
    zebCore::cNumber<int>* getSelectedIndex() const { return mSelectedIndex.get(); }
    bool setSelectedIndex(zebCore::cNumber<int>* index);
    zebCore::cBoolean* getDefaultState() const { return mDefaultState.get(); }
    void setDefaultState(zebCore::cBoolean* state) { mDefaultState = state; }

    zebCore::cBoolean* getCurrentState() const { return mCurrentState.get(); }
    zebCore::cBoolean* getPreviousState() const { return mPreviousState.get(); }
    zebCore::cArrayList<zebCore::cBoolean*>* getStates() const { return mStates.get(); }

private:
    cStateExclusivityController(const cStateExclusivityController&) = delete;
    cStateExclusivityController& operator=(const cStateExclusivityController&) = delete;

    zebCore::cBoolean* stateOf(zebCore::cPropertyChangeEvent* event) const;
    bool vetoes(zebCore::cPropertyChangeEvent* event);
    void changed(zebCore::cPropertyChangeEvent* event);
    void switchedOn(zebCore::cBoolean* state);
    void switchedOff(zebCore::cBoolean* state);

    zebTypes::tPointer<zebCore::cArrayList<zebCore::cBoolean*>> mStates;
    zebTypes::tPointer<zebCore::cBoolean> mReturnToPrevious;
    zebTypes::tPointer<zebCore::cNumber<int>> mSelectedIndex;
    zebTypes::tPointer<zebCore::cBoolean> mCurrentState;
    zebTypes::tPointer<zebCore::cBoolean> mPreviousState;
    zebTypes::tPointer<zebCore::cBoolean> mDefaultState;
    zebTypes::tPointer<cStateExclusivityControllerChangeListener> mListener;
};

} // namespace zebUtilities
