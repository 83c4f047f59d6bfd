/*
 * Connects a cube to overridable hooks through an inner listener object that is registered with
 * the cube and, as the mask asks, with its numbers. Setting a cube registers for the bits already
 * on, and switching a bit registers or unregisters at once if a cube is set. Incoming events are
 * matched by source to one of four number slots and passed to that slot's hook. The slot order is
 * shared by pairOf, numberOf, the hook table and the mask bits, so it has to change in all of them
 * together.
 */
#include "Graphics/Objects/cCubeListener.h"

#include "Graphics/Objects/cCube.h"

namespace zebGraphics {

namespace {

// The bit pair of each number property, in mask order.
int pairOf(const zebCore::cProperty* property)
{
    if (property == nullptr)
        return -1;
    if (property == cCube::X_LENGTH_PROPERTY)
        return 0;
    if (property == cCube::Y_LENGTH_PROPERTY)
        return 1;
    if (property == cCube::Z_LENGTH_PROPERTY)
        return 2;
    if (property == cCube::RESOLUTION_PROPERTY)
        return 3;
    return -1;
}

} // namespace

cCubeListener::cCubeListener()
    : mChangeListener(new cCubeListenerChangeListener(this))
{
}

cCubeListener::~cCubeListener()
{
    // Unregistering comes first, as it still needs the inner listener and the cube. Clearing the
    // owner afterwards turns the callbacks into no-ops should something else still hold the inner
    // listener.
    setCube(nullptr);
    mChangeListener->detachOwner();
}

zebCore::cEventProducer* cCubeListener::numberOf(int pair) const
{
    if (mCube == nullptr)
        return nullptr;
    switch (pair) {
    case 0:
        return mCube->getXLength();
    case 1:
        return mCube->getYLength();
    case 2:
        return mCube->getZLength();
    case 3:
        return mCube->getResolution();
    default:
        return nullptr;
    }
}

void cCubeListener::attachBit(int bit, bool add)
{
    // The argument must have exactly one bit set, since the loop stops only on an exact match. Bit
    // 32 gives index 5: slot 2, the z length, and odd, so the modifiable kind.
    int index = 0;
    while ((1 << index) != bit)
        ++index;
    zebCore::cEventProducer* number = numberOf(index / 2);
    if (number == nullptr)
        return;
    cCubeListenerChangeListener* listener = mChangeListener.get();
    const bool modifiable = (index % 2) == 1;
    if (modifiable) {
        if (add)
            number->addModifiableChangeListener(listener);
        else
            number->removeModifiableChangeListener(listener);
    } else {
        if (add)
            number->addPropertyChangeListener(listener);
        else
            number->removePropertyChangeListener(listener);
    }
}

void cCubeListener::setBit(int bit, bool on)
{
    // An unchanged bit returns early, which keeps the same listener from being added twice. With
    // no cube the bit is only remembered, for setCube to apply.
    if (((mMask & bit) != 0) == on)
        return;
    mMask = on ? (mMask | bit) : (mMask & ~bit);
    if (mCube != nullptr)
        attachBit(bit, on);
}

void cCubeListener::setCube(cCube* cube)
{
    if (cube == mCube)
        return;
    cCubeListenerChangeListener* listener = mChangeListener.get();
    // The old cube is left before mCube changes, because attachBit finds the numbers through
    // mCube.
    if (mCube != nullptr) {
        mCube->removeObjectListener(listener);
        mCube->removePropertyChangeListener(listener);
        for (int bit = 1; bit <= RESOLUTION_MODIFIABLE; bit <<= 1)
            if ((mMask & bit) != 0)
                attachBit(bit, false);
    }
    mCube = cube;
    // Converted while the cube is alive: cObject is a virtual base, so the conversion reads the
    // object itself, and objectReleased can then compare plain addresses.
    mCubeObject = cube;
    if (mCube != nullptr) {
        mCube->addObjectListener(listener);
        mCube->addPropertyChangeListener(listener);
        for (int bit = 1; bit <= RESOLUTION_MODIFIABLE; bit <<= 1)
            if ((mMask & bit) != 0)
                attachBit(bit, true);
    }
}

void cCubeListener::cCubeListenerChangeListener::objectReleased(zebCore::cObject* object)
{
    if (mOwner == nullptr || object == nullptr || object != mOwner->mCubeObject)
        return;
    if (object->isCounted()) {
        mOwner->setCube(nullptr);
    } else {
        // A cube that is not counted tells from its last destructor: only let go.
        mOwner->mCube = nullptr;
        mOwner->mCubeObject = nullptr;
    }
}

bool cCubeListener::cCubeListenerChangeListener::modifiableChange(zebCore::cModifiableChangeEvent* event)
{
    if (mOwner == nullptr || event == nullptr || mOwner->mCube == nullptr)
        return false;
    const zebCore::cEventProducer* source = event->getSource();
    if (source == mOwner->numberOf(0))
        return mOwner->modifyXLength(event);
    if (source == mOwner->numberOf(1))
        return mOwner->modifyYLength(event);
    if (source == mOwner->numberOf(2))
        return mOwner->modifyZLength(event);
    if (source == mOwner->numberOf(3))
        return mOwner->modifyResolution(event);
    return false;
}

void cCubeListener::cCubeListenerChangeListener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (mOwner == nullptr || event == nullptr || mOwner->mCube == nullptr)
        return;
    cCubeListener* owner = mOwner;
    const zebCore::cEventProducer* source = event->getSource();
    using tHook = void (cCubeListener::*)(zebCore::cPropertyChangeEvent*);
    static constexpr tHook HOOKS[] = {&cCubeListener::xLengthChanged, &cCubeListener::yLengthChanged,
                                      &cCubeListener::zLengthChanged, &cCubeListener::resolutionChanged};
    // The mask is not tested for these sources, as registration with the numbers already follows
    // it.
    for (int pair = 0; pair < 4; ++pair) {
        if (source == owner->numberOf(pair)) {
            (owner->*HOOKS[pair])(event);
            return;
        }
    }
    // The cube replaced one of its numbers: follow the new one.
    if (source != static_cast<zebCore::cEventProducer*>(owner->mCube))
        return;
    const int pair = pairOf(event->getProperty());
    if (pair < 0)
        return;
    // Slot 2 gives property bit 16 and modifiable bit 32, the values of Z_LENGTH and
    // Z_LENGTH_MODIFIABLE.
    const int propertyBit = 1 << (2 * pair);
    const int modifiableBit = propertyBit << 1;
    // Both kinds are removed from the old number without a look at the mask. The cast gives null
    // for a null old value, which skips the step.
    if (auto* old = dynamic_cast<zebCore::cEventProducer*>(event->getOldValue())) {
        old->removeModifiableChangeListener(this);
        old->removePropertyChangeListener(this);
    }
    if (auto* added = dynamic_cast<zebCore::cEventProducer*>(event->getNewValue())) {
        if ((owner->mMask & modifiableBit) != 0)
            added->addModifiableChangeListener(this);
        if ((owner->mMask & propertyBit) != 0)
            added->addPropertyChangeListener(this);
    }
    // A replaced number counts as a changed value for the property hook; the modifiable hook is
    // not called for it.
    if ((owner->mMask & propertyBit) != 0)
        (owner->*HOOKS[pair])(event);
}

} // namespace zebGraphics

// Neither class is given a factory; the inner one cannot be built without an owner argument.
ZEB_DEFINE_CLASS(zebGraphics::cCubeListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebGraphics::cCubeListener::cCubeListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cModifiableChangeListener, zebCore::cPropertyChangeListener)
