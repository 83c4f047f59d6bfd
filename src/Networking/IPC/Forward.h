#pragma once

// Forward declarations of the classes in Networking/IPC.

namespace zebIO {
class cInterProcessCommunicationController;
class cInterProcessCommunicationData;
class cInterProcessCommunicationHandler;
class cInterProcessCommunicationObject;
class cMessageInterProcessCommunicationHandler;
} // namespace zebIO
