/*
 * Builds the events that tell listeners about the program as a whole, and defines the constants
 * that name their kinds. An event takes either a ready list of arguments or a single text, which
 * it wraps in a list, so that readers find the same list form either way.
 */
#include "UI/Application/cApplicationEvent.h"

#include "Core/Collections/cArrayList.h"

namespace zebUI {

// The event points to the caller's own list, not a copy: a later change to that list shows in the
// event.
cApplicationEvent::cApplicationEvent(zebCore::cEventProducer* source, const cApplicationEventType* type,
                                     zebCore::cList<zebCore::cString*>* arguments)
    : zebCore::cEvent(source)
    , mType(type)
    , mArguments(arguments)
{
}

// The text is copied, so the caller's string may go once the constructor returns. The list then
// holds exactly one entry, even for an empty text.
cApplicationEvent::cApplicationEvent(zebCore::cEventProducer* source, const cApplicationEventType* type,
                                     const zebCore::cString& argument)
    : zebCore::cEvent(source)
    , mType(type)
{
    auto* arguments = new zebCore::cArrayList<zebCore::cString*>();
    arguments->add(new zebCore::cString(argument));
    mArguments = arguments;
}

cApplicationEvent::~cApplicationEvent() = default;

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cApplicationEventType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cApplicationEventType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cApplicationEventType, APPLICATION_INITIALIZED, "application initialized")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cApplicationEventType, INSTANCE_OPENED, "instance opened")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cApplicationEventType, REGISTERED_FILE_OPENED, "registered file opened")
ZEB_DEFINE_CLASS(zebUI::cApplicationEvent, ZEB_NO_FACTORY, zebCore::cEvent)
