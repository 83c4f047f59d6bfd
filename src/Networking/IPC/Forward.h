#pragma once

// Forward declarations of the classes in Networking/IPC.

namespace zebIO {
class cInterProcessCommunicationData;
class cInterProcessCommunicationHandler;
class cInterProcessCommunicationObject;
} // namespace zebIO
