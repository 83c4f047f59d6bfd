#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cListEvent.h"
#include "Core/Objects/cObject.h"

namespace zebCore {

// Told before (listChanging) and after (listChanged) every change of a list it listens to.
// Neither call can refuse the change.
template <class T>
class cListEventListener : public virtual cEventListener
{
public:
    ZEB_DECLARE_CLASS(cListEventListener)

    virtual void listChanging(cListEvent<T>* event) = 0;
    virtual void listChanged(cListEvent<T>* event) = 0;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cListEventListener<T>), ZEB_NO_FACTORY,
                          zebCore::cEventListener)
