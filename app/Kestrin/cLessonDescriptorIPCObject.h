#pragma once

#include "Core/Objects/tPointer.h"
#include "Kestrin/cLessonDescriptor.h"
#include "Networking/IPC/cInterProcessCommunicationObject.h"

namespace Kestrin {

// Carries one installer descriptor to the application as one message: pairs of texts (key,
// value), each a signed 32-bit count in host byte order (UTF-8 bytes + 1), the bytes and a 0
// byte: "name", "description" (only when not empty), "url", "identifier", "version". A missing
// text is sent empty.
class cLessonDescriptorIPCObject : public zebIO::cInterProcessCommunicationObject
{
public:
    ZEB_DECLARE_CLASS(cLessonDescriptorIPCObject)

    cLessonDescriptorIPCObject();
    explicit cLessonDescriptorIPCObject(cLessonDescriptor* descriptor);
    ~cLessonDescriptorIPCObject() override;

    cLessonDescriptor* getDescriptor() const { return mDescriptor.get(); }
    // Holds the descriptor and sends it.
    void setDescriptor(cLessonDescriptor* descriptor);
    void sendDescriptor();
    // -1 without a descriptor; else applies the pairs with a key and a value and answers 1.
    int receiveMessage(zebIO::cInterProcessCommunicationData* message);
    int receive(zebIO::cInterProcessCommunicationData* message) override { return receiveMessage(message); }

    // The payload for a descriptor (the pairs above).
    static zebCore::cBuffer<unsigned char>* writePayload(const cLessonDescriptor& descriptor);
    // Applies a payload to a descriptor; reading stops at a count that does not fit.
    static void readPayload(const unsigned char* bytes, std::size_t size, cLessonDescriptor& descriptor);

private:
    zebTypes::tPointer<cLessonDescriptor> mDescriptor;
};

} // namespace Kestrin
