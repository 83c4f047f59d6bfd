#include "Networking/IPC/cNumberIPCObject.h"

// The instance both programs use, made once in the library.
ZEB_REGISTER_TEMPLATE_CLASS(zebIO::cNumberIPCObject<int>)
