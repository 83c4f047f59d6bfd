#include "Utilities/Operators/cBooleanOperators.h"

#include "Utilities/Operators/cBooleanOperationType.h"

namespace zebUtilities {

// --- cBooleanOperation ----------------------------------------------------------------------

cBooleanOperators::cBooleanOperation::cBooleanOperation(zebCore::cBoolean* operand, const cBooleanOperationType* type,
                                                        const bool& negate)
    : mOperand(operand)
    , mType(type)
    , mNegate(negate)
{
}

cBooleanOperators::cBooleanOperation::~cBooleanOperation() = default;

void cBooleanOperators::cBooleanOperation::setOperand(zebCore::cBoolean* operand)
{
    if (operand != mOperand.get())
        mOperand = operand;
}

bool cBooleanOperators::cBooleanOperation::getValue() const
{
    const bool value = mOperand && mOperand->get();
    return value != mNegate;
}

bool cBooleanOperators::cBooleanOperation::apply(const bool& accumulated) const
{
    const cBooleanOperationType* type = mType;
    if (type == cBooleanOperationType::AND_OPERATION.get())
        return accumulated && getValue();
    if (type == cBooleanOperationType::OR_OPERATION.get())
        return accumulated || getValue();
    if (type == cBooleanOperationType::DEFAULT_OPERATION.get())
        return getValue();
    return accumulated;
}

// --- cBooleanOperators ----------------------------------------------------------------------

cBooleanOperators::cBooleanOperators()
    : mOperations(new zebCore::cArrayList<cBooleanOperation*>(0))
    , mEmptyValue(false)
{
}

cBooleanOperators::cBooleanOperators(const bool& value)
    : cBoolean(value)
    , mOperations(new zebCore::cArrayList<cBooleanOperation*>(0))
    , mEmptyValue(value)
{
}

cBooleanOperators::cBooleanOperators(const cBooleanOperators& other)
    : cObjectBase()
    , cObject(other)
    , cBoolean(other.get())
    , mOperations(new zebCore::cArrayList<cBooleanOperation*>(0))
    , mEmptyValue(other.get())
{
}

cBooleanOperators::~cBooleanOperators()
{
    // No operand may keep a listener pointing here.
    clear();
}

cBooleanOperators* cBooleanOperators::createNegation(zebCore::cBoolean* operand)
{
    if (operand == nullptr)
        return nullptr;
    auto* negation = new cBooleanOperators();
    negation->addOperation(operand, cBooleanOperationType::DEFAULT_OPERATION.get(), true);
    return negation;
}

void cBooleanOperators::addOperand(zebCore::cBoolean* operand, const cBooleanOperationType* type)
{
    if (operand == nullptr)
        return;
    const cBooleanOperationType* effective =
        mOperations->size() == 0 ? cBooleanOperationType::DEFAULT_OPERATION.get() : type;
    append(operand, effective, false);
}

void cBooleanOperators::addOperation(zebCore::cBoolean* operand, const cBooleanOperationType* type,
                                     const bool& negate)
{
    if (operand == nullptr)
        return;
    append(operand, type, negate);
}

void cBooleanOperators::append(zebCore::cBoolean* operand, const cBooleanOperationType* type, const bool& negate)
{
    operand->addPropertyChangeListener(this);
    mOperations->add(new cBooleanOperation(operand, type, negate));
    update();
}

void cBooleanOperators::setFirstOperand(zebCore::cBoolean* operand)
{
    if (operand == nullptr)
        return;
    if (mOperations->size() == 0) {
        addOperand(operand, cBooleanOperationType::DEFAULT_OPERATION.get());
        return;
    }
    cBooleanOperation* first = mOperations->get(0);
    // Held: the operation may hold the old operand's last reference.
    zebTypes::tPointer<zebCore::cBoolean> old(first->getOperand());
    if (old.get() != operand)
        stopListeningUnlessUsed(old.get(), 0);
    first->setOperand(operand);
    operand->addPropertyChangeListener(this);
    update();
}

void cBooleanOperators::removeOperand(zebCore::cBoolean* operand)
{
    if (operand == nullptr)
        return;
    const int count = mOperations->size();
    for (int i = 0; i < count; ++i) {
        if (mOperations->get(i)->getOperand() == operand) {
            removeOperandAt(i);
            return;
        }
    }
}

void cBooleanOperators::removeOperandAt(const int& index)
{
    const int at = index; // a copy: the caller's variable may change during the events
    if (at < 0 || at >= mOperations->size())
        return;
    stopListeningUnlessUsed(mOperations->get(at)->getOperand(), at);
    mOperations->removeAt(at);
    update();
}

void cBooleanOperators::clear()
{
    const int count = mOperations->size();
    for (int i = 0; i < count; ++i)
        if (zebCore::cBoolean* operand = mOperations->get(i)->getOperand())
            operand->removePropertyChangeListener(this);
    mOperations->clear();
}

void cBooleanOperators::stopListeningUnlessUsed(zebCore::cBoolean* operand, int except)
{
    if (operand == nullptr)
        return;
    // An operand that still stands in another operation must go on driving the value.
    const int count = mOperations->size();
    for (int i = 0; i < count; ++i)
        if (i != except && mOperations->get(i)->getOperand() == operand)
            return;
    operand->removePropertyChangeListener(this);
}

zebCore::cBoolean* cBooleanOperators::getOperation(const int& index) const
{
    cBooleanOperation* operation = mOperations->get(index);
    return operation != nullptr ? operation->getOperand() : nullptr;
}

int cBooleanOperators::getOperationCount() const
{
    return mOperations->size();
}

void cBooleanOperators::update()
{
    if (mOperations->size() <= 0) {
        set(mEmptyValue);
        return;
    }
    bool value = true;
    // The count is read again at every step: an operand may change the list meanwhile.
    for (int i = 0; i < mOperations->size(); ++i)
        if (cBooleanOperation* operation = mOperations->get(i))
            value = operation->apply(value);
    set(value);
}

void cBooleanOperators::propertyChange(zebCore::cPropertyChangeEvent* /*event*/)
{
    update();
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cBooleanOperators, ZEB_FACTORY(zebUtilities::cBooleanOperators), zebCore::cBoolean,
                 zebCore::cPropertyChangeListener)
ZEB_DEFINE_CLASS(zebUtilities::cBooleanOperators::cBooleanOperation, ZEB_NO_FACTORY, zebCore::cObject)
