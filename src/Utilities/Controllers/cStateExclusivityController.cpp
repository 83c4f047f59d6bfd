/*
 * Links a list of booleans so that switching one on switches the former one off, and ties a
 * selected index to the one that is on. A single listener hears the states and the index: vetoes
 * may refuse a state's change, and changed carries out what follows from it. Setting a state
 * inside a handler calls the handlers again, so mCurrentState is assigned before any state is set;
 * the nested call then finds the new situation and starts no further switch.
 */
#include "Utilities/Controllers/cStateExclusivityController.h"

#include "Core/Events/cEvent.h"

namespace zebUtilities {

using Listener = cStateExclusivityController::cStateExclusivityControllerChangeListener;

Listener::cStateExclusivityControllerChangeListener(cStateExclusivityController* controller)
    : mController(controller)
{
}

void Listener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    mController->changed(event);
}

// True refuses the change, false lets it pass.
bool Listener::vetoableChange(zebCore::cPropertyChangeEvent* event)
{
    return mController->vetoes(event);
}

cStateExclusivityController::cStateExclusivityController(const bool& returnToPrevious)
    : mStates(new zebCore::cArrayList<zebCore::cBoolean*>(0))
    , mReturnToPrevious(new zebCore::cBoolean(returnToPrevious))
    , mSelectedIndex(new zebCore::cNumber<int>(-1))
    , mListener(new cStateExclusivityControllerChangeListener(this))
{
    mSelectedIndex->addPropertyChangeListener(mListener.get());
}

cStateExclusivityController::~cStateExclusivityController()
{
    // The listener follows mController without a null check, so it must be taken off every state,
    // which may live on after the controller.
    for (int i = 0; i < mStates->size(); ++i) {
        if (zebCore::cBoolean* state = mStates->get(i)) {
            state->removePropertyChangeListener(mListener.get());
            state->removeVetoableChangeListener(mListener.get());
        }
    }
    mSelectedIndex->removePropertyChangeListener(mListener.get());
}

void cStateExclusivityController::addState(zebCore::cBoolean* state)
{
    insertState(mStates->size(), state);
}

void cStateExclusivityController::insertState(const int& position, zebCore::cBoolean* state)
{
    // A state is held once at most, because events are matched to states by identity. A position
    // equal to the size appends.
    if (state == nullptr || mStates->indexOf(state) != -1 || position < 0 || position > mStates->size())
        return;
    mStates->insert(position, state);
    // A newcomer is switched off while another state is current, and serves as the state to fall
    // back to if there is none yet. The index moves along with the current state: with A, B and B
    // selected at 1, inserting at 0 makes it 2, which is still B.
    if (mCurrentState) {
        state->set(false);
        if (!mPreviousState)
            mPreviousState = state;
        if (mSelectedIndex->get() >= position)
            mSelectedIndex->set(mSelectedIndex->get() + 1);
    } else {
        mCurrentState = state;
        state->set(true);
        mSelectedIndex->set(position);
    }
    // Registered only now, so the set calls above do not come back through vetoes and changed for
    // this state.
    state->addPropertyChangeListener(mListener.get());
    state->addVetoableChangeListener(mListener.get());
}

void cStateExclusivityController::removeState(zebCore::cBoolean* state)
{
    const int position = state != nullptr ? mStates->indexOf(state) : -1;
    if (position == -1)
        return;
    // Holds the state until the method ends, since the list and mCurrentState both let go of it
    // below.
    zebTypes::tPointer<zebCore::cBoolean> keep(state);
    state->removePropertyChangeListener(mListener.get());
    state->removeVetoableChangeListener(mListener.get());
    const bool wasCurrent = state == mCurrentState.get();
    // A removed state is never fallen back to, nor reported as active.
    if (state == mPreviousState.get())
        mPreviousState = nullptr;
    // The previous state takes over, and its slot is emptied so that one state is not both current
    // and previous.
    if (wasCurrent) {
        mCurrentState = mPreviousState.get();
        mPreviousState = nullptr;
    }
    mStates->remove(state);
    // Lowered only once the state is out of the list: the index then still names the current
    // state, which is on already, instead of switching on the one before it.
    if (!wasCurrent && mSelectedIndex->get() > position)
        mSelectedIndex->set(mSelectedIndex->get() - 1);
    if (wasCurrent && mCurrentState) {
        mCurrentState->set(true);
        mSelectedIndex->set(mStates->indexOf(mCurrentState.get()));
    }
    // Reached when the current state left without a previous one, or when none was current before.
    // The first remaining state is then switched on; an empty list leaves the index at -1.
    if (!mCurrentState) {
        if (mStates->size() > 0) {
            mCurrentState = mStates->get(0);
            mCurrentState->set(true);
            mSelectedIndex->set(0);
        } else {
            mSelectedIndex->set(-1);
        }
    }
}

void cStateExclusivityController::clearCurrentState()
{
    // Forgotten first: switching it off is then neither refused nor fallen back from.
    zebTypes::tPointer<zebCore::cBoolean> current(mCurrentState.get());
    mCurrentState = nullptr;
    mPreviousState = nullptr;
    // The range check in changed ignores -1, so this switches no state on.
    mSelectedIndex->set(-1);
    if (current)
        current->set(false);
}

void cStateExclusivityController::setReturnToPrevious(zebCore::cBoolean* flag)
{
    // Null is ignored, which lets vetoes and switchedOff read the flag without a check.
    if (flag != nullptr)
        mReturnToPrevious = flag;
}

bool cStateExclusivityController::setSelectedIndex(zebCore::cNumber<int>* index)
{
    if (index == nullptr)
        return false;
    if (index != mSelectedIndex.get()) {
        // The listener moves with the number; otherwise changes of the old index would still
        // arrive and those of the new one would go unheard.
        mSelectedIndex->removePropertyChangeListener(mListener.get());
        mSelectedIndex = index;
        mSelectedIndex->addPropertyChangeListener(mListener.get());
    }
    return true;
}

zebCore::cBoolean* cStateExclusivityController::stateOf(zebCore::cPropertyChangeEvent* event) const
{
    auto* source = dynamic_cast<zebCore::cBoolean*>(event->getSource());
    const int position = source != nullptr ? mStates->indexOf(source) : -1;
    return position != -1 ? mStates->get(position) : nullptr;
}

bool cStateExclusivityController::vetoes(zebCore::cPropertyChangeEvent* event)
{
    zebCore::cBoolean* state = stateOf(event);
    auto* newValue = dynamic_cast<zebCore::cBoolean*>(event->getNewValue());
    // Switching on is never refused; a new value that is null or no boolean counts as switching
    // off.
    if (state == nullptr || (newValue != nullptr && newValue->get()))
        return false;
    if (state != mCurrentState.get() || mReturnToPrevious->get())
        return false;
    // Without a default state the current one goes off only when another is switched on. With a
    // default D, a current A may be switched off and D takes over, but D itself may not.
    return !mDefaultState || state == mDefaultState.get();
}

void cStateExclusivityController::changed(zebCore::cPropertyChangeEvent* event)
{
    if (event->getSource() == static_cast<zebCore::cEventProducer*>(mSelectedIndex.get())) {
        // Setting the index to 2 only switches state 2 on; switchedOn does the rest when that
        // state's own event arrives.
        const int index = mSelectedIndex->get();
        if (index >= 0 && index < mStates->size())
            mStates->get(index)->set(true);
        return;
    }
    zebCore::cBoolean* state = stateOf(event);
    if (state == nullptr)
        return;
    if (state->get())
        switchedOn(state);
    else
        switchedOff(state);
}

void cStateExclusivityController::switchedOn(zebCore::cBoolean* state)
{
    // With A current and B switched on, B becomes current before A is set to false. A is then no
    // longer current, so vetoes lets it go and switchedOff returns at once.
    if (state != mCurrentState.get()) {
        mPreviousState = mCurrentState.get();
        mCurrentState = state;
        if (mPreviousState)
            mPreviousState->set(false);
    }
    mSelectedIndex->set(mStates->indexOf(state));
}

void cStateExclusivityController::switchedOff(zebCore::cBoolean* state)
{
    if (state != mCurrentState.get())
        return;
    zebTypes::tPointer<zebCore::cBoolean> off(state);
    // Current and previous trade places, so switching off repeatedly alternates between two
    // states. With neither a previous nor a default state, mCurrentState stays as it is and is
    // switched on again below.
    if (mReturnToPrevious->get() && mPreviousState) {
        mCurrentState = mPreviousState.get();
        mPreviousState = off.get();
    } else if (mDefaultState) {
        mPreviousState = off.get();
        mCurrentState = mDefaultState.get();
    }
    mCurrentState->set(true);
    mSelectedIndex->set(mStates->indexOf(mCurrentState.get()));
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cStateExclusivityController, ZEB_FACTORY(zebUtilities::cStateExclusivityController),
                 zebCore::cObject)
ZEB_DEFINE_CLASS(zebUtilities::cStateExclusivityController::cStateExclusivityControllerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener)
