#include "Networking/IPC/cInterProcessCommunicationData.h"

namespace zebIO {

cInterProcessCommunicationData::cInterProcessCommunicationData()
    : mExpectsReply(new zebCore::cBoolean(false))
{
}

cInterProcessCommunicationData::~cInterProcessCommunicationData() = default;

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cInterProcessCommunicationData, ZEB_FACTORY(zebIO::cInterProcessCommunicationData),
                 zebCore::cObject)
