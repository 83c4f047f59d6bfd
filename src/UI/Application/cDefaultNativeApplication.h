#pragma once

#include <memory>

#include "Core/Application/cNativeApplication.h"
#include "Core/Objects/cPoolScope.h"
#include "UI/Application/cNativeApplication.h"

namespace zebUI {

// The native application of both programs: the application's run, then the event loop,
// then the application's exit.
class cDefaultNativeApplication : public zebCore::cDefaultNativeApplication, public cNativeApplication
{
public:
    ZEB_DECLARE_CLASS(cDefaultNativeApplication)

    const zebCore::cExitStatus* run() override;
    const zebCore::cExitStatus* exit() override;

private:
    // The pool opened by run and closed by exit, around the event loop.
    std::unique_ptr<zebCore::cPoolScope> mEventLoopPool;
};

} // namespace zebUI
