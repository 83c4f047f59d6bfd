#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Utilities/Operators/cNumberOperationType.h"

namespace zebUtilities {

// A number computed from a list of operand numbers: the first operand's value, then each
// further operand applied with its operation type, in T (single precision for float), and
// computed again whenever an operand changes. Setting the number itself (with at least two
// operations) writes the inverse into the second operand, so that a widget bound to the
// result drives the second operand; the operator then holds exactly the value set, and the
// operand's change does not come back into it meanwhile. A division by zero is not guarded.
template <class T>
class cNumberOperator : public zebCore::cNumber<T>, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cNumberOperator)

    // One operand with the type it is applied with (none for the first).
    class cNumberOperation : public virtual zebCore::cObject
    {
    public:
        ZEB_DECLARE_CLASS(cNumberOperation)

        cNumberOperation(zebCore::cNumber<T>* operand, const cNumberOperationType* type)
            : mOperand(operand)
            , mType(type)
        {
        }

        zebCore::cNumber<T>* getOperand() const { return mOperand.get(); }
        const cNumberOperationType* getType() const { return mType; }

        // The accumulated value with this operation applied; an unknown type leaves it.
        T apply(const T& accumulated) const
        {
            const T value = mOperand ? mOperand->get() : T(0);
            if (mType == cNumberOperationType::ADD_OPERATION.get())
                return static_cast<T>(accumulated + value);
            if (mType == cNumberOperationType::SUBTRACT_OPERATION.get())
                return static_cast<T>(accumulated - value);
            if (mType == cNumberOperationType::MULTIPLY_OPERATION.get())
                return static_cast<T>(accumulated * value);
            if (mType == cNumberOperationType::DIVIDE_OPERATION.get())
                return static_cast<T>(accumulated / value);
            return accumulated;
        }

        // The second operand's value that makes the accumulated value give the result.
        bool invert(const T& accumulated, const T& result, T& operand) const
        {
            if (mType == cNumberOperationType::ADD_OPERATION.get())
                operand = static_cast<T>(result - accumulated);
            else if (mType == cNumberOperationType::SUBTRACT_OPERATION.get())
                operand = static_cast<T>(accumulated - result);
            else if (mType == cNumberOperationType::MULTIPLY_OPERATION.get() && accumulated != T(0))
                operand = static_cast<T>(result / accumulated);
            else if (mType == cNumberOperationType::DIVIDE_OPERATION.get() && result != T(0))
                operand = static_cast<T>(accumulated / result);
            else
                return false;
            return true;
        }

    private:
        zebTypes::tPointer<zebCore::cNumber<T>> mOperand;
        const cNumberOperationType* mType;
    };

    cNumberOperator()
        : mOperations(new zebCore::cArrayList<cNumberOperation*>(0))
    {
    }
    // The first operand alone, then the second with its type.
    cNumberOperator(zebCore::cNumber<T>* first, zebCore::cNumber<T>* second, const cNumberOperationType* type)
        : cNumberOperator()
    {
        addOperation(first, nullptr);
        addOperation(second, type);
    }
    cNumberOperator(const cNumberOperator&) = delete;
    cNumberOperator& operator=(const cNumberOperator&) = delete;
    ~cNumberOperator() override
    {
        for (int i = 0; i < mOperations->size(); ++i)
            if (zebCore::cNumber<T>* operand = mOperations->get(i)->getOperand())
                operand->removePropertyChangeListener(this);
    }

    // Appends an operation (the type of the first one is not used) and computes again; a null
    // operand is ignored.
    void addOperation(zebCore::cNumber<T>* operand, const cNumberOperationType* type)
    {
        if (operand == nullptr)
            return;
        mOperations->add(new cNumberOperation(operand, type));
        operand->addPropertyChangeListener(this);
        update();
    }
    int getOperationCount() const { return mOperations->size(); }
    cNumberOperation* getOperation(const int& index) const { return mOperations->get(index); }

    // The fold of the operations (0 without any), stored with the number's own events.
    void update()
    {
        if (mOperations->size() == 0)
            return;
        T value = mOperations->get(0)->getOperand()->get();
        for (int i = 1; i < mOperations->size(); ++i)
            value = mOperations->get(i)->apply(value);
        zebCore::cNumber<T>::set(value);
    }

    bool set(const T& value) override
    {
        if (mOperations->size() < 2 || mWriting)
            return zebCore::cNumber<T>::set(value);
        const T first = mOperations->get(0)->getOperand()->get();
        cNumberOperation* second = mOperations->get(1);
        T operand = T(0);
        if (!second->invert(first, value, operand))
            return false;
        mWriting = true;
        const bool written = second->getOperand()->set(operand);
        mWriting = false;
        if (!written) {
            update();
            return false;
        }
        return zebCore::cNumber<T>::set(value);
    }

    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        if (!mWriting && event != nullptr && event->getProperty() == zebCore::cNumber<T>::VALUE_PROPERTY)
            update();
    }

private:
    zebTypes::tPointer<zebCore::cArrayList<cNumberOperation*>> mOperations;
    bool mWriting = false;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cNumberOperator<T>), ZEB_NO_FACTORY,
                          zebCore::cNumber<T>, zebCore::cPropertyChangeListener)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cNumberOperator<T>::cNumberOperation), ZEB_NO_FACTORY,
                          zebCore::cObject)
