#pragma once

#include "Core/Application/cApplication.h"

namespace zebUI {

// The application of a program with a user interface. Its exit answers the status it
// holds; a quit request ends the event loop.
class cApplication : public zebCore::cApplication
{
public:
    ZEB_DECLARE_CLASS(cApplication)

    const zebCore::cExitStatus* exit() override { return mExitStatus; }
    void setExitStatus(const zebCore::cExitStatus* status) { mExitStatus = status; }
    const zebCore::cExitStatus* getExitStatus() const { return mExitStatus; }

    // Ends the event loop once the calls queued before this request have run.
    virtual void requestQuit();

private:
    const zebCore::cExitStatus* mExitStatus = zebCore::cExitStatus::ZEB_EXIT_SUCCESS;
};

} // namespace zebUI
