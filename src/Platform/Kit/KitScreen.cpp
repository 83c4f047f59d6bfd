#include "Platform/Kit/KitScreen.h"

#include <cstdio>
#include <cstdlib>

#include "Platform/Thread.h"

namespace zebPlatform {

KitScreen& KitScreen::main()
{
    kitAssertMainThread("KitScreen::main");
    static KitScreen screen;
    return screen;
}

void kitAssertMainThread(const char* where)
{
    if (!isMainThread()) {
        std::fprintf(stderr, "kit object used off the main thread: %s\n", where);
        std::abort();
    }
}

} // namespace zebPlatform
