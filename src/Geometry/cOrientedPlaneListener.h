#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"

namespace zebGeometry {

class cOrientedPlane;

// Base of objects that follow one oriented plane: as its flags ask, it listens to the
// plane's transform and to the parent and child transforms (as they are when the plane is
// attached) and turns their events into calls of five hooks. The plane is not held: when
// it is destroyed the listener lets go of it.
class cOrientedPlaneListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cOrientedPlaneListener)

    // The flags, one bit per followed source.
    static constexpr int TRANSFORM = 1;
    static constexpr int PARENT_TRANSFORM = 2;
    static constexpr int PARENT_TRANSFORM_MODIFIABLE = 4;
    static constexpr int CHILD_TRANSFORM = 8;
    static constexpr int CHILD_TRANSFORM_MODIFIABLE = 16;

    cOrientedPlaneListener();
    cOrientedPlaneListener(const cOrientedPlaneListener&) = delete;
    cOrientedPlaneListener& operator=(const cOrientedPlaneListener&) = delete;
    ~cOrientedPlaneListener() override;

    cOrientedPlane* getOrientedPlane() const { return mPlane; }
    void setOrientedPlane(cOrientedPlane* plane);

    bool isListeningToTransform() const { return hasFlag(TRANSFORM); }
    void setListeningToTransform(const bool& listening) { setFlag(TRANSFORM, listening); }
    bool isListeningToParentTransform() const { return hasFlag(PARENT_TRANSFORM); }
    void setListeningToParentTransform(const bool& listening) { setFlag(PARENT_TRANSFORM, listening); }
    bool isListeningToParentTransformModifiable() const { return hasFlag(PARENT_TRANSFORM_MODIFIABLE); }
    void setListeningToParentTransformModifiable(const bool& listening)
    {
        setFlag(PARENT_TRANSFORM_MODIFIABLE, listening);
    }
    bool isListeningToChildTransform() const { return hasFlag(CHILD_TRANSFORM); }
    void setListeningToChildTransform(const bool& listening) { setFlag(CHILD_TRANSFORM, listening); }
    bool isListeningToChildTransformModifiable() const { return hasFlag(CHILD_TRANSFORM_MODIFIABLE); }
    void setListeningToChildTransformModifiable(const bool& listening)
    {
        setFlag(CHILD_TRANSFORM_MODIFIABLE, listening);
    }

    // Hooks for subclasses.
    virtual void transformChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void parentTransformChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool parentTransformModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void childTransformChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool childTransformModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }

    // Hears the plane and its transforms for the listener.
    class cOrientedPlaneListenerChangeListener : public zebCore::cObjectListener,
                                                 public zebCore::cPropertyChangeListener,
                                                 public zebCore::cModifiableChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cOrientedPlaneListenerChangeListener)

        explicit cOrientedPlaneListenerChangeListener(cOrientedPlaneListener* owner);
        void objectReleased(zebCore::cObject* object) override;
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        bool modifiableChange(zebCore::cModifiableChangeEvent* event) override;
        void detachOwner() { mOwner = nullptr; }

    private:
        cOrientedPlaneListener* mOwner;
    };

private:
    bool hasFlag(int flag) const { return (mFlags & flag) != 0; }
    void setFlag(int flag, bool on);
    // Adds or removes the change listener on the source of one flag.
    void attach(int flag, bool add);

    cOrientedPlane* mPlane = nullptr;
    // The plane as the object whose release is announced (compared without converting a
    // plane that is already being destroyed).
    const zebCore::cObject* mPlaneObject = nullptr;
    int mFlags = 0;
    zebTypes::tPointer<cOrientedPlaneListenerChangeListener> mChangeListener;
};

} // namespace zebGeometry
