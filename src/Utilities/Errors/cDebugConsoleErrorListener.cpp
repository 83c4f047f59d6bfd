#include "Utilities/Errors/cDebugConsoleErrorListener.h"

#include "Core/Application/cError.h"
#include "Platform/System.h"

namespace zebUtilities {

cDebugConsoleErrorListener::cDebugConsoleErrorListener()
    : mEnabled(false)
{
}

cDebugConsoleErrorListener::cDebugConsoleErrorListener(const bool& enabled)
    : mEnabled(enabled)
{
}

cDebugConsoleErrorListener::~cDebugConsoleErrorListener() = default;

bool cDebugConsoleErrorListener::errorOccurred(zebCore::cError* error)
{
    if (!mEnabled || error == nullptr)
        return false;
    // The message is written as it stands, never read as a format.
    zebPlatform::writeConsoleLine(error->toString().toStdString());
    return true;
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cDebugConsoleErrorListener, ZEB_FACTORY(zebUtilities::cDebugConsoleErrorListener),
                 zebCore::cErrorListener)
