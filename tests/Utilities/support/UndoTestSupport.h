#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Undo/cUndoable.h"
#include "Utilities/Undo/cUndoableEvent.h"
#include "Utilities/Undo/cUndoableEventProducer.h"

namespace undoTest {

inline std::string text(const zebCore::cStringBase* s)
{
    return s != nullptr ? s->toStdString() : std::string("<null>");
}

// The text of a new string answered by a presentation-name query (and lets it go).
inline std::string nameText(zebCore::cString* answer)
{
    zebTypes::tPointer<zebCore::cString> held(answer);
    return text(answer);
}

// An undoable that writes "undo <name>" / "redo <name>" into a log, optionally runs an action
// while it works (to record a change in the middle of an undo), then runs the base operation.
class cLogUndoable : public zebUtilities::cUndoable
{
public:
    cLogUndoable(zebUtilities::cUndoableEventProducer* producer, std::string name, int size,
                 std::vector<std::string>* log)
        : cUndoable(producer)
        , mName(std::move(name))
        , mSize(size)
        , mLog(log)
    {
    }

    bool isSignificant() const override { return true; }
    bool isScalarChange() const override { return true; }
    zebCore::cString* getRedoPresentationName() const override { return named("Redo "); }
    zebCore::cString* getUndoPresentationName() const override { return named("Undo "); }
    void redo() override
    {
        if (mLog != nullptr)
            mLog->push_back("redo " + mName);
        if (mWhileWorking)
            mWhileWorking();
        cUndoable::redo();
    }
    void undo() override
    {
        if (mLog != nullptr)
            mLog->push_back("undo " + mName);
        if (mWhileWorking)
            mWhileWorking();
        cUndoable::undo();
    }
    int getSize() const override { return mSize; }

    std::function<void()> mWhileWorking;

private:
    zebCore::cString* named(const std::string& prefix) const { return new zebCore::cString((prefix + mName).c_str()); }

    std::string mName;
    int mSize;
    std::vector<std::string>* mLog;
};

// Keeps every undoable event it hears (and the undoables alive).
class cEventLog : public zebUtilities::cUndoableEventListener
{
public:
    void undoableEventHappened(const zebUtilities::cUndoableEvent* event) override
    {
        events.push_back(event);
        undoables.emplace_back(event->getUndoable());
    }

    std::vector<const zebUtilities::cUndoableEvent*> events;
    std::vector<zebTypes::tPointer<zebUtilities::cUndoable>> undoables;
};

} // namespace undoTest
