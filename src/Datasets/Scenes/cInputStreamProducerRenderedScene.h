#pragma once

#include "Crypto/cPartialEncryptionKey.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "Datasets/Scenes/cRenderedScene.h"

namespace zebImaging {

// A rendered scene that hands an input-stream producer (resolved for its data directory,
// with its key) to every stream-loading angle of its list: angles are assigned as they enter
// the list and cleared as they leave it.
class cInputStreamProducerRenderedScene : public cRenderedScene
{
public:
    ZEB_DECLARE_CLASS(cInputStreamProducerRenderedScene)
    static const zebCore::cProperty* INPUT_STREAM_PROPERTY_PROPERTY;
    static const zebCore::cProperty* DATA_DIRECTORY_PROPERTY;
    static const zebCore::cProperty* ENCRYPTION_KEY_PROPERTY;

    cInputStreamProducerRenderedScene();
    ~cInputStreamProducerRenderedScene() override;

    zebIO::cInputStreamProducer* getInputStreamProducer() const { return mProducer.get(); }
    // Resolves again and assigns every angle.
    bool setInputStreamProducer(zebIO::cInputStreamProducer* producer);
    zebCore::cString* getDataDirectory() const { return mDataDirectory.get(); }
    // Resolves again and assigns every angle.
    bool setDataDirectory(zebCore::cString* directory);
    zebCrypto::cPartialEncryptionKey* getEncryptionKey() const { return mKey.get(); }
    // Handed to the resolved producer at once, to the angles at their next assignment.
    bool setEncryptionKey(zebCrypto::cPartialEncryptionKey* key);
    zebIO::cInputStreamProducer* getResolvedProducer() const { return mResolvedProducer.get(); }

    // The base's, then the old list's angles cleared and the new list's assigned.
    bool setRenderedAngles(tAngleList* angles) override;
    // Gives the angles first to last (inclusive) of the list the scene's producer and key
    // (assign), or takes them away.
    virtual void assignInputs(tAngleList* angles, const bool& assign, const int& first, const int& last);

    // cListListener
    void listAdded(zebCore::cListEvent<cRenderedAngle*>* event) override;
    void listRemoving(zebCore::cListEvent<cRenderedAngle*>* event) override;
    void listElementChanged(zebCore::cListEvent<cRenderedAngle*>* event) override;
    void listElementChanging(zebCore::cListEvent<cRenderedAngle*>* event) override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    void resolveProducer();
    void assignAll(tAngleList* angles, bool assign);

    zebTypes::tPointer<zebIO::cInputStreamProducer> mProducer;
    zebTypes::tPointer<zebCore::cString> mDataDirectory;
    zebTypes::tPointer<zebIO::cInputStreamProducer> mResolvedProducer;
    zebTypes::tPointer<zebCrypto::cPartialEncryptionKey> mKey;
};

} // namespace zebImaging
