#pragma once

#include <cstddef>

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
//
// The block a message travels in, integers signed 32-bit in the host's byte order, no gaps
// (L: the name's UTF-8 bytes, N: the payload's): L + 1, the name, a 0 byte, the data type's
// identifier (-1 for none), the expects-reply byte (1 or 0), N, the payload. L + N + 14 bytes.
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
    // Null is ignored: the flag always exists.
    void setExpectsReply(zebCore::cBoolean* expectsReply)
    {
        if (expectsReply != nullptr)
            mExpectsReply = expectsReply;
    }
    zebCore::cBuffer<unsigned char>* getData() const { return mData.get(); }
    void setData(zebCore::cBuffer<unsigned char>* data) { mData = data; }

    // A new buffer holding the message's block (a missing name or payload counts as empty).
    zebCore::cBuffer<unsigned char>* serialize() const;
    // A new message read from a block; null for a null block and for one whose length fields
    // do not match its size (nothing is read beyond its end). A data type identifier that
    // names no type gives a message without one.
    static cInterProcessCommunicationData* deserialize(const zebCore::cBuffer<unsigned char>* block);
    static cInterProcessCommunicationData* deserialize(const unsigned char* bytes, std::size_t size);

    // The bytes before and after the name and the payload.
    static constexpr int FIXED_BYTES = 14;

private:
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<const zebCore::cDataType> mDataType;
    zebTypes::tPointer<zebCore::cBoolean> mExpectsReply;
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mData;
};

} // namespace zebIO
