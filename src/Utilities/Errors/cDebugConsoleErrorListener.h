#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Application/cErrorListener.h"

namespace zebUtilities {

// Writes every error it is told of to the console, one line holding the error's message,
// when enabled (the "console" option); writes nothing otherwise.
class cDebugConsoleErrorListener : public zebCore::cErrorListener
{
public:
    ZEB_DECLARE_CLASS(cDebugConsoleErrorListener)

    // Made by the class factory: quiet, since nobody asked for console output.
    cDebugConsoleErrorListener();
    explicit cDebugConsoleErrorListener(const bool& enabled);
    ~cDebugConsoleErrorListener() override;

    bool isEnabled() const { return mEnabled; }

    bool errorOccurred(zebCore::cError* error) override;

private:
    bool mEnabled;
};

} // namespace zebUtilities
