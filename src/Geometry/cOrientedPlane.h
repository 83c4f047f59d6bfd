#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Matrices/Quaternion.h"
#include "Math/Matrices/cComponentTransform.h"
#include "Math/Matrices/cConcatenatedTransform.h"
#include "Math/Matrices/cQuaternion.h"
#include "Math/Rectangles/cRectangle.h"
#include "Math/Tuples/Vector.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"

namespace zebGeometry {

class cBoundingBox;

// An observable plane placed by a chain of transforms: the x-y plane of the local frame of
// its concatenated transform, whose normal is that frame's z axis. By default the chain is
// parent (index 0) times child (index 1): the child places the plane in the parent's frame,
// the parent places that frame. Listeners of the plane hear which elements are parent and
// child; listeners of the transform hear every movement.
class cOrientedPlane : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cOrientedPlane)
    static const zebCore::cProperty* TRANSFORM_PROPERTY;
    static const zebCore::cProperty* CHILD_TRANSFORM_PROPERTY;
    static const zebCore::cProperty* PARENT_TRANSFORM_PROPERTY;

    // Identity parent and child.
    cOrientedPlane();
    // Clones of the other's transforms; the same indices. No events.
    cOrientedPlane(const cOrientedPlane& other);
    // The child turned by the orientation and moved to the position; the parent identity.
    cOrientedPlane(const zebMath::cPoint3<float>* position, const zebMath::cQuaternion<float>* orientation);
    cOrientedPlane& operator=(const cOrientedPlane&) = delete;
    ~cOrientedPlane() override;

    zebMath::cConcatenatedTransform<float>* getTransform() const { return mTransform.get(); }
    // Null for an index outside the list or an element that is no component transform.
    zebMath::cComponentTransform<float>* getParentTransform() const { return getComponentTransform(mParentIndex); }
    zebMath::cComponentTransform<float>* getChildTransform() const { return getComponentTransform(mChildIndex); }
    zebMath::cComponentTransform<float>* getComponentTransform(const int& index) const;
    int getParentTransformIndex() const { return mParentIndex; }
    int getChildTransformIndex() const { return mChildIndex; }
    // Fire their property (null, the transform now selected) for a new index.
    bool setParentTransformIndex(const int& index);
    bool setChildTransformIndex(const int& index);

    // Takes the other's indices and clones of its transforms, then fires the child and the
    // parent transform properties.
    virtual void set(const cOrientedPlane* other);
    // Replace the rotation of the child transform (its translation stays, any scale goes):
    // normal +z, -y and +x.
    virtual void orientToXY();
    virtual void orientToXZ();
    virtual void orientToYZ();
    // Which axis the child transform turns the normal towards (strictly the largest).
    virtual bool isOrientedToXY() const;
    virtual bool isOrientedToXZ() const;
    virtual bool isOrientedToYZ() const;

    // A new vector: the transform applied to (0, 0, 1) without translation (not normalised).
    zebMath::cVector3<float>* getNormal() const;
    // Moves the parent's position by distance times the normal.
    void translateAlongNormal(const float& distance);
    void moveForward(const float& distance) { translateAlongNormal(distance); }
    void moveBackward(const float& distance) { translateAlongNormal(-distance); }

    // Where the box's edges cross the plane, in the plane's own 2D frame (its scale not
    // applied): at most six points, three or more of them ordered counter-clockwise as seen
    // from the normal's side. points needs room for six. False (count 0) when no edge
    // crosses strictly: a plane that misses, touches or contains a face gives none.
    bool getBoxIntersectionPolygon(const cBoundingBox* box, zebMath::Vector2<float>* points, int& count) const;
    // The axis-aligned rectangle around those points; bounds untouched when there are none.
    bool getBoxIntersectionBounds(const cBoundingBox* box, zebMath::cRectangle<float>* bounds) const;

    // TRANSFORM_PROPERTY only; nothing is written through the generic access.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    // The quaternion of a turn by angle (radians) about the axis: (n sin(a/2), cos(a/2)) with
    // n the normalised axis (a zero axis gives n = 0).
    static zebMath::Quaternion<float> axisAngle(const float& angle, float x, float y, float z);

protected:
    // Replaces the rotation block of the child transform by the quaternion's rotation.
    void setChildRotation(const zebMath::Quaternion<float>& rotation);

private:
    // The shared core: the crossings of the box (minimum and maximum corner) with the plane
    // through origin turned by orientation, their extent and, when asked, their order.
    static bool intersectBox(float* minimum, float* maximum, zebMath::Vector2<float>* points, int& count,
                             const zebMath::Quaternion<float>& orientation, const zebMath::Vector3<float>& origin,
                             const float* boxMinimum, const float* boxMaximum, bool order);
    bool intersectBox(const cBoundingBox* box, float* minimum, float* maximum, zebMath::Vector2<float>* points,
                      int& count, bool order) const;

    void normalOfChild(float& ax, float& ay, float& az) const;

    zebTypes::tPointer<zebMath::cConcatenatedTransform<float>> mTransform;
    int mParentIndex = 0;
    int mChildIndex = 1;
};

} // namespace zebGeometry
