#pragma once

// Shared helpers of the set, map, stack, tree and selection-list tests.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Core/Collections/cCollectionEventType.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cObject.h"
#include "Core/Collections/cSet.h"

namespace containerTest {

using namespace zebCore;

inline std::vector<int>& destroyedTags()
{
    static std::vector<int> log;
    return log;
}

inline bool wasDestroyed(int tag)
{
    for (int t : destroyedTags())
        if (t == tag)
            return true;
    return false;
}

// Each test starts from a recycled pool with no destruction logged, and recycles the pool
// when it ends.
class cPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = cMemoryManager::getInstance();
        manager->recyclePool();
        destroyedTags().clear();
    }
    void TearDown() override { manager->recyclePool(); }

    cMemoryManager* manager = nullptr;
};

// One log of everything a test saw happen, in order.
inline std::vector<std::string>& journal()
{
    static std::vector<std::string> log;
    return log;
}

// A pool test whose journal is empty when it starts and when it ends.
class cJournalTest : public cPoolTest
{
protected:
    void SetUp() override
    {
        cPoolTest::SetUp();
        journal().clear();
    }
    void TearDown() override
    {
        cPoolTest::TearDown();
        journal().clear();
    }
};

// A key with a chosen hash code, equal to every key of the same id; logs its destruction.
class cKey : public virtual cObject
{
public:
    cKey(int hash, int id, int tag = 0)
        : mHash(hash)
        , mId(id)
        , mTag(tag)
    {
    }
    ~cKey() override { destroyedTags().push_back(mTag); }

    using cObject::equals;
    int hashCode() const override { return mHash; }
    bool equals(const cObjectBase* other) const override
    {
        const auto* key = dynamic_cast<const cKey*>(other);
        return key != nullptr && key->mId == mId;
    }

    int mHash;
    int mId;
    int mTag;
};

// An object with identity equality; logs its destruction.
class cItem : public virtual cObject
{
public:
    explicit cItem(int tag = 0)
        : mTag(tag)
    {
    }
    ~cItem() override { destroyedTags().push_back(mTag); }
    int mTag;
};

inline std::string typeName(const cCollectionEventType* type)
{
    if (type == cCollectionEventType::ADD)
        return "ADD";
    if (type == cCollectionEventType::REMOVE)
        return "REMOVE";
    if (type == cCollectionEventType::CHANGE)
        return "CHANGE";
    return "?";
}

// One set event as seen by a listener.
template <class T>
struct sSetEvent
{
    char phase; // '<' changing, '>' changed
    std::string type;
    T element;
    std::vector<T> elements; // of a bulk event
    bool bulk;
    int sizeSeen; // the set's size number when the listener was called

    bool operator==(const sSetEvent& o) const
    {
        return phase == o.phase && type == o.type && element == o.element && elements == o.elements &&
               bulk == o.bulk && sizeSeen == o.sizeSeen;
    }
};

template <class T>
std::ostream& operator<<(std::ostream& out, const sSetEvent<T>& e)
{
    out << e.phase << e.type << (e.bulk ? " bulk" : "") << " size " << e.sizeSeen << " [";
    for (const T& element : e.elements)
        out << element << " ";
    return out << "] " << e.element;
}

template <class T>
class cSetRecorder : public cSetEventListener<T>
{
public:
    void setChanging(cSetEvent<T>* event) override { record('<', event); }
    void setChanged(cSetEvent<T>* event) override { record('>', event); }

    std::vector<sSetEvent<T>> events;
    // The bulk collections of the last events, kept to look at after the fact.
    std::vector<const cCollection<T>*> bulkCollections;

private:
    void record(char phase, cSetEvent<T>* event)
    {
        sSetEvent<T> e{phase, typeName(event->getType()), event->getElement(), {}, false, -1};
        auto* set = dynamic_cast<cCollection<T>*>(event->getSource());
        e.sizeSeen = set != nullptr ? set->getSize()->get() : -1;
        if (const cCollection<T>* elements = event->getElements()) {
            e.bulk = true;
            for (cIterator<T> it = elements->begin(); it != elements->end(); it.next())
                e.elements.push_back(it.current());
            bulkCollections.push_back(elements);
        }
        events.push_back(e);
    }
};

// The members of a collection in walk order.
template <class T>
std::vector<T> walk(const cCollection<T>* collection)
{
    std::vector<T> members;
    for (cIterator<T> it = collection->begin(); it != collection->end(); it.next())
        members.push_back(it.current());
    return members;
}

} // namespace containerTest
