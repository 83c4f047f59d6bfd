/*
 * Answers the framework's questions about the system and carries out a few desktop actions, mostly
 * by handing the call on to zebPlatform. Text crosses that border as std::string and is converted
 * to or from the framework's string classes here. The functions are static and keep no state of
 * their own, so none of them relies on another having run first.
 */
#include "Core/Application/cSystem.h"

#include <cstdio>
#include <string>

#include "Core/Text/cString.h"
#include "Platform/System.h"
#include "Platform/Thread.h"
#include "Platform/Workspace.h"

namespace zebCore {

int cSystem::getOperatingSystemVersion()
{
    const int minor = zebPlatform::getOperatingSystemVersion().minor;
    // Minor 9 gives 10, while 10 and 15 both give 11; the major number plays no part.
    return minor < 10 ? minor + 1 : 11;
}

cString cSystem::getOperatingSystemVersionString()
{
    const zebPlatform::OperatingSystemVersion v = zebPlatform::getOperatingSystemVersion();
    char text[48];
    // Three 32-bit numbers of at most 11 characters, two dots and the terminator need 36 bytes, so
    // nothing is cut off.
    std::snprintf(text, sizeof(text), "%i.%i.%i", v.major, v.minor, v.patch);
    return cString(text);
}

float cSystem::getWebKitVersion()
{
    return 0.0f;
}

bool cSystem::isBigEndian()
{
    return zebPlatform::isBigEndian();
}

cStringBase cSystem::getLineSeparator()
{
    return cStringBase("\n");
}

std::uint64_t cSystem::getCurrentThread()
{
    return zebPlatform::currentThreadKey();
}

std::uint64_t cSystem::getMainThread()
{
    return zebPlatform::mainThreadKey();
}

bool cSystem::isMainThread()
{
    return zebPlatform::isMainThread();
}

cStringBase cSystem::getUserName()
{
    return cStringBase(zebPlatform::getUserName());
}

bool cSystem::openFile(const cStringBase& path)
{
    return zebPlatform::Workspace::getShared().openFile(path.toStdString());
}

bool cSystem::openURL(const cStringBase& url)
{
    const std::string text = url.toStdString();
    // A text that fails this test never reaches the shared workspace.
    if (!zebPlatform::Workspace::isOpenableURL(text))
        return false;
    return zebPlatform::Workspace::getShared().openURL(text);
}

void cSystem::playSystemSound(const int& kind)
{
    switch (kind) {
    case -1:
        zebPlatform::getSystemSoundPlayer().playAlert();
        break;
    case 0:
        zebPlatform::getSystemSoundPlayer().playNamedSound("Sosumi");
        break;
    case 1:
        zebPlatform::getSystemSoundPlayer().playNamedSound("Tink");
        break;
    default:
        break;
    }
}

void cSystem::getScreenSize(int& width, int& height)
{
    zebPlatform::getMainScreenSize(width, height);
}

cStringBase cSystem::createUUIDString()
{
    const std::string id = zebPlatform::createUUIDString();
    // A result of 1 to 99 characters is passed on; a UUID has 36.
    if (id.empty() || id.size() > 99)
        return cStringBase();
    return cStringBase(id);
}

void cSystem::sleepMilliseconds(const int& milliseconds)
{
    zebPlatform::sleepMilliseconds(milliseconds);
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cSystem, ZEB_NO_FACTORY, zebCore::cObject)
