#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Text/cString.h"

// Kept in the utilities though named for the UI: the undo manager here listens to actions,
// and the UI library stands on the utilities.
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
