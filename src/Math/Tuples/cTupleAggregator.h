#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollection.h"
#include "Core/Objects/cObject.h"
#include "Math/Tuples/Saturate.h"
#include "Math/Tuples/cTuple.h"

namespace zebMath {

// Combines a collection of input tuples into an output tuple, component by component.
// Null inputs are passed over; components beyond either tuple's size are left alone.
template <class T>
class cTupleAggregator : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cTupleAggregator)

    virtual void aggregate(const zebCore::cCollection<cTuple<T>*>* inputs, cTuple<T>* output) = 0;

protected:
    static int smaller(int a, int b) { return a < b ? a : b; }

    // Takes each component of each input when the first input or when `replaces(value,
    // current)` holds; inputs that are null are passed over.
    template <class Replaces>
    static void select(const zebCore::cCollection<cTuple<T>*>* inputs, cTuple<T>* output, Replaces replaces)
    {
        if (inputs == nullptr || output == nullptr)
            return;
        bool first = true;
        for (int i = 0; i < inputs->size(); ++i) {
            const cTuple<T>* input = inputs->getAt(i);
            if (input == nullptr)
                continue;
            const int n = smaller(input->getSize(), output->getSize());
            for (int j = 0; j < n; ++j) {
                const T value = input->getValues()[j];
                if (first || replaces(value, output->getValues()[j]))
                    output->setValue(j, value);
            }
            first = false;
        }
    }
};

// Componentwise minimum (the comparison "input < output", so a NaN input is passed over
// unless it comes first). Nothing happens for an empty collection.
template <class T>
class cMinimumTupleAggregator : public cTupleAggregator<T>
{
public:
    ZEB_DECLARE_CLASS(cMinimumTupleAggregator)

    void aggregate(const zebCore::cCollection<cTuple<T>*>* inputs, cTuple<T>* output) override
    {
        this->select(inputs, output, [](const T& value, const T& current) { return value < current; });
    }
};

// Componentwise maximum (the comparison "input > output").
template <class T>
class cMaximumTupleAggregator : public cTupleAggregator<T>
{
public:
    ZEB_DECLARE_CLASS(cMaximumTupleAggregator)

    void aggregate(const zebCore::cCollection<cTuple<T>*>* inputs, cTuple<T>* output) override
    {
        this->select(inputs, output, [](const T& value, const T& current) { return value > current; });
    }
};

// Componentwise sum, saturating at the limits of T; an empty collection gives zeros, no
// collection at all leaves the output alone.
template <class T>
class cSummationTupleAggregator : public cTupleAggregator<T>
{
public:
    ZEB_DECLARE_CLASS(cSummationTupleAggregator)

    void aggregate(const zebCore::cCollection<cTuple<T>*>* inputs, cTuple<T>* output) override
    {
        if (inputs == nullptr || output == nullptr)
            return;
        for (int j = 0; j < output->getSize(); ++j)
            output->setValue(j, T(0));
        for (int i = 0; i < inputs->size(); ++i) {
            const cTuple<T>* input = inputs->getAt(i);
            if (input == nullptr)
                continue;
            const int n = this->smaller(input->getSize(), output->getSize());
            for (int j = 0; j < n; ++j)
                output->setValue(j, saturatingAdd(output->getValues()[j], input->getValues()[j]));
        }
    }
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cTupleAggregator<T>), ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cMinimumTupleAggregator<T>),
                          ZEB_FACTORY(zebMath::cMinimumTupleAggregator<T>), zebMath::cTupleAggregator<T>)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cMaximumTupleAggregator<T>),
                          ZEB_FACTORY(zebMath::cMaximumTupleAggregator<T>), zebMath::cTupleAggregator<T>)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cSummationTupleAggregator<T>),
                          ZEB_FACTORY(zebMath::cSummationTupleAggregator<T>), zebMath::cTupleAggregator<T>)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTupleAggregator<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTupleAggregator<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cMinimumTupleAggregator<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cMinimumTupleAggregator<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cMaximumTupleAggregator<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cMaximumTupleAggregator<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cSummationTupleAggregator<int>)
