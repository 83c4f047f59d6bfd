#pragma once

#include "Core/Collections/cList.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"

namespace zebUI {

// What happened to the program as a whole: start-up ended, the system handed over a link
// (as further command-line arguments), or it asked to open a file of a type registered to
// the program.
class cApplicationEventType : public zebCore::cEnumeration<cApplicationEventType>
{
public:
    ZEB_DECLARE_CLASS(cApplicationEventType)

    static tConstant APPLICATION_INITIALIZED;
    static tConstant INSTANCE_OPENED;
    static tConstant REGISTERED_FILE_OPENED;

private:
    explicit cApplicationEventType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

// One application event; its source is the application. INSTANCE_OPENED carries "-url" and
// the link, REGISTERED_FILE_OPENED the file name, APPLICATION_INITIALIZED nothing.
class cApplicationEvent : public zebCore::cEvent
{
public:
    ZEB_DECLARE_CLASS(cApplicationEvent)

    // Arguments may be null.
    cApplicationEvent(zebCore::cEventProducer* source, const cApplicationEventType* type,
                      zebCore::cList<zebCore::cString*>* arguments);
    // One argument: a copy of the text.
    cApplicationEvent(zebCore::cEventProducer* source, const cApplicationEventType* type,
                      const zebCore::cString& argument);
    ~cApplicationEvent() override;

    const cApplicationEventType* getType() const { return mType.get(); }
    // Null when the event was made without arguments.
    zebCore::cList<zebCore::cString*>* getArguments() const { return mArguments.get(); }

private:
    zebTypes::tPointer<const cApplicationEventType> mType;
    zebTypes::tPointer<zebCore::cList<zebCore::cString*>> mArguments;
};

} // namespace zebUI
