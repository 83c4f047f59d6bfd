#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cBuffer.h"
#include "Core/Events/cActivatableObject.h"
#include "Core/Objects/cDataType.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Datasets/Scenes/cRenderParameters.h"

namespace zebIO {
class cInputStream;
}

namespace zebImaging {

// One pre-rendered view direction of a scene (whole degrees) with its three buffers of
// per-pixel layer records: samples (identifier and packed colour per layer), depths (16-bit)
// and slice values. The buffers are held while the angle is active or kept and dropped when
// it is neither. Streams are a header of the header length, then 16-bit words in the angle's
// byte order; a float depth stream is converted to 16-bit words as it is read.
//
// Streams are outside input: a stream shorter than its header gives no buffer, a stream that
// ends early keeps what was read, one that fails gives no buffer (and an error), and a buffer
// keeps only the whole records before the first one whose count is negative or runs past its
// end.
class cRenderedAngle : public zebCore::cActivatableObject,
                       public zebCore::cErrorProducer,
                       public zebCore::cActivatableObjectListener
{
public:
    ZEB_DECLARE_CLASS(cRenderedAngle)
    static const zebCore::cProperty* ANGLE_PROPERTY;
    static const zebCore::cProperty* BIG_ENDIAN_PROPERTY;
    static const zebCore::cProperty* DEPTH_DATA_TYPE_PROPERTY;
    static const zebCore::cProperty* DATA_PROPERTY;
    static const zebCore::cProperty* DEPTH_DATA_PROPERTY;
    static const zebCore::cProperty* SLICE_DATA_PROPERTY;
    static const zebCore::cProperty* HEADER_LENGTH_PROPERTY;
    static const zebCore::cProperty* RENDER_PARAMETERS_PROPERTY;

    // Angle 0, header length 0, little-endian, float depths, no buffers; watches its own
    // active flag.
    cRenderedAngle();
    ~cRenderedAngle() override;

    // The angle number.
    zebCore::cStringBase toString() const override;

    zebCore::cNumber<int>* getAngle() const { return mAngle.get(); }
    bool setAngle(zebCore::cNumber<int>* angle);
    zebCore::cNumber<int>* getHeaderLength() const { return mHeaderLength.get(); }
    bool setHeaderLength(zebCore::cNumber<int>* headerLength);
    zebCore::cBoolean* getBigEndian() const { return mBigEndian.get(); }
    bool setBigEndian(zebCore::cBoolean* bigEndian);
    // How the depth stream stores its depths; after a float stream was read, the 16-bit type
    // of the loaded buffer.
    const zebCore::cDataType* getDepthDataType() const { return mDepthDataType.get(); }
    // Also what the depth stream is read as from now on.
    bool setDepthDataType(const zebCore::cDataType* type);
    // The type the depth stream is read as.
    const zebCore::cDataType* getStreamDepthDataType() const { return mStreamDepthDataType.get(); }
    zebCore::cBuffer<short>* getData() const { return mData.get(); }
    bool setData(zebCore::cBuffer<short>* data);
    zebCore::cBuffer<short>* getDepthData() const { return mDepthData.get(); }
    bool setDepthData(zebCore::cBuffer<short>* data);
    zebCore::cBuffer<short>* getSliceData() const { return mSliceData.get(); }
    bool setSliceData(zebCore::cBuffer<short>* data);
    cRenderParameters* getRenderParameters() const { return mRenderParameters.get(); }
    bool setRenderParameters(cRenderParameters* parameters);

    bool isLoaded() const { return mLoaded; }
    bool isKept() const { return mKept; }
    // Keeps the buffers while inactive.
    virtual void keep();
    // Clears the kept flag and unloads unless active. (Not named release: that is the
    // reference count's.)
    void releaseKept();
    bool isActiveOrKept() const;
    // Drops the buffers (emptying them first, for any other holder) unless active or kept.
    void unload();

    // Each reads one stream into its buffer; nothing for a null or empty stream.
    void readSamples(zebIO::cInputStream* stream);
    void readDepths(zebIO::cInputStream* stream);
    void readSlices(zebIO::cInputStream* stream);

    // cActivatableObjectListener
    void activeChanged(zebCore::cPropertyChangeEvent* event) override;
    // Unloads when the own flag went false.
    virtual void activationChanged(zebCore::cPropertyChangeEvent* event);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override;

protected:
    void setLoaded(const bool& loaded) { mLoaded = loaded; }

private:
    // The words of the stream after its header, in host order, as whole records with that
    // many words per layer; null when there is nothing.
    zebCore::cBuffer<short>* readWords(zebIO::cInputStream* stream, int wordsPerLayer, bool floats);

    bool mLoaded = false;
    bool mKept = false;
    zebTypes::tPointer<zebCore::cNumber<int>> mAngle;
    zebTypes::tPointer<zebCore::cNumber<int>> mHeaderLength;
    zebTypes::tPointer<zebCore::cBoolean> mBigEndian;
    zebTypes::tPointer<const zebCore::cDataType> mDepthDataType;
    zebTypes::tPointer<const zebCore::cDataType> mStreamDepthDataType;
    zebTypes::tPointer<zebCore::cBuffer<short>> mData;
    zebTypes::tPointer<zebCore::cBuffer<short>> mDepthData;
    zebTypes::tPointer<zebCore::cBuffer<short>> mSliceData;
    zebTypes::tPointer<cRenderParameters> mRenderParameters;
};

} // namespace zebImaging
