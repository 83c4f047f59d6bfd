#pragma once

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cDataType.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"

namespace zebIO {

// One message between the two programs: the name of the mirrored object it is for, the type
// of its payload (none by default), whether the sender waits for the receiver's integer
// answer (false by default) and the payload bytes. Received payloads come from another
// process: whoever reads one checks every length against the buffer first.
class cInterProcessCommunicationData : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cInterProcessCommunicationData)

    cInterProcessCommunicationData();
    ~cInterProcessCommunicationData() override;

    zebCore::cString* getName() const { return mName.get(); }
    void setName(zebCore::cString* name) { mName = name; }
    const zebCore::cDataType* getDataType() const { return mDataType.get(); }
    void setDataType(const zebCore::cDataType* type) { mDataType = type; }
    zebCore::cBoolean* getExpectsReply() const { return mExpectsReply.get(); }
    void setExpectsReply(zebCore::cBoolean* expectsReply) { mExpectsReply = expectsReply; }
    zebCore::cBuffer<unsigned char>* getData() const { return mData.get(); }
    void setData(zebCore::cBuffer<unsigned char>* data) { mData = data; }

private:
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<const zebCore::cDataType> mDataType;
    zebTypes::tPointer<zebCore::cBoolean> mExpectsReply;
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mData;
};

} // namespace zebIO
