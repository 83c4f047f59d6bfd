#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zebCore {

// A typed event: a member of its owner that calls its subscribers directly with the new value.
// Two kinds of subscriber: member-function delegates (target and method; removable, called in
// connection order) and callables (kept until the event goes, called after every delegate in
// ascending id order). An event that never had a subscriber holds two null pointers and a byte,
// and firing it allocates nothing.
//
// A subscriber may connect or disconnect delegates of the event while it fires, its own
// included: a delegate disconnected before the walk reaches it is not called, the others are
// called once each in order, and a delegate that disconnects itself is destroyed only after its
// call has returned. Delegates connected during a firing are called by it too.
//
// Threads: no lock. Connecting, disconnecting and firing one event must not happen on two
// threads at once; subscribers run on the firing thread.
template <class... Args>
class EventBase
{
public:
    class EventDelegate
    {
    public:
        virtual ~EventDelegate() = default;
        virtual void invoke(Args... args) = 0;
        // Identifies the bound pair: the target and the type of the connection.
        virtual std::pair<const void*, const void*> getKey() const = 0;
    };

    template <class T>
    class EventConnection : public EventDelegate
    {
    public:
        using tMethod = void (T::*)(Args...);

        EventConnection(T* target, tMethod method)
            : mTarget(target)
            , mMethod(method)
        {
        }

        void invoke(Args... args) override { (mTarget->*mMethod)(std::forward<Args>(args)...); }
        std::pair<const void*, const void*> getKey() const override { return {mTarget, &typeTag}; }
        bool matches(const T* target, tMethod method) const { return mTarget == target && mMethod == method; }

    private:
        static constexpr char typeTag = 0;
        T* mTarget; // not retained: the subscriber disconnects before it goes
        tMethod mMethod;
    };

    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase()
    {
        if (mDelegates != nullptr) {
            for (EventDelegate* delegate : mDelegates->entries)
                delete delegate;
            for (EventDelegate* delegate : mDelegates->retired)
                delete delegate;
        }
    }

    // Appends a delegate for the pair (the same pair twice is called twice).
    template <class T>
    void connect(T* target, void (T::*method)(Args...))
    {
        if (mDelegates == nullptr)
            mDelegates = std::make_unique<cDelegates>();
        std::vector<EventDelegate*>& entries = mDelegates->entries;
        // Capacities run 1, 2, 4, 8, ...
        if (entries.size() == entries.capacity()) {
            if (entries.size() >= (std::size_t(1) << 61))
                throw std::length_error("EventBase: too many delegates");
            entries.reserve(std::max(entries.capacity() * 2, entries.size() + 1));
        }
        entries.push_back(new EventConnection<T>(target, method));
    }

    // Stores the callable under the next id (1 first; 255 wraps to 0) and answers the id. While
    // that id still names a callable, the older one stays and the new one is dropped.
    template <class F>
    std::uint8_t connect(F&& callable)
    {
        if (mCallables == nullptr)
            mCallables = std::make_unique<std::map<std::uint8_t, std::function<void(Args...)>>>();
        ++mIdCounter;
        mCallables->try_emplace(mIdCounter, std::function<void(Args...)>(std::forward<F>(callable)));
        return mIdCounter;
    }

    // Removes the first delegate of the pair; false when none is connected.
    template <class T>
    bool disconnect(T* target, void (T::*method)(Args...))
    {
        if (mDelegates == nullptr)
            return false;
        std::vector<EventDelegate*>& entries = mDelegates->entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            auto* connection = dynamic_cast<EventConnection<T>*>(entries[i]);
            if (connection == nullptr || !connection->matches(target, method))
                continue;
            if (mDelegates->firing > 0) {
                // The walk may be inside its call: destroy it once the firing has ended.
                mDelegates->retired.push_back(entries[i]);
                entries[i] = nullptr;
                mDelegates->holes = true;
            } else {
                delete entries[i];
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
        return false;
    }

    void fire(Args... args)
    {
        if (mDelegates != nullptr && !mDelegates->entries.empty()) {
            cDelegates& delegates = *mDelegates;
            ++delegates.firing;
            // By index to the current end: connections made meanwhile are reached too.
            for (std::size_t i = 0; i < delegates.entries.size(); ++i) {
                if (EventDelegate* delegate = delegates.entries[i])
                    delegate->invoke(args...);
            }
            if (--delegates.firing == 0)
                delegates.settle();
        }
        if (mCallables != nullptr) {
            for (auto& entry : *mCallables)
                entry.second(args...);
        }
    }

    // The number of delegates connected now (for tests and diagnostics).
    std::size_t getDelegateCount() const
    {
        if (mDelegates == nullptr)
            return 0;
        std::size_t count = 0;
        for (EventDelegate* delegate : mDelegates->entries)
            count += delegate != nullptr ? 1 : 0;
        return count;
    }
    std::size_t getCallableCount() const { return mCallables != nullptr ? mCallables->size() : 0; }
    bool hasStorage() const { return mDelegates != nullptr || mCallables != nullptr; }

private:
    struct cDelegates
    {
        std::vector<EventDelegate*> entries;
        std::vector<EventDelegate*> retired; // disconnected during a firing
        int firing = 0;
        bool holes = false;

        void settle()
        {
            if (holes) {
                std::erase(entries, nullptr);
                holes = false;
            }
            for (EventDelegate* delegate : retired)
                delete delegate;
            retired.clear();
        }
    };

    std::unique_ptr<cDelegates> mDelegates;
    std::unique_ptr<std::map<std::uint8_t, std::function<void(Args...)>>> mCallables;
    std::uint8_t mIdCounter = 0;
};

} // namespace zebCore
