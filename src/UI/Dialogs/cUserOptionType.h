#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// The answer of a dialog, an option pane or a question: the button the user pressed. Its
// integer values cross the channel between the two programs.
class cUserOptionType : public zebCore::cEnumeration<cUserOptionType>
{
public:
    ZEB_DECLARE_CLASS(cUserOptionType)
    static tConstant YES;
    static tConstant NO;
    static tConstant CANCEL;
    static tConstant OK;
    static tConstant RETRY;
    static tConstant HAVE_DISK;
    static tConstant IGNORE;

    int getValue() const { return mValue; }
    // The constant with that value, or null.
    static const cUserOptionType* getForValue(const int& value);
    // True for "yes", "ok" and "retry"; false for the others and for null.
    static bool isAffirmative(const cUserOptionType* option);

private:
    cUserOptionType(const zebCore::cStringBase& name, const int& value)
        : cEnumeration(name)
        , mValue(value)
    {
    }

    int mValue;
};

// The first constant of E with the value, in the order of creation (the values of the option
// enumerations do not follow it); null when none has it.
template <class E>
const E* constantOfValue(int value)
{
    const zebCore::cRawArray<const E*>* values = E::getValues();
    for (int i = 0; i < values->getCount(); ++i)
        if (const E* constant = values->get(i); constant != nullptr && constant->getValue() == value)
            return constant;
    return nullptr;
}

} // namespace zebUI
