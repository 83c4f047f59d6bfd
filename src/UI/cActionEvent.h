#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Text/cString.h"

// Header only: the utilities (the undo manager) listen to actions, and the UI library
// itself will stand on the utilities, so neither library may need the other's code.
namespace zebUI {

// A named action was triggered (a menu item, a toolbar item, a button): the event carries
// the action command, such as "Undo" or "Redo".
class cActionEvent : public zebCore::cEvent
{
public:
    static inline const zebCore::cClass* ZEB_CLASS =
        zebCore::cClass::registerClass<cActionEvent, zebCore::cEvent>(ZEB_NO_FACTORY);
    const zebCore::cClass* getClass() const override { return zebCore::cClass::classOf<cActionEvent>(ZEB_CLASS); }

    cActionEvent(zebCore::cEventProducer* source, const zebCore::cString& actionCommand)
        : zebCore::cEvent(source)
        , mActionCommand(actionCommand)
    {
    }

    const zebCore::cString* getActionCommand() const { return &mActionCommand; }

private:
    zebCore::cString mActionCommand;
};

// Told when a named action is triggered.
class cActionEventListener : public virtual zebCore::cEventListener
{
public:
    static inline const zebCore::cClass* ZEB_CLASS =
        zebCore::cClass::registerClass<cActionEventListener, zebCore::cEventListener>(ZEB_NO_FACTORY);
    const zebCore::cClass* getClass() const override
    {
        return zebCore::cClass::classOf<cActionEventListener>(ZEB_CLASS);
    }

    virtual void actionPerformed(const cActionEvent* event) = 0;
};

} // namespace zebUI
