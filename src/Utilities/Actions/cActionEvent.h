#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Text/cString.h"

// A library of its own under the UI area (zebUIActions): the utilities' undo manager listens
// to actions, and the UI library stands on the utilities, so both stand on this one.
namespace zebUI {

// A named action was triggered (a menu item, a toolbar item, a button): the event carries
// the action command, such as "Undo" or "Redo".
class cActionEvent : public zebCore::cEvent
{
public:
    ZEB_DECLARE_CLASS(cActionEvent)

    cActionEvent(zebCore::cEventProducer* source, const zebCore::cString& actionCommand);

    const zebCore::cString* getActionCommand() const { return &mActionCommand; }

private:
    zebCore::cString mActionCommand;
};

// Told when a named action is triggered.
class cActionEventListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cActionEventListener)

    virtual void actionPerformed(const cActionEvent* event) = 0;
};

} // namespace zebUI
