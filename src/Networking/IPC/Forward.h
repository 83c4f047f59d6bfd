#pragma once

// Forward declarations of the classes in Networking/IPC.

namespace zebIO {
class cBooleanIPCObject;
class cInterProcessCommunicationController;
class cInterProcessCommunicationData;
class cInterProcessCommunicationHandler;
class cInterProcessCommunicationObject;
class cMessageInterProcessCommunicationHandler;
template <class T> class cNumberIPCObject;
class cStringIPCObject;
class cVendedInterProcessCommunicationData;
} // namespace zebIO
