#include "Networking/IPC/cInterProcessCommunicationHandler.h"

ZEB_DEFINE_CLASS(zebIO::cInterProcessCommunicationHandler, ZEB_NO_FACTORY, zebCore::cObject)
