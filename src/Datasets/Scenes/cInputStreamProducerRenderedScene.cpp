/*
 * Keeps the angles of a rendered scene supplied with the producer and key they load from. The
 * scene's setters resolve the data directory into one shared producer and then hand it to the
 * angles, while the list handlers do the same for angles that come and take the inputs back from
 * those that go. Everything ends in assignInputs, which works on a range of list indexes.
 * Resolving must come before assigning, as assignInputs prefers the resolved producer.
 */
#include "Datasets/Scenes/cInputStreamProducerRenderedScene.h"

#include "Core/Collections/cCollectionBase.h"
#include "Datasets/Scenes/cInputStreamProducerRenderedAngle.h"

namespace zebImaging {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

// Asks for the four list events handled below: added and changed give angles their inputs,
// removing and changing take them away.
cInputStreamProducerRenderedScene::cInputStreamProducerRenderedScene()
{
    setListensToAdded(true);
    setListensToRemoving(true);
    setListensToElementChanged(true);
    setListensToElementChanging(true);
}

cInputStreamProducerRenderedScene::~cInputStreamProducerRenderedScene() = default;

bool cInputStreamProducerRenderedScene::setInputStreamProducer(zebIO::cInputStreamProducer* producer)
{
    tSetter::setObjectProperty(this, INPUT_STREAM_PROPERTY_PROPERTY, mProducer, producer);
    // Must run before assignAll, or the angles would be given the producer resolved from the
    // previous settings.
    resolveProducer();
    assignAll(getRenderedAngles(), true);
    return true;
}

bool cInputStreamProducerRenderedScene::setDataDirectory(zebCore::cString* directory)
{
    tSetter::setObjectProperty(this, DATA_DIRECTORY_PROPERTY, mDataDirectory, directory);
    resolveProducer();
    assignAll(getRenderedAngles(), true);
    return true;
}

bool cInputStreamProducerRenderedScene::setEncryptionKey(zebCrypto::cPartialEncryptionKey* key)
{
    tSetter::setObjectProperty(this, ENCRYPTION_KEY_PROPERTY, mKey, key);
    // Updates the producer already resolved in place instead of resolving again. Nothing happens
    // here when there is no resolved producer or the key is null.
    cInputStreamProducerRenderedAngle::applyKey(mResolvedProducer.get(), key);
    return true;
}

void cInputStreamProducerRenderedScene::resolveProducer()
{
    // Resolving needs both parts. Until it has succeeded once, mResolvedProducer is null and
    // assignInputs hands out mProducer itself.
    if (!mProducer || !mDataDirectory)
        return;
    mResolvedProducer =
        cInputStreamProducerRenderedAngle::resolveDirectory(mProducer.get(), *mDataDirectory, mKey.get());
}

bool cInputStreamProducerRenderedScene::setRenderedAngles(tAngleList* angles)
{
    // Holds the old list through the replacement, so that its angles can still be reached and
    // cleared afterwards.
    const zebTypes::tPointer<tAngleList> old(getRenderedAngles());
    if (!cRenderedScene::setRenderedAngles(angles))
        return false;
    // Clearing comes before assigning, so an angle found in both lists ends up with its inputs. In
    // the other order it would lose them.
    assignAll(old.get(), false);
    assignAll(getRenderedAngles(), true);
    return true;
}

void cInputStreamProducerRenderedScene::assignAll(tAngleList* angles, bool assign)
{
    // The last index is inclusive. An empty list gives the range 0 to -1, for which the loop does
    // not run.
    if (angles != nullptr)
        assignInputs(angles, assign, 0, angles->size() - 1);
}

// Gives or takes the inputs of the angles from first to last, both included: 2 and 4 cover three
// angles.
void cInputStreamProducerRenderedScene::assignInputs(tAngleList* angles, const bool& assign, const int& first,
                                                     const int& last)
{
    if (angles == nullptr)
        return;
    zebIO::cInputStreamProducer* producer = mResolvedProducer ? mResolvedProducer.get() : mProducer.get();
    for (int i = first; i <= last; ++i) {
        // Angles of other kinds may share the list; they have no producer to set and are passed
        // over.
        auto* angle = dynamic_cast<cInputStreamProducerRenderedAngle*>(angles->get(i));
        if (angle == nullptr)
            continue;
        angle->setInputStreamProducer(assign ? producer : nullptr);
        // Setting the key also drops the producer the angle had resolved for itself, so its next
        // load starts from the producer just assigned.
        angle->setEncryptionKey(assign ? mKey.get() : nullptr);
    }
}

void cInputStreamProducerRenderedScene::listAdded(zebCore::cListEvent<cRenderedAngle*>* event)
{
    assignInputs(getRenderedAngles(), true, event->getFromIndex(), event->getToIndex());
}

// Relies on the angles still being in the list, because they are looked up there by index.
void cInputStreamProducerRenderedScene::listRemoving(zebCore::cListEvent<cRenderedAngle*>* event)
{
    assignInputs(getRenderedAngles(), false, event->getFromIndex(), event->getToIndex());
}

// By now the index leads to the new angle, which gets the inputs; listElementChanging has dealt
// with the one it replaces.
void cInputStreamProducerRenderedScene::listElementChanged(zebCore::cListEvent<cRenderedAngle*>* event)
{
    assignInputs(getRenderedAngles(), true, event->getFromIndex(), event->getToIndex());
}

// Runs while the index still leads to the outgoing angle, which is the one to be cleared.
void cInputStreamProducerRenderedScene::listElementChanging(zebCore::cListEvent<cRenderedAngle*>* event)
{
    assignInputs(getRenderedAngles(), false, event->getFromIndex(), event->getToIndex());
}

zebCore::cObject* cInputStreamProducerRenderedScene::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == INPUT_STREAM_PROPERTY_PROPERTY)
        return mProducer.get();
    if (property != nullptr && property == DATA_DIRECTORY_PROPERTY)
        return mDataDirectory.get();
    if (property != nullptr && property == ENCRYPTION_KEY_PROPERTY)
        return mKey.get();
    return cRenderedScene::getPropertyValue(property);
}

// Uses the setters so that a value set by property also resolves the producer and reaches the
// angles where the setter does so.
bool cInputStreamProducerRenderedScene::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != nullptr && property == INPUT_STREAM_PROPERTY_PROPERTY)
        return setInputStreamProducer(castElement<zebIO::cInputStreamProducer*>(value));
    if (property != nullptr && property == DATA_DIRECTORY_PROPERTY)
        return setDataDirectory(castElement<zebCore::cString*>(value));
    if (property != nullptr && property == ENCRYPTION_KEY_PROPERTY)
        return setEncryptionKey(castElement<zebCrypto::cPartialEncryptionKey*>(value));
    return cRenderedScene::setPropertyValue(property, value);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cInputStreamProducerRenderedScene,
                 ZEB_FACTORY(zebImaging::cInputStreamProducerRenderedScene), zebImaging::cRenderedScene)
ZEB_DEFINE_PROPERTY(zebImaging::cInputStreamProducerRenderedScene, INPUT_STREAM_PROPERTY_PROPERTY,
                    "input stream producer", zebIO::cInputStreamProducer, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cInputStreamProducerRenderedScene, DATA_DIRECTORY_PROPERTY, "data directory",
                    zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cInputStreamProducerRenderedScene, ENCRYPTION_KEY_PROPERTY, "encryption key",
                    zebCrypto::cPartialEncryptionKey, nullptr, nullptr)
