#pragma once

#include "Core/Text/cString.h"
#include "Crypto/cPartialEncryptionKey.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "Datasets/Scenes/cRenderedAngle.h"
#include "Imaging/Images/cImage.h"

namespace zebImaging {

// A rendered angle that loads its three streams through an input-stream producer, from the
// files its names give, when it is activated or kept. Its data directory (under the producer)
// and key are resolved into the producer actually used at the first load, and again after
// either is set.
class cInputStreamProducerRenderedAngle : public cRenderedAngle
{
public:
    ZEB_DECLARE_CLASS(cInputStreamProducerRenderedAngle)
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* DEPTH_NAME_PROPERTY;
    static const zebCore::cProperty* SLICE_NAME_PROPERTY;
    static const zebCore::cProperty* THUMBNAIL_NAME_PROPERTY;
    static const zebCore::cProperty* INPUT_STREAM_PRODUCER_PROPERTY;
    static const zebCore::cProperty* DATA_DIRECTORY_PROPERTY;
    static const zebCore::cProperty* ENCRYPTION_KEY_PROPERTY;

    cInputStreamProducerRenderedAngle();
    ~cInputStreamProducerRenderedAngle() override;

    zebCore::cString* getName() const { return mName.get(); }
    bool setName(zebCore::cString* name);
    zebCore::cString* getDepthName() const { return mDepthName.get(); }
    bool setDepthName(zebCore::cString* name);
    zebCore::cString* getSliceName() const { return mSliceName.get(); }
    bool setSliceName(zebCore::cString* name);
    zebCore::cString* getThumbnailName() const { return mThumbnailName.get(); }
    bool setThumbnailName(zebCore::cString* name);
    zebIO::cInputStreamProducer* getInputStreamProducer() const { return mProducer.get(); }
    bool setInputStreamProducer(zebIO::cInputStreamProducer* producer);
    zebCore::cString* getDataDirectory() const { return mDataDirectory.get(); }
    // Also drops the resolved producer.
    bool setDataDirectory(zebCore::cString* directory);
    zebCrypto::cPartialEncryptionKey* getEncryptionKey() const { return mKey.get(); }
    // Also drops the resolved producer.
    bool setEncryptionKey(zebCrypto::cPartialEncryptionKey* key);

    // The base's keep, then the load.
    void keep() override;
    // Loads when now active, then the base's reaction.
    void activationChanged(zebCore::cPropertyChangeEvent* event) override;
    // Reads the named streams once per loaded period; nothing without a producer.
    void load();
    // The thumbnail read from the given producer, or null.
    cImage<unsigned char>* getThumbnail(zebIO::cInputStreamProducer* producer) const;

    // The producer for a data directory under a producer (a folder or an archive), with the
    // key set on its "encryption key" property when it has one; null when there is none.
    static zebIO::cInputStreamProducer* resolveDirectory(zebIO::cInputStreamProducer* producer,
                                                         const zebCore::cString& directory,
                                                         zebCrypto::cPartialEncryptionKey* key);
    // Sets the key on the producer's "encryption key" property, found by name.
    static void applyKey(zebIO::cInputStreamProducer* producer, zebCrypto::cPartialEncryptionKey* key);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cString> mDepthName;
    zebTypes::tPointer<zebCore::cString> mSliceName;
    zebTypes::tPointer<zebCore::cString> mThumbnailName;
    zebTypes::tPointer<zebIO::cInputStreamProducer> mProducer;
    zebTypes::tPointer<zebIO::cInputStreamProducer> mResolvedProducer;
    zebTypes::tPointer<zebCore::cString> mDataDirectory;
    zebTypes::tPointer<zebCrypto::cPartialEncryptionKey> mKey;
};

} // namespace zebImaging
