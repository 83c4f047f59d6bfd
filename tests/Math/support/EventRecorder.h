/*
 * Keeps a log of the change events a producer sends, so that a test can compare their order and
 * values afterwards. listenTo registers the one recorder for three kinds of listener, every
 * callback passes through record, and kinds, summaries and count read the log in the order of
 * arrival. The veto and modify members decide what the recorder answers, so a test sets them
 * before it triggers the change.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"

namespace zebMathTest {

// One event as a listener saw it; the value texts are taken at the moment of the call.
struct sRecord
{
    std::string kind;
    // These pointers are only borrowed and may outlive what they point to: compare them for
    // identity, and take the values from the texts.
    const zebCore::cEventProducer* source;
    const zebCore::cProperty* property;
    const zebCore::cObject* oldValue;
    const zebCore::cObject* newValue;
    std::string oldText;
    std::string newText;

    std::string summary() const { return kind + " " + oldText + " -> " + newText; }
};

// A null value becomes the word null, so a summary can show a change from or to nothing.
inline std::string textOf(const zebCore::cObject* value)
{
    return value != nullptr ? value->toString().toStdString() : "null";
}

// Records modifiable, vetoable and property changes; can veto or adjust the proposal.
class cRecorder : public zebCore::cPropertyChangeListener,
                  public zebCore::cVetoableChangeListener,
                  public zebCore::cModifiableChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override { record("property", event); }
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override
    {
        // Recorded before the answer is given, so a vetoed change is in the log too.
        record("vetoable", event);
        return veto;
    }
    bool modifiableChange(zebCore::cModifiableChangeEvent* event) override
    {
        record("modifiable", event);
        // The record is made first and shows the proposal as it came, not as modify leaves it. An
        // unset modify is skipped, since calling an empty std::function throws.
        return modify ? modify(event) : false;
    }

    void listenTo(zebCore::cEventProducer* producer)
    {
        producer->addModifiableChangeListener(this);
        producer->addVetoableChangeListener(this);
        producer->addPropertyChangeListener(this);
    }
    void stopListening(zebCore::cEventProducer* producer)
    {
        producer->removeModifiableChangeListener(this);
        producer->removeVetoableChangeListener(this);
        producer->removePropertyChangeListener(this);
    }

    std::vector<std::string> kinds() const
    {
        std::vector<std::string> result;
        for (const sRecord& r : log)
            result.push_back(r.kind);
        return result;
    }
    std::vector<std::string> summaries() const
    {
        std::vector<std::string> result;
        for (const sRecord& r : log)
            result.push_back(r.summary());
        return result;
    }
    int count(const std::string& kind) const
    {
        int n = 0;
        for (const sRecord& r : log)
            n += r.kind == kind ? 1 : 0;
        return n;
    }

    std::vector<sRecord> log;
    bool veto = false;
    // Adjusts the proposal; answers whether it changed it.
    std::function<bool(zebCore::cModifiableChangeEvent*)> modify;

private:
    void record(const char* kind, zebCore::cPropertyChangeEvent* event)
    {
        log.push_back({kind, event->getSource(), event->getProperty(), event->getOldValue(), event->getNewValue(),
                       textOf(event->getOldValue()), textOf(event->getNewValue())});
    }
};

} // namespace zebMathTest
