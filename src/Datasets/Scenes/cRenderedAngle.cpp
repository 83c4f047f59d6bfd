/*
 * Loads the sample, depth and slice words of one view angle from streams and frees them when the
 * angle is no longer in use. The three read methods share readWords, which skips the header,
 * reads, fixes the byte order and cuts the result to whole records; the buffer then goes in
 * through a setter. The object listens to its own active state, and deactivation leads to unload
 * unless the angle is kept. Header length, byte order and depth type must be set before reading,
 * as they decide how the bytes are understood.
 */
#include "Datasets/Scenes/cRenderedAngle.h"

#include <algorithm>

#include "Core/Application/cSystem.h"
#include "Core/Collections/cCollectionBase.h"
#include "Core/Text/cString.h"
#include "IO/Streams/cInputStream.h"
#include "Datasets/Scenes/cRenderedAngleOps.h"

namespace zebImaging {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

namespace {

// Streams are read in pieces of this many words at most, growing the buffer as the bytes
// arrive: an available count that promises more than the stream holds costs no memory.
constexpr int READ_CHUNK_WORDS = 1 << 20;

} // namespace

// Both depth types start as float and part only when float depths are loaded and converted. The
// last call registers the angle as listener to itself, which is how its own deactivation reaches
// activationChanged.
cRenderedAngle::cRenderedAngle()
    : mAngle(new zebCore::cNumber<int>(0))
    , mHeaderLength(new zebCore::cNumber<int>(0))
    , mBigEndian(new zebCore::cBoolean(false))
    , mDepthDataType(zebCore::cDataType::FLOAT_DATA_TYPE.get())
    , mStreamDepthDataType(zebCore::cDataType::FLOAT_DATA_TYPE.get())
{
    setListensToPropertyChanges(true);
    setActivatableObject(this);
}

// Undoes the constructor's self-registration while the members still exist.
cRenderedAngle::~cRenderedAngle()
{
    setActivatableObject(nullptr);
}

zebCore::cStringBase cRenderedAngle::toString() const
{
    return zebCore::cString(mAngle->get());
}

bool cRenderedAngle::setAngle(zebCore::cNumber<int>* angle)
{
    return tSetter::setNonNullObjectProperty(this, ANGLE_PROPERTY, mAngle, angle);
}

bool cRenderedAngle::setHeaderLength(zebCore::cNumber<int>* headerLength)
{
    return tSetter::setNonNullObjectProperty(this, HEADER_LENGTH_PROPERTY, mHeaderLength, headerLength);
}

bool cRenderedAngle::setBigEndian(zebCore::cBoolean* bigEndian)
{
    return tSetter::setNonNullObjectProperty(this, BIG_ENDIAN_PROPERTY, mBigEndian, bigEndian);
}

// Sets the type of the stream as well as that of the buffer. The first is stored even if the
// second already matches: after a converted float load the buffer type is UINT16, and setting
// UINT16 must still change how the next stream is read.
bool cRenderedAngle::setDepthDataType(const zebCore::cDataType* type)
{
    if (type == nullptr)
        return false;
    mStreamDepthDataType = type;
    return tSetter::setObjectProperty(this, DEPTH_DATA_TYPE_PROPERTY, mDepthDataType, type);
}

// Replaces the buffer without emptying the old one, unlike unload, so other holders of the old
// buffer keep its contents.
bool cRenderedAngle::setData(zebCore::cBuffer<short>* data)
{
    return tSetter::setObjectProperty(this, DATA_PROPERTY, mData, data);
}

bool cRenderedAngle::setDepthData(zebCore::cBuffer<short>* data)
{
    return tSetter::setObjectProperty(this, DEPTH_DATA_PROPERTY, mDepthData, data);
}

bool cRenderedAngle::setSliceData(zebCore::cBuffer<short>* data)
{
    return tSetter::setObjectProperty(this, SLICE_DATA_PROPERTY, mSliceData, data);
}

bool cRenderedAngle::setRenderParameters(cRenderParameters* parameters)
{
    return tSetter::setObjectProperty(this, RENDER_PARAMETERS_PROPERTY, mRenderParameters, parameters);
}

// A flag, not a count: several calls are undone by one releaseKept.
void cRenderedAngle::keep()
{
    mKept = true;
}

void cRenderedAngle::releaseKept()
{
    // Has to be cleared before the call, since unload does nothing while it is set. An angle that
    // is still active keeps its data until it is deactivated.
    mKept = false;
    unload();
}

bool cRenderedAngle::isActiveOrKept() const
{
    return getActive()->get() || mKept;
}

void cRenderedAngle::unload()
{
    // Guards every path to freeing, so callers need not check the state first.
    if (isActiveOrKept())
        return;
    fireInformation(zebCore::cString("Unloading RenderedAngle ") + zebCore::cString(mAngle->get()), true);
    // Emptied first: other holders of a buffer see it empty and its memory goes at once.
    for (zebTypes::tPointer<zebCore::cBuffer<short>>* buffer : {&mData, &mDepthData, &mSliceData}) {
        if (buffer->get() == nullptr)
            continue;
        (*buffer)->setSize(0);
        *buffer = nullptr;
    }
    // The depth type is left as it is; readDepths goes by the stream's type and does not need it
    // reset.
    mLoaded = false;
}

// Returns a new buffer of whole records in the machine's byte order, or null when there is nothing
// usable. The floats flag picks the swap for float depths, whatever the layer size.
zebCore::cBuffer<short>* cRenderedAngle::readWords(zebIO::cInputStream* stream, int wordsPerLayer, bool floats)
{
    if (stream == nullptr)
        return nullptr;
    // Asked before the skip, because the header is part of this count: 1040 bytes with a header of
    // 16 leave 512 words.
    const long long available = stream->available();
    if (available <= 0)
        return nullptr;
    const long long header = mHeaderLength->get();
    stream->skip(header);
    const long long expected = (available - header) / 2;
    // A stream shorter than its header holds no records.
    if (expected <= 0 || header < 0)
        return nullptr;
    // The cap keeps twice this number, the size in bytes, within an int, so the room computed
    // below cannot overflow.
    const int wanted = static_cast<int>(std::min<long long>(expected, 0x7fffffff / 2));

    // Made for the caller, through the pool.
    auto* words = new zebCore::cBuffer<short>(std::min(wanted, READ_CHUNK_WORDS));
    long long bytesRead = 0;
    const long long bytesWanted = 2LL * wanted;
    while (bytesRead < bytesWanted) {
        // Grows only when full, by doubling up to the wanted size: 3000000 words are reached
        // through 1048576 and 2097152. If growing fails, the loop ends with what has been read.
        if (bytesRead == 2LL * words->getSize() &&
            !words->setSize(static_cast<int>(std::min<long long>(2LL * words->getSize(), wanted))))
            break;
        unsigned char* at = reinterpret_cast<unsigned char*>(words->getData()) + bytesRead;
        const int room = static_cast<int>(2LL * words->getSize() - bytesRead);
        const int got = stream->read(at, room);
        // Either the end or a failure; hasFailed tells them apart after the loop.
        if (got <= 0)
            break;
        bytesRead += got;
    }
    // A failed stream gives nothing, however much arrived before it failed.
    if (stream->hasFailed()) {
        fireError(zebCore::cString("Cannot read RenderedAngle ") + zebCore::cString(mAngle->get())
                  + ": its stream failed before its end.");
        return nullptr;
    }
    // A stream that ends early keeps what arrived, in whole words.
    words->setSize(static_cast<int>(bytesRead / 2));

    int whole;
    // Swaps only when stream and machine differ. The last case also serves 16-bit depths, which
    // like slices have one word per layer. Each branch yields the number of words to keep.
    if (mBigEndian->get() != zebCore::cSystem::isBigEndian()) {
        const bool big = mBigEndian->get();
        whole = wordsPerLayer == cRenderedAngleOps::SAMPLE_LAYER_WORDS && !floats
                    ? cRenderedAngleOps::swapSampleBytes(words, big)
                : floats ? cRenderedAngleOps::swapDepthBytes(words, big, zebCore::cDataType::FLOAT_DATA_TYPE.get())
                         : cRenderedAngleOps::swapSliceBytes(words, big);
    } else {
        whole = cRenderedAngleOps::wholeRecordWords(words->getData(), words->getSize(), wordsPerLayer);
    }
    if (whole <= 0)
        return nullptr;
    // Cuts off an incomplete record at the end, so users of the buffer meet only full ones.
    words->setSize(whole);
    return words;
}

// On a null result the setter is not called, so samples loaded earlier stay in place. The slice
// and depth readers do the same.
void cRenderedAngle::readSamples(zebIO::cInputStream* stream)
{
    zebCore::cBuffer<short>* words = readWords(stream, cRenderedAngleOps::SAMPLE_LAYER_WORDS, false);
    if (words == nullptr)
        return;
    setData(words);
}

void cRenderedAngle::readSlices(zebIO::cInputStream* stream)
{
    zebCore::cBuffer<short>* words = readWords(stream, 1, false);
    if (words == nullptr)
        return;
    setSliceData(words);
}

void cRenderedAngle::readDepths(zebIO::cInputStream* stream)
{
    // The stream's own type decides, not the loaded buffer's: a float stream read again after
    // an unload is read as floats.
    const zebCore::cDataType* type = mStreamDepthDataType.get();
    // These words are stored without conversion; setDepthDataType has already given the buffer the
    // same type.
    if (type == zebCore::cDataType::UINT16_DATA_TYPE.get()) {
        zebCore::cBuffer<short>* words = readWords(stream, 1, false);
        if (words == nullptr)
            return;
        setDepthData(words);
        return;
    }
    // For another type nothing is read from the stream and the present depths stay.
    if (type != zebCore::cDataType::FLOAT_DATA_TYPE.get())
        return;
    zebCore::cBuffer<short>* words = readWords(stream, cRenderedAngleOps::FLOAT_LAYER_WORDS, true);
    if (words == nullptr)
        return;
    zebCore::cBuffer<short>* converted = cRenderedAngleOps::convertFloatDepths(words);
    // Bypasses setDepthDataType, which would also mark the stream as UINT16 and make the next load
    // take its floats for 16-bit words. The type is changed before the data, so it already fits
    // when the new buffer is set.
    tSetter::setObjectProperty(this, DEPTH_DATA_TYPE_PROPERTY, mDepthDataType,
                               zebCore::cDataType::UINT16_DATA_TYPE.get());
    setDepthData(converted);
}

void cRenderedAngle::activeChanged(zebCore::cPropertyChangeEvent* event)
{
    activationChanged(event);
}

// Reacts only to this angle's own active object, compared by address, and only once it is false. A
// kept angle survives this and is freed by releaseKept.
void cRenderedAngle::activationChanged(zebCore::cPropertyChangeEvent* event)
{
    if (event != nullptr && event->getSource() == getActive() && !getActive()->get())
        unload();
}

zebCore::cObject* cRenderedAngle::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == nullptr)
        return zebCore::cActivatableObject::getPropertyValue(property);
    if (property == ANGLE_PROPERTY)
        return mAngle.get();
    if (property == BIG_ENDIAN_PROPERTY)
        return mBigEndian.get();
    if (property == HEADER_LENGTH_PROPERTY)
        return mHeaderLength.get();
    if (property == RENDER_PARAMETERS_PROPERTY)
        return mRenderParameters.get();
    return zebCore::cActivatableObject::getPropertyValue(property);
}

// Accepts the three buffers, although they are read back through getConstPropertyValue and not
// through getPropertyValue. The depth type is absent here because it is a const object and has its
// own path below.
bool cRenderedAngle::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == nullptr)
        return zebCore::cActivatableObject::setPropertyValue(property, value);
    if (property == ANGLE_PROPERTY)
        return setAngle(castElement<zebCore::cNumber<int>*>(value));
    if (property == BIG_ENDIAN_PROPERTY)
        return setBigEndian(castElement<zebCore::cBoolean*>(value));
    if (property == HEADER_LENGTH_PROPERTY)
        return setHeaderLength(castElement<zebCore::cNumber<int>*>(value));
    if (property == RENDER_PARAMETERS_PROPERTY)
        return setRenderParameters(castElement<cRenderParameters*>(value));
    if (property == DATA_PROPERTY)
        return setData(castElement<zebCore::cBuffer<short>*>(value));
    if (property == DEPTH_DATA_PROPERTY)
        return setDepthData(castElement<zebCore::cBuffer<short>*>(value));
    if (property == SLICE_DATA_PROPERTY)
        return setSliceData(castElement<zebCore::cBuffer<short>*>(value));
    return zebCore::cActivatableObject::setPropertyValue(property, value);
}

// Covers what getPropertyValue leaves to its base: the depth type and the buffers. The type given
// is that of the loaded buffer, so it reads UINT16 after a float stream was converted.
const zebCore::cObject* cRenderedAngle::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property == nullptr)
        return zebCore::cActivatableObject::getConstPropertyValue(property);
    if (property == DEPTH_DATA_TYPE_PROPERTY)
        return mDepthDataType.get();
    if (property == DATA_PROPERTY)
        return mData.get();
    if (property == DEPTH_DATA_PROPERTY)
        return mDepthData.get();
    if (property == SLICE_DATA_PROPERTY)
        return mSliceData.get();
    return zebCore::cActivatableObject::getConstPropertyValue(property);
}

// A null value reaches setDepthDataType and is refused there, leaving both types unchanged.
bool cRenderedAngle::setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value)
{
    if (property != nullptr && property == DEPTH_DATA_TYPE_PROPERTY)
        return setDepthDataType(castElement<const zebCore::cDataType*>(value));
    return zebCore::cActivatableObject::setConstPropertyValue(property, value);
}

} // namespace zebImaging

// Sets up the property pointers that the four access methods compare by address; a new property
// needs an entry here and a branch in those methods.
ZEB_DEFINE_CLASS(zebImaging::cRenderedAngle, ZEB_FACTORY(zebImaging::cRenderedAngle), zebCore::cActivatableObject,
                 zebCore::cErrorProducer, zebCore::cActivatableObjectListener)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedAngle, ANGLE_PROPERTY, "angle", zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedAngle, BIG_ENDIAN_PROPERTY, "big endian", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedAngle, DEPTH_DATA_TYPE_PROPERTY, "depth data type", zebCore::cDataType,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedAngle, DATA_PROPERTY, "data", zebCore::cBuffer<short>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedAngle, DEPTH_DATA_PROPERTY, "depth data", zebCore::cBuffer<short>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedAngle, SLICE_DATA_PROPERTY, "slice data", zebCore::cBuffer<short>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedAngle, HEADER_LENGTH_PROPERTY, "header length", zebCore::cNumber<int>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedAngle, RENDER_PARAMETERS_PROPERTY, "render parameters",
                    zebImaging::cRenderParameters, nullptr, nullptr)
