/*
 * Records property changes as listeners hear them, so that tests can check the order and the
 * values of the calls. A recorder listens in three roles and appends each call, tagged with its
 * kind, to a log that the test owns; its public members decide how it answers. The fixture
 * supplies such a log and access to the memory manager's pool.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cMemoryManager.h"

namespace changeRecord {

using namespace zebCore;

// One event as a listener saw it; value texts are taken at the moment of the call.
struct sRecord
{
    std::string kind;
    const cProperty* property;
    // The record does not retain these objects, so use the pointers for identity only once the
    // event is over; the texts remain valid.
    const cObject* oldValue;
    const cObject* newValue;
    std::string oldText;
    std::string newText;

    std::string summary() const { return kind + " " + oldText + "->" + newText; }
};

inline std::string textOf(const cObject* value)
{
    return value != nullptr ? value->toString().toStdString() : "null";
}

// Logs the modifiable, vetoable and property changes it hears; can veto or adjust.
class cRecorder : public cPropertyChangeListener, public cVetoableChangeListener, public cModifiableChangeListener
{
public:
    // The log is borrowed and must outlive the recorder's last call. Recorders that share one log
    // show the order between them.
    explicit cRecorder(std::vector<sRecord>* log)
        : mLog(log)
    {
    }

    void propertyChange(cPropertyChangeEvent* event) override { record("property", event); }
    bool vetoableChange(cPropertyChangeEvent* event) override
    {
        record("vetoable", event);
        return mVeto;
    }
    void vetoableChangeCancelled(cPropertyChangeEvent* event) override { record("cancelled", event); }
    bool modifiableChange(cModifiableChangeEvent* event) override
    {
        // Logged before mModify runs, so the entry shows the values as they arrived, not as
        // adjusted.
        record("modifiable", event);
        return mModify ? mModify(event) : false;
    }

    void listenTo(cEventProducer* producer)
    {
        producer->addModifiableChangeListener(this);
        producer->addVetoableChangeListener(this);
        producer->addPropertyChangeListener(this);
    }

    bool mVeto = false;
    std::function<bool(cModifiableChangeEvent*)> mModify;

private:
    void record(const char* kind, cPropertyChangeEvent* event)
    {
        mLog->push_back({kind, event->getProperty(), event->getOldValue(), event->getNewValue(),
                         textOf(event->getOldValue()), textOf(event->getNewValue())});
    }

    std::vector<sRecord>* mLog;
};

// Each test starts from a recycled pool, with an empty log.
class cChangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = cMemoryManager::getInstance();
        manager->recyclePool();
    }
    // Counts just the pool on top of the stack, not those beneath it.
    int pooled() const { return manager->getPoolObjectCountAt(manager->getPoolStackTop()); }

    cMemoryManager* manager = nullptr;
    std::vector<sRecord> log;
};

} // namespace changeRecord
