#pragma once

#include <memory>

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Crypto/cEncryptionKey.h"
#include "IO/Files/cRandomAccessSource.h"
#include "IO/Producers/cInputStreamProducer.h"

namespace zebIO {

// A file named relative to a producer: "input stream producer", "data directory" (a folder
// relative to the producer; empty for none), "name" and "encryption key". The key goes to
// each open call, never onto the producer, which other inputs may share.
class cNamedInput : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cNamedInput)
    static const zebCore::cProperty* INPUT_STREAM_PRODUCER_PROPERTY;
    static const zebCore::cProperty* DATA_DIRECTORY_PROPERTY;
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* ENCRYPTION_KEY_PROPERTY;

    // Read at most this many bytes into memory for a source that cannot be read at any offset.
    static constexpr long long MAX_IN_MEMORY = 256LL * 1024 * 1024;

    cNamedInput();

    cInputStreamProducer* getInputStreamProducer() const { return mProducer.get(); }
    void setInputStreamProducer(cInputStreamProducer* producer);
    const zebCore::cString* getDataDirectory() const { return mDataDirectory.get(); }
    void setDataDirectory(const zebCore::cStringBase& folder);
    const zebCore::cString* getName() const { return mName.get(); }
    void setName(const zebCore::cStringBase& name);
    zebCrypto::cEncryptionKey* getEncryptionKey() const { return mKey.get(); }
    void setEncryptionKey(zebCrypto::cEncryptionKey* key);

    // A new stream on the named input (decrypting with the key when it is encrypted); null when
    // there is no producer or it lacks the name.
    cInputStream* openInputStream();
    // The same for another name in the same folder (a part file of the named input).
    cInputStream* openInputStream(const zebCore::cStringBase& name);
    // The named input's bytes for reading at any offset: a plain file, a stored archive entry,
    // or (for anything else of at most inMemoryLimit bytes, never more than MAX_IN_MEMORY) a
    // copy read once into memory. Null when it cannot be opened or is larger.
    std::shared_ptr<cRandomAccessSource> openRandomAccess();
    std::shared_ptr<cRandomAccessSource> openRandomAccess(const zebCore::cStringBase& name,
                                                          long long inMemoryLimit = MAX_IN_MEMORY);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    // The producer for the data directory (or the producer itself); new or retained.
    zebTypes::tPointer<cInputStreamProducer> folderProducer() const;

    zebTypes::tPointer<cInputStreamProducer> mProducer;
    zebTypes::tPointer<zebCore::cString> mDataDirectory;
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCrypto::cEncryptionKey> mKey;
};

} // namespace zebIO
