#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Collections/cSet.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// Last in, first out, over an array list (which retains what the stack holds).
template <class T>
class cStack : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cStack)

    cStack()
        : mList(new cArrayList<T>(0))
    {
    }
    cStack(const cStack&) = delete;
    cStack& operator=(const cStack&) = delete;

    // Null entries are allowed.
    bool push(T element) { return mList->add(element); }

    // Removes the last element and answers it (usable until the thread's pool drains); null
    // when the stack is empty.
    T pop()
    {
        const int count = mList->size();
        if (count == 0)
            return T();
        const T element = setDetail::keepForCaller(mList->get(count - 1));
        mList->removeAt(count - 1);
        return element;
    }

    // The last element, null when the stack is empty.
    T top() const { return mList->getFromEnd(0); }

private:
    zebTypes::tPointer<cArrayList<T>> mList;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cStack<T>), ZEB_FACTORY(zebCore::cStack<T>), zebCore::cObject)
