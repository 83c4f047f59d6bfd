#pragma once

#include "Core/Objects/cClass.h"
#include "Utilities/Undo/cUndoManager.h"

namespace Pelorin {

// The application's undo manager: the framework's, named with the texts 118 and 119 while
// nothing can be undone or redone, and recording nothing until start-up has ended (its first
// resumeRecording). Which objects it watches, and how a change of dataset is grouped, come
// with its own work.
class cUndoManager : public zebUtilities::cUndoManager
{
public:
    ZEB_DECLARE_CLASS(cUndoManager)

    cUndoManager();
    ~cUndoManager() override;

private:
    void registerCommands(const bool& add);
};

} // namespace Pelorin
