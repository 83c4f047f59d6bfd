#pragma once

#include <cstdint>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cStringBase.h"

namespace zebCore {

class cString;

// The operating-system queries and actions of the framework.
class cSystem : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cSystem)

    // The release counted from 1 for 10.0: minor + 1 below 10.10, 11 from then on.
    static int getOperatingSystemVersion();
    // "major.minor.patch".
    static cString getOperatingSystemVersionString();
    // 0: there is no such engine to ask here.
    static float getWebKitVersion();
    static bool isBigEndian();
    static cStringBase getLineSeparator();

    // Thread identities as the platform gives them.
    static std::uint64_t getCurrentThread();
    static std::uint64_t getMainThread();
    static bool isMainThread();

    static cStringBase getUserName();

    // Opens the file with its default application; false when that cannot be done.
    static bool openFile(const cStringBase& path);
    // Opens an absolute link; false for a text that is not one and when it cannot be done.
    static bool openURL(const cStringBase& url);

    // -1 the alert sound, 0 and 1 the two named sounds; any other kind does nothing.
    static void playSystemSound(const int& kind);
    // Both 0 when there is no main screen.
    static void getScreenSize(int& width, int& height);
    // A new UUID as 36 upper-case characters; "" when none can be made.
    static cStringBase createUUIDString();
    static void sleepMilliseconds(const int& milliseconds);
};

} // namespace zebCore
