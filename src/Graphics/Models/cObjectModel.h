#pragma once

#include "Core/Collections/cList.h"
#include "Graphics/Models/cModel.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Producers/cInputStreamProducer.h"

namespace zebGraphics {

// A model read from model files: on the first request every location is parsed on the
// calling thread, through the model's input stream producer, and the files' roots (now
// SUB_MODEL descriptors) become the children of one MODEL root, in list order. A location
// without a parser, or whose file does not parse, adds nothing; without locations there is no
// scene graph.
class cObjectModel : public cModel
{
public:
    ZEB_DECLARE_CLASS(cObjectModel)
    static const zebCore::cProperty* INPUT_STREAM_PRODUCER_PROPERTY;
    static const zebCore::cProperty* MODEL_LOCATIONS_PROPERTY;

    cObjectModel();
    // The base copy; the same producer; a new list of the same path objects.
    cObjectModel(const cObjectModel& other);
    ~cObjectModel() override;

    cModel* clone() const override;
    cSceneGraph* createSceneGraph() override;

    zebIO::cInputStreamProducer* getInputStreamProducer() const { return mInputStreamProducer.get(); }
    bool setInputStreamProducer(zebIO::cInputStreamProducer* producer);
    zebCore::cList<zebIO::cUNCPath*>* getModelLocations() const { return mModelLocations.get(); }
    bool setModelLocations(zebCore::cList<zebIO::cUNCPath*>* locations);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // A value of another class sets null.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebIO::cInputStreamProducer> mInputStreamProducer;
    zebTypes::tPointer<zebCore::cList<zebIO::cUNCPath*>> mModelLocations;
};

} // namespace zebGraphics
