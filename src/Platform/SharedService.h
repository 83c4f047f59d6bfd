#pragma once

#include <mutex>

namespace zebPlatform {

// The one instance of a platform service that the program uses: the system's own (made on
// first use), or one that a test installed in its place. Any thread.
template <class Service, class SystemService>
class SharedService
{
public:
    Service& get()
    {
        std::lock_guard<std::mutex> lock(mLock);
        return mInstalled != nullptr ? *mInstalled : system();
    }
    // Installs a service (not owned); null gives the system's back.
    void install(Service* service)
    {
        std::lock_guard<std::mutex> lock(mLock);
        mInstalled = service;
    }

private:
    static SystemService& system()
    {
        static SystemService service;
        return service;
    }

    std::mutex mLock;
    Service* mInstalled = nullptr;
};

} // namespace zebPlatform
