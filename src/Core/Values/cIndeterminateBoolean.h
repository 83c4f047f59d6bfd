#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

class cString;
class cStringBase;

// A boxed, observable three-valued flag: state 0 false, 1 true, 2 indeterminate (any
// other state reads as indeterminate). Set like cBoolean: no modifiable step, the events
// carry the shared constant of the state that is not the object itself. Equality and
// hash are identity; equalsObject compares states.
class cIndeterminateBoolean : public cSerializableObject
{
public:
    ZEB_DECLARE_CLASS(cIndeterminateBoolean)
    static const cProperty* VALUE_PROPERTY;
    static const zebTypes::tPointer<const cIndeterminateBoolean> ZEB_FALSE;
    static const zebTypes::tPointer<const cIndeterminateBoolean> ZEB_TRUE;
    static const zebTypes::tPointer<const cIndeterminateBoolean> ZEB_INDETERMINATE;

    static constexpr int STATE_FALSE = 0;
    static constexpr int STATE_TRUE = 1;
    static constexpr int STATE_INDETERMINATE = 2;

    cIndeterminateBoolean();
    cIndeterminateBoolean(const int& state);
    cIndeterminateBoolean(const bool& value);
    cIndeterminateBoolean(const cIndeterminateBoolean& other);
    ~cIndeterminateBoolean() override;

    // Observed: goes through set.
    cIndeterminateBoolean& operator=(const cIndeterminateBoolean& other);

    cStringBase toString() const override;
    void fromSerializedString(const cString& text) override;

    // Same class: equal states; anything else: identity.
    virtual bool equalsObject(const cObject* other) const;

    int get() const { return mState; }
    // False only when a listener vetoed.
    bool set(const int& state);
    bool isTrue() const { return mState == STATE_TRUE; }
    bool isFalse() const { return mState == STATE_FALSE; }
    bool isIndeterminate() const { return mState == STATE_INDETERMINATE; }

    // Reflection through VALUE_PROPERTY answers as cBoolean does: the object itself, and
    // set with another indeterminate boolean's state.
    cObject* getPropertyValue(const cProperty* property) override;
    bool setPropertyValue(const cProperty* property, cObject* value) override;

    // 1 for "true", 2 for "indeterminate" (any case), 0 for anything else.
    static int parse(const cStringBase& text);
    // A new object (in the current pool) holding the parsed state.
    static cIndeterminateBoolean* valueOf(const cStringBase& text);

private:
    static const cIndeterminateBoolean* constantOf(int state);

    int mState;
};

} // namespace zebCore
