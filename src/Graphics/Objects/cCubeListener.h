#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"

namespace zebGraphics {

class cCube;

// Follows one cube (not held: it lets go when the cube goes) and turns the change events of
// the cube's four numbers into typed hooks, as its mask asks. It follows a number the cube
// replaces.
class cCubeListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cCubeListener)

    // The mask: for each number a property-change bit and a modifiable-change bit.
    static constexpr int X_LENGTH = 1;
    static constexpr int X_LENGTH_MODIFIABLE = 2;
    static constexpr int Y_LENGTH = 4;
    static constexpr int Y_LENGTH_MODIFIABLE = 8;
    static constexpr int Z_LENGTH = 16;
    static constexpr int Z_LENGTH_MODIFIABLE = 32;
    static constexpr int RESOLUTION = 64;
    static constexpr int RESOLUTION_MODIFIABLE = 128;

    cCubeListener();
    cCubeListener(const cCubeListener&) = delete;
    cCubeListener& operator=(const cCubeListener&) = delete;
    ~cCubeListener() override;

    cCube* getCube() const { return mCube; }
    void setCube(cCube* cube);

    bool isXLengthListenerEnabled() const { return (mMask & X_LENGTH) != 0; }
    bool isXLengthModifiableListenerEnabled() const { return (mMask & X_LENGTH_MODIFIABLE) != 0; }
    bool isYLengthListenerEnabled() const { return (mMask & Y_LENGTH) != 0; }
    bool isYLengthModifiableListenerEnabled() const { return (mMask & Y_LENGTH_MODIFIABLE) != 0; }
    bool isZLengthListenerEnabled() const { return (mMask & Z_LENGTH) != 0; }
    bool isZLengthModifiableListenerEnabled() const { return (mMask & Z_LENGTH_MODIFIABLE) != 0; }
    bool isResolutionListenerEnabled() const { return (mMask & RESOLUTION) != 0; }
    bool isResolutionModifiableListenerEnabled() const { return (mMask & RESOLUTION_MODIFIABLE) != 0; }
    void setXLengthListenerEnabled(const bool& enabled) { setBit(X_LENGTH, enabled); }
    void setXLengthModifiableListenerEnabled(const bool& enabled) { setBit(X_LENGTH_MODIFIABLE, enabled); }
    void setYLengthListenerEnabled(const bool& enabled) { setBit(Y_LENGTH, enabled); }
    void setYLengthModifiableListenerEnabled(const bool& enabled) { setBit(Y_LENGTH_MODIFIABLE, enabled); }
    void setZLengthListenerEnabled(const bool& enabled) { setBit(Z_LENGTH, enabled); }
    void setZLengthModifiableListenerEnabled(const bool& enabled) { setBit(Z_LENGTH_MODIFIABLE, enabled); }
    void setResolutionListenerEnabled(const bool& enabled) { setBit(RESOLUTION, enabled); }
    void setResolutionModifiableListenerEnabled(const bool& enabled) { setBit(RESOLUTION_MODIFIABLE, enabled); }

    // Hooks: a change of a number's value (or of the number itself), and a proposed change
    // that the hook may adjust (answering true when it did).
    virtual void xLengthChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifyXLength(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void yLengthChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifyYLength(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void zLengthChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifyZLength(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void resolutionChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifyResolution(zebCore::cModifiableChangeEvent* event) { return false; }

    class cCubeListenerChangeListener : public zebCore::cObjectListener,
                                        public zebCore::cModifiableChangeListener,
                                        public zebCore::cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cCubeListenerChangeListener)
        explicit cCubeListenerChangeListener(cCubeListener* owner)
            : mOwner(owner)
        {
        }
        void objectReleased(zebCore::cObject* object) override;
        bool modifiableChange(zebCore::cModifiableChangeEvent* event) override;
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        void detachOwner() { mOwner = nullptr; }

    private:
        cCubeListener* mOwner;
    };

private:
    // The cube's number of a bit pair (0 x length, 1 y length, 2 z length, 3 resolution).
    zebCore::cEventProducer* numberOf(int pair) const;
    void attachBit(int bit, bool add);
    void setBit(int bit, bool on);

    cCube* mCube = nullptr;
    const zebCore::cObject* mCubeObject = nullptr;
    int mMask = 0;
    zebTypes::tPointer<cCubeListenerChangeListener> mChangeListener;
};

} // namespace zebGraphics
