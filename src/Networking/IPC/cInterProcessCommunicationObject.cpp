#include "Networking/IPC/cInterProcessCommunicationObject.h"

namespace zebIO {

cInterProcessCommunicationObject::~cInterProcessCommunicationObject() = default;

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cInterProcessCommunicationObject, ZEB_NO_FACTORY, zebCore::cObject)
