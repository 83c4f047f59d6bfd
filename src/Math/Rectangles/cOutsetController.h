#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/Saturate.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Rectangles/cInset.h"

namespace zebMath {

// Derives an outer size from an inner size and an inset: output = input plus the inset
// totals, saturating at the limits of T. Recomputes on every change of input or inset.
template <class T>
class cOutsetController : public virtual zebCore::cObject, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cOutsetController)
    static const zebCore::cProperty* INPUT_DIMENSION_PROPERTY;
    static const zebCore::cProperty* OUTPUT_DIMENSION_PROPERTY;
    static const zebCore::cProperty* INSET_PROPERTY;

    cOutsetController() = default;
    cOutsetController(const cOutsetController&) = delete;
    cOutsetController& operator=(const cOutsetController&) = delete;
    ~cOutsetController() override
    {
        if (mInputDimension)
            mInputDimension->removePropertyChangeListener(this);
        if (mInset)
            mInset->removePropertyChangeListener(this);
    }

    cDimension2<T>* getInputDimension() const { return mInputDimension.get(); }
    cDimension2<T>* getOutputDimension() const { return mOutputDimension.get(); }
    cInset<T>* getInset() const { return mInset.get(); }

    bool setInputDimension(cDimension2<T>* dimension)
    {
        zebCore::cEventProducer::setObservedObjectProperty(this, INPUT_DIMENSION_PROPERTY, mInputDimension, dimension,
                                                           this, nullptr, nullptr);
        update();
        return true;
    }

    // The dimension this controller writes.
    bool setOutputDimension(cDimension2<T>* dimension)
    {
        zebCore::cEventProducer::setObjectProperty(this, OUTPUT_DIMENSION_PROPERTY, mOutputDimension, dimension);
        update();
        return true;
    }

    bool setInset(cInset<T>* inset)
    {
        zebCore::cEventProducer::setObservedObjectProperty(this, INSET_PROPERTY, mInset, inset, this, nullptr,
                                                           nullptr);
        update();
        return true;
    }

    void propertyChange(zebCore::cPropertyChangeEvent* event) override { update(); }

    // Recomputes the output; nothing without input and output.
    void update()
    {
        const cDimension2<T>* input = mInputDimension.get();
        cDimension2<T>* output = mOutputDimension.get();
        if (input == nullptr || output == nullptr)
            return;
        if (!mInset) {
            output->assign(input);
            return;
        }
        const cInset<T>* inset = mInset.get();
        const T values[2] = {saturatingAdd(input->x, saturatingAdd(inset->x, inset->z)),
                             saturatingAdd(input->y, saturatingAdd(inset->y, inset->w))};
        output->setValues(values, 2);
    }

private:
    zebTypes::tPointer<cDimension2<T>> mInputDimension;
    zebTypes::tPointer<cDimension2<T>> mOutputDimension;
    zebTypes::tPointer<cInset<T>> mInset;
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cOutsetController<T>),
                          ZEB_FACTORY(zebMath::cOutsetController<T>), zebCore::cObject,
                          zebCore::cPropertyChangeListener)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cOutsetController<T>), INPUT_DIMENSION_PROPERTY,
                             "input dimension", zebMath::cDimension2<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cOutsetController<T>), OUTPUT_DIMENSION_PROPERTY,
                             "output dimension", zebMath::cDimension2<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cOutsetController<T>), INSET_PROPERTY, "inset",
                             zebMath::cInset<T>, nullptr, nullptr)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cOutsetController<int>)
