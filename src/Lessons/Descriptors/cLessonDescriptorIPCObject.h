#pragma once

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Networking/IPC/cInterProcessCommunicationObject.h"

namespace zebLessons {

// Mirrors a lesson descriptor between the two programs. It listens to nothing: setting a
// descriptor sends it. The payload (no data type) is a run of records, each a signed 32-bit
// length (the UTF-8 text's bytes + 1), the text and a 0 byte, in pairs of a key and a value:
// "name", "description" (when not empty), "url", "target" (when not empty), "identifier",
// "version". A received payload sets the fields it names into the held descriptor; fields it
// leaves out or sends empty keep their values.
class cLessonDescriptorIPCObject : public zebIO::cInterProcessCommunicationObject
{
public:
    ZEB_DECLARE_CLASS(cLessonDescriptorIPCObject)

    cLessonDescriptorIPCObject();
    explicit cLessonDescriptorIPCObject(cLessonDescriptor* descriptor);
    ~cLessonDescriptorIPCObject() override;

    cLessonDescriptor* getLessonDescriptor() const { return mDescriptor.get(); }
    // Holds the descriptor, then sends it (also when it was held already).
    void setLessonDescriptor(cLessonDescriptor* descriptor);
    // Sends the descriptor whole: nothing without one, and nothing for one that lacks its
    // name, url, identifier or version.
    void send();

    // 1; -1 without a descriptor. The records come from the other program: a length that is
    // not positive or reaches past the payload reads as an empty text, which is skipped.
    int receive(zebIO::cInterProcessCommunicationData* message) override;

    // Appends a record at the offset (the buffer grows to hold it); answers the bytes written
    // (0 for a null buffer or a negative offset).
    static int writeString(zebCore::cBuffer<unsigned char>* buffer, const int& offset, const zebCore::cString& text);
    // The record at the offset, moving the offset past it; "" (the offset left) when fewer
    // than five bytes remain, "" (the offset past the length) for a bad length.
    static zebCore::cString readString(const zebCore::cBuffer<unsigned char>* buffer, int& offset);

    // Applies a received payload to the descriptor.
    static void readDescriptor(const zebCore::cBuffer<unsigned char>* payload, cLessonDescriptor* descriptor);

private:
    zebTypes::tPointer<cLessonDescriptor> mDescriptor;
};

} // namespace zebLessons
