#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

class cBooleanOperationType;

// An observable boolean derived from other observable booleans: an ordered list of
// operations (operand, operation type, negation) folded from left to right, without
// precedence, starting from true. It listens to its operands and recomputes whenever one
// of them changes or the list changes; while the list is empty it holds the value it was
// constructed with.
//
// The derived boolean keeps its operands alive; the operands know it only as a listener.
class cBooleanOperators : public zebCore::cBoolean, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cBooleanOperators)

    // One step of the fold: the operand's value, inverted when negated, combined with the
    // accumulated value by the operation type.
    class cBooleanOperation : public virtual zebCore::cObject
    {
    public:
        ZEB_DECLARE_CLASS(cBooleanOperation)

        cBooleanOperation(zebCore::cBoolean* operand, const cBooleanOperationType* type, const bool& negate);
        ~cBooleanOperation() override;

        zebCore::cBoolean* getOperand() const { return mOperand.get(); }
        void setOperand(zebCore::cBoolean* operand);
        const cBooleanOperationType* getType() const { return mType; }
        bool isNegated() const { return mNegate; }

        // The operand's value exclusive-or the negation flag.
        bool getValue() const;
        // The accumulated value after this step; an unknown type leaves it unchanged.
        bool apply(const bool& accumulated) const;

    private:
        cBooleanOperation(const cBooleanOperation&) = delete;
        cBooleanOperation& operator=(const cBooleanOperation&) = delete;

        zebTypes::tPointer<zebCore::cBoolean> mOperand;
        const cBooleanOperationType* mType;
        bool mNegate;
    };

    cBooleanOperators();
    cBooleanOperators(const bool& value);
    // Takes the other's current value as its own and as the empty value; no operations.
    cBooleanOperators(const cBooleanOperators& other);
    ~cBooleanOperators() override;

    // A new derived boolean that is always the inverse of the operand; null for null.
    static cBooleanOperators* createNegation(zebCore::cBoolean* operand);

    // Appends (operand, type, not negated); the first operation of an empty list is always
    // "default". Null is ignored.
    void addOperand(zebCore::cBoolean* operand, const cBooleanOperationType* type);
    // Appends the operation exactly as given, also on an empty list. Null is ignored.
    void addOperation(zebCore::cBoolean* operand, const cBooleanOperationType* type, const bool& negate);
    // Replaces the operand of the first operation, keeping its type and negation; on an
    // empty list adds a "default" operation. Null is ignored.
    void setFirstOperand(zebCore::cBoolean* operand);
    // Removes the first operation whose operand is the given one.
    void removeOperand(zebCore::cBoolean* operand);
    void removeOperandAt(const int& index);
    // Empties the list without recomputing: the value stays until the next change.
    void clear();

    // The operand at the index, null outside the list.
    zebCore::cBoolean* getOperation(const int& index) const;
    int getOperationCount() const;

    // Folds the operations and stores the result through set.
    void update();

    // Any change of any operand recomputes.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    cBooleanOperators& operator=(const cBooleanOperators&) = delete;

    void append(zebCore::cBoolean* operand, const cBooleanOperationType* type, const bool& negate);
    // Stops listening to the operand unless it still stands in an operation other than the
    // one at `except`.
    void stopListeningUnlessUsed(zebCore::cBoolean* operand, int except);

    zebTypes::tPointer<zebCore::cArrayList<cBooleanOperation*>> mOperations;
    bool mEmptyValue;
};

} // namespace zebUtilities
