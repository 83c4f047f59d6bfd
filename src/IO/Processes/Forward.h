#pragma once

// Forward declarations of the classes in IO/Processes.

namespace zebIO {
class TaskOutputReader;
class cMacProcess;
class cNativeProcessStarter;
class cProcessHandle;
class cProcessInfo;
class cProcessStarter;
} // namespace zebIO
