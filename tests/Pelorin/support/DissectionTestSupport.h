#pragma once

// Shared helpers of the dissection tests: planes of each kind, a plane manager published
// under PLANE_MANAGER, render parameters of the demo body's camera, the demo body's dataset
// with its rendered scene and its colour table, the model manager start-up makes of the demo
// bundle's models file, and a 2D graphics that records what it is asked to draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Events/cObservablePropertyStore.h"
#include "Datasets/Data/cDataset.h"
#include "Datasets/Scenes/cRenderParameters.h"
#include "Geometry/cBoundedPlane.h"
#include "Graphics/Models/cModelsXMLDeserializerHandler.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Models/cModelManager.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Somadex/Colors/cColorTable.h"
#include "Somadex/Colors/cColorTableXMLDeserializerHandler.h"
#include "Platform/Bundle.h"
#include "UI/Graphics2D/cGraphics2D.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace dissectionTest {

using crossSectionTest::tPointer;
using tType = zebImaging::cVolumeBrowserType;

inline Pelorin::cPlane* plane(const tType* type = tType::AXIAL.get())
{
    return new Pelorin::cPlane(type, new zebGeometry::cBoundedPlane(), new zebCore::cBoolean(false),
                               Pelorin::cPlane::getTypeColor(type), true, true);
}

// The demo body's camera: 128 x 256 pixels, target at the origin, eye 3000 in front.
inline zebImaging::cRenderParameters* demoParameters()
{
    auto* p = new zebImaging::cRenderParameters();
    p->setDimension(new zebMath::cDimension2<int>(128, 256));
    p->setEye(new zebMath::cPoint3<float>(0, 3000, 0));
    p->setTarget(new zebMath::cPoint3<float>(0, 0, 0));
    p->setUp(new zebMath::cVector3<float>(0, 0, -1));
    p->setFieldOfView(new zebCore::cNumber<float>(24.450245f));
    p->setNearPlane(new zebCore::cNumber<float>(2600));
    p->setFarPlane(new zebCore::cNumber<float>(3400));
    return p;
}

// The demo body as the program installs it (colour and label volumes, rendered scene), read
// from its dataset description; null when it cannot be read.
inline Pelorin::cPelorinDataset* demoBody()
{
    const std::string file = std::string(ZEB_DEMOBODY_DEMO_DIR) + "/data/net.halvane.plm.synthetic/PelorinDataset.xml";
    tPointer<zebXML::cXMLDeserializer> reader(
        new zebXML::cXMLDeserializer(zebIO::cURI(zebCore::cStringBase("file://" + file))));
    if (!reader->deserialize() || reader->getResults() == nullptr || reader->getResults()->size() == 0)
        return nullptr;
    auto* dataset = dynamic_cast<Pelorin::cPelorinDataset*>(reader->getResults()->get(0)->getObject());
    if (dataset == nullptr)
        return nullptr;
    // Every structure of the body drawn, as the dataset's own start does.
    auto* model = new Pelorin::cPelorinDataset::tStateModel();
    for (int id = 1; id < 1000; ++id)
        model->registerObject(id, true);
    model->setAllAdded(true);
    dataset->setIdentifiableObjectStateModel(model);
    return dataset;
}

// The demo body's colour table, read as the dataset's start reads it (the colours its
// highlights are painted in); null when it cannot be read.
inline zebSomadex::cColorTable* demoColorTable()
{
    zebXML::cXMLDeserializer::registerHandler(new zebSomadex::cColorTableXMLDeserializerHandler());
    const std::string file = std::string(ZEB_DEMOBODY_DEMO_DIR) + "/data/net.halvane.plm.synthetic/ColorTable.xml";
    tPointer<zebXML::cXMLDeserializer> reader(
        new zebXML::cXMLDeserializer(zebIO::cURI(zebCore::cStringBase("file://" + file))));
    if (!reader->deserialize() || reader->getResults() == nullptr || reader->getResults()->size() == 0)
        return nullptr;
    return dynamic_cast<zebSomadex::cColorTable*>(reader->getResults()->get(0)->getObject());
}

// The application's model manager as start-up's step makes it from the demo bundle's models
// file (the models feature on, the models reader registered); null when the bundle has none.
inline Pelorin::cModelManager* demoModelManager()
{
    zebXML::cXMLDeserializer::registerHandler(new zebGraphics::cModelsXMLDeserializerHandler());
    zebPlatform::Bundle::setMainBundlePath(ZEB_DEMOBODY_DEMO_DIR);
    Pelorin::cInitializer::loadModels();
    zebPlatform::Bundle::setMainBundlePath("");
    Pelorin::cPelorin* application = Pelorin::cPelorin::getInstance();
    return application != nullptr ? application->getModelManager() : nullptr;
}

// What a paint asked for, one line per primitive.
class cRecordingGraphics : public zebUI::cGraphics2D
{
public:
    cRecordingGraphics(int width, int height)
        : zebUI::cGraphics2D(new zebMath::cBoundedRectangle<int>(0, 0, width, height))
    {
    }
    const zebCore::cClass* getClass() const override { return zebUI::cGraphics2D::getClass(); }
    zebImaging::cImage<unsigned char>* createImage(const zebImaging::cColorSpace* space,
                                                   const zebMath::cDimension2<int>* size) override
    {
        return nullptr;
    }
    zebImaging::cImage<unsigned char>* createImage(const zebImaging::cColorSpace* space, const int& width,
                                                   const int& height) override
    {
        return nullptr;
    }
    void clear() override { calls.push_back("clear " + colour()); }
    void drawImage(zebImaging::cImage<unsigned char>* image, const zebUI::cImageDrawOptions& options) override
    {
        images.push_back(image);
        calls.push_back("image " + std::to_string(options.x) + " " + std::to_string(options.y) + " " +
                        std::to_string(options.opacity));
    }
    void drawLine(const int& x1, const int& y1, const int& x2, const int& y2) override
    {
        calls.push_back("line " + colour());
    }
    void drawLine(const int& width, const int& x1, const int& y1, const int& x2, const int& y2) override
    {
        calls.push_back("line " + colour());
    }
    void drawRectangle(const int& x, const int& y, const int& width, const int& height, const int& lineWidth) override {}
    void fillRectangle(const int& x, const int& y, const int& width, const int& height) override {}
    void fillCircle(const int& x, const int& y, const int& width, const int& height) override
    {
        calls.push_back("circle " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
                        colour());
    }
    void drawTextRegion(zebUI::cTextRegion* region) override { calls.push_back("text"); }

    int count(const std::string& prefix) const
    {
        int n = 0;
        for (const std::string& call : calls)
            n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    std::string colour() const
    {
        const zebMath::cColor4<float>* c = getColor();
        char text[64];
        std::snprintf(text, sizeof(text), "%.2f,%.2f,%.2f,%.2f", c->x, c->y, c->z, c->w);
        return text;
    }

    std::vector<std::string> calls;
    std::vector<zebImaging::cImage<unsigned char>*> images;
};

} // namespace dissectionTest
