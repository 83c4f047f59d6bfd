#pragma once

#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Threads/cLockGuard.h"
#include "Core/Threads/cMutex.h"

namespace zebXML {

// A process-wide list of handlers kept in registration order for the run, one per class.
// Its own lock makes registering from one thread while another looks up safe; handlers are
// asked outside it, on a snapshot.
template <class H>
class tHandlerRegistry
{
public:
    // True for a kept handler and for a class already registered (the first one stays).
    bool add(H* handler)
    {
        if (handler == nullptr)
            return false;
        zebCore::cLockGuard guard(mMutex);
        for (const auto& registered : mHandlers)
            if (registered->getClass() == handler->getClass())
                return true;
        mHandlers.emplace_back(handler);
        return true;
    }

    std::vector<zebTypes::tPointer<H>> snapshot()
    {
        zebCore::cLockGuard guard(mMutex);
        return mHandlers;
    }

    // A fresh instance of the handler's class, or null when the class makes none of that kind.
    static H* freshInstance(const H* handler) { return dynamic_cast<H*>(handler->getClass()->createInstance()); }

    // A fresh instance of the first handler whose name equals the name exactly; null for none.
    H* findByName(const zebCore::cString& name)
    {
        if (name.isEmpty())
            return nullptr;
        for (const auto& handler : snapshot())
            if (handler->getName() != nullptr && handler->getName()->equals(name))
                return freshInstance(handler.get());
        return nullptr;
    }

private:
    zebCore::cMutex mMutex;
    std::vector<zebTypes::tPointer<H>> mHandlers;
};

} // namespace zebXML
