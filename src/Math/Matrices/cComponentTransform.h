#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/tPointer.h"
#include "Math/Matrices/Quaternion.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Matrices/cQuaternion.h"
#include "Math/Matrices/cTransform.h"

namespace zebMath {

// A transform kept equal to its components: position p, orientation o, centre c, scale s
// and scale orientation so, composed as
//     M = T(p) T(c) R(o) R(so) S(s) R(so)^-1 T(-c)
// (a point is moved by -c, rotated into the scale frame, scaled, rotated back, rotated by
// the orientation, moved back by c and then by p). Changing a component recomposes the
// matrix; setting the matrix from outside takes it apart again: the centre becomes 0, the
// position the translation and the orientation the quaternion of the upper-left block.
// Scale and scale orientation are left as they are, so only a matrix without scale comes
// back exactly from its components.
template <class T>
class cComponentTransform : public cTransform<T>
{
public:
    ZEB_DECLARE_CLASS(cComponentTransform)
    static const zebCore::cProperty* POSITION_PROPERTY;
    static const zebCore::cProperty* ORIENTATION_PROPERTY;
    static const zebCore::cProperty* CENTER_PROPERTY;
    static const zebCore::cProperty* SCALE_PROPERTY;
    static const zebCore::cProperty* SCALE_ORIENTATION_PROPERTY;

    cComponentTransform()
        : mPosition(new cPoint3<T>())
        , mOrientation(new cQuaternion<T>())
        , mCenter(new cPoint3<T>())
        , mScale(new cTuple3<T>(T(1), T(1), T(1)))
        , mScaleOrientation(new cQuaternion<T>())
        , mChangeListener(new cComponentTransformChangeListener(this))
    {
        cComponentTransformChangeListener* listener = mChangeListener.get();
        mPosition->addPropertyChangeListener(listener);
        mOrientation->addPropertyChangeListener(listener);
        mCenter->addPropertyChangeListener(listener);
        mScale->addPropertyChangeListener(listener);
        mScaleOrientation->addPropertyChangeListener(listener);
        this->addPropertyChangeListener(listener);
    }
    // The components are live objects of their own: a copy would share them.
    cComponentTransform(const cComponentTransform&) = delete;
    cComponentTransform& operator=(const cComponentTransform&) = delete;
    ~cComponentTransform() override
    {
        cComponentTransformChangeListener* listener = mChangeListener.get();
        listener->detachOwner();
        mPosition->removePropertyChangeListener(listener);
        mOrientation->removePropertyChangeListener(listener);
        mCenter->removePropertyChangeListener(listener);
        mScale->removePropertyChangeListener(listener);
        mScaleOrientation->removePropertyChangeListener(listener);
        this->removePropertyChangeListener(listener);
    }

    cPoint3<T>* getPosition() const { return mPosition.get(); }
    cQuaternion<T>* getOrientation() const { return mOrientation.get(); }
    cPoint3<T>* getCenter() const { return mCenter.get(); }
    cTuple3<T>* getScale() const { return mScale.get(); }
    cQuaternion<T>* getScaleOrientation() const { return mScaleOrientation.get(); }

    // A new component transform with the same components and the same matrix.
    cTransform<T>* clone() const override
    {
        auto* copy = new cComponentTransform<T>();
        const bool updating = copy->mUpdating;
        copy->mUpdating = true;
        copy->mPosition->assign(mPosition.get());
        copy->mOrientation->assign(mOrientation.get());
        copy->mCenter->assign(mCenter.get());
        copy->mScale->assign(mScale.get());
        copy->mScaleOrientation->assign(mScaleOrientation.get());
        copy->storeQuietly(this->getMatrix());
        copy->mUpdating = updating;
        return copy;
    }

    // The live component objects; other properties as the transform answers them.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property != nullptr) {
            if (property == POSITION_PROPERTY)
                return mPosition.get();
            if (property == ORIENTATION_PROPERTY)
                return mOrientation.get();
            if (property == CENTER_PROPERTY)
                return mCenter.get();
            if (property == SCALE_PROPERTY)
                return mScale.get();
            if (property == SCALE_ORIENTATION_PROPERTY)
                return mScaleOrientation.get();
        }
        return cTransform<T>::getPropertyValue(property);
    }

    // Adopts the object as the component (null is refused, false): the transform follows the
    // object's values from then on and its matrix is composed anew.
    bool setPosition(cPoint3<T>* position) { return adopt(mPosition, position); }
    bool setOrientation(cQuaternion<T>* orientation) { return adopt(mOrientation, orientation); }

    // Stores the matrix without telling the transform's listeners, then takes it apart
    // (the components' listeners are told).
    virtual bool setMatrixAndComponents(const Matrix4<T>& matrix)
    {
        this->storeQuietly(matrix);
        decompose();
        return true;
    }

    // The matrix of the given components (see the class comment).
    static Matrix4<T> compose(const Vector3<T>& position, const Quaternion<T>& orientation, const Vector3<T>& center,
                              const Vector3<T>& scale, const Quaternion<T>& scaleOrientation)
    {
        // K1 = S(s) R(so*): the rows of the rotation scaled by s.
        Matrix4<T> k = Quaternion<T>::getRotationMatrix4(scaleOrientation.getConjugate());
        const T factors[3] = {scale.x, scale.y, scale.z};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                k(r, c) *= factors[r];
        // K2 = K1 T(-c)
        Matrix4<T> translation;
        translation(0, 3) = -center.x;
        translation(1, 3) = -center.y;
        translation(2, 3) = -center.z;
        Matrix4<T>::multiply(k, translation, k);
        // K3 = R(o so) K2
        Matrix4<T>::multiply(Quaternion<T>::getRotationMatrix4(orientation * scaleOrientation), k, k);
        // M = T(p + c) K3
        translation(0, 3) = position.x + center.x;
        translation(1, 3) = position.y + center.y;
        translation(2, 3) = position.z + center.z;
        Matrix4<T>::multiply(translation, k, k);
        return k;
    }

private:
    // Recomposes on a component change, decomposes when the matrix was set; neither while
    // the transform writes its own matrix or components.
    class cComponentTransformChangeListener : public zebCore::cPropertyChangeListener
    {
    public:
        explicit cComponentTransformChangeListener(cComponentTransform* owner)
            : mOwner(owner)
        {
        }
        void detachOwner() { mOwner = nullptr; }

        void propertyChange(zebCore::cPropertyChangeEvent* event) override
        {
            if (mOwner == nullptr || event == nullptr || mOwner->mUpdating)
                return;
            const zebCore::cEventProducer* source = event->getSource();
            if (source == static_cast<const zebCore::cEventProducer*>(mOwner)) {
                if (event->getProperty() == nullptr)
                    mOwner->decompose();
            } else if (mOwner->isComponent(source)) {
                mOwner->recompose();
            }
        }

    private:
        cComponentTransform* mOwner;
    };

    bool isComponent(const zebCore::cEventProducer* source) const
    {
        return source != nullptr &&
               (source == mPosition.get() || source == mOrientation.get() || source == mCenter.get() ||
                source == mScale.get() || source == mScaleOrientation.get());
    }

    template <class V>
    bool adopt(zebTypes::tPointer<V>& member, V* value)
    {
        if (value == nullptr)
            return false;
        if (value == member.get())
            return true;
        cComponentTransformChangeListener* listener = mChangeListener.get();
        member->removePropertyChangeListener(listener);
        member = value;
        member->addPropertyChangeListener(listener);
        recompose();
        return true;
    }

    // Sets the matrix of the current components (its listeners are told).
    void recompose()
    {
        const bool updating = mUpdating;
        mUpdating = true;
        const Matrix4<T> matrix =
            compose(Vector3<T>(mPosition->x, mPosition->y, mPosition->z), mOrientation->getQuaternion(),
                    Vector3<T>(mCenter->x, mCenter->y, mCenter->z), Vector3<T>(mScale->x, mScale->y, mScale->z),
                    mScaleOrientation->getQuaternion());
        this->setValues(matrix.m);
        mUpdating = updating;
    }

    // Takes the current matrix apart into centre, position and orientation.
    void decompose()
    {
        const bool updating = mUpdating;
        mUpdating = true;
        const T* m = this->m;
        const T origin[3] = {T(0), T(0), T(0)};
        const T translation[3] = {m[3], m[7], m[11]};
        const Quaternion<T> orientation = Quaternion<T>::fromRotationMatrix(this->getMatrix());
        mCenter->setValues(origin, 3);
        mPosition->setValues(translation, 3);
        mOrientation->setValues(&orientation.x, 4);
        mUpdating = updating;
    }

    zebTypes::tPointer<cPoint3<T>> mPosition;
    zebTypes::tPointer<cQuaternion<T>> mOrientation;
    zebTypes::tPointer<cPoint3<T>> mCenter;
    zebTypes::tPointer<cTuple3<T>> mScale;
    zebTypes::tPointer<cQuaternion<T>> mScaleOrientation;
    zebTypes::tPointer<cComponentTransformChangeListener> mChangeListener;
    bool mUpdating = false;
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cComponentTransform<T>),
                          ZEB_FACTORY(zebMath::cComponentTransform<T>), zebMath::cTransform<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cComponentTransform<T>), POSITION_PROPERTY, "position",
                             zebMath::cPoint3<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cComponentTransform<T>), ORIENTATION_PROPERTY,
                             "orientation", zebMath::cQuaternion<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cComponentTransform<T>), CENTER_PROPERTY, "center",
                             zebMath::cPoint3<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cComponentTransform<T>), SCALE_PROPERTY, "scale",
                             zebMath::cTuple3<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cComponentTransform<T>), SCALE_ORIENTATION_PROPERTY,
                             "scale orientation", zebMath::cQuaternion<T>, nullptr, nullptr)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cComponentTransform<float>)
