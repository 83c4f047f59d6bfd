#pragma once

#include "Core/Threads/cThreadedBoolean.h"

namespace zebUI {

// The user interface's name for the threaded boolean, which lives in Core beside the hand-off
// to the main thread so that libraries below the user interface can use it.
using cThreadedBoolean = zebCore::cThreadedBoolean;

} // namespace zebUI
