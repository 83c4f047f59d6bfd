#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Threads/cRunnable.h"

namespace zebUtilities {
class cPreferences;
}

namespace Pelorin {

class cState;

// Builds the application after the run method: names the preferences, refuses a start from
// the distribution disk image and runs the start-up steps on a thread of its own, ending with
// the main window. Those steps come with the start-up work still to be done; until then this
// is the narrow seam the run method calls: the preferences and the disk-image check pass, and
// start, having no main window to build, says so and ends the run.
class cInitializer : public zebCore::cErrorProducer, public zebCore::cRunnable
{
public:
    ZEB_DECLARE_CLASS(cInitializer)

    cInitializer();
    ~cInitializer() override;

    // True: there are no preferences to set up yet.
    bool setupPreferences();
    // False: the marker of the distribution disk image is not looked for yet.
    bool isRunningFromDiskImage();
    // Success, at once. With nothing to build, the event loop is asked to end as soon as it
    // runs, after a note on the console.
    const zebCore::cExitStatus* start();

    // The start-up steps; none yet.
    void run() override;

    // The states stored under the key: null when the entry is missing or no list of named
    // objects; else a new list of the entries' objects that are states, in stored order.
    static zebCore::cArrayList<cState*>* loadStates(zebUtilities::cPreferences* preferences, const zebCore::cString& key);
};

} // namespace Pelorin
