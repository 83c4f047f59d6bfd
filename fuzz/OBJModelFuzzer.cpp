// Model files as outside input: the OBJ reader over a stream shaped by the first byte (small
// reads, a wrong available count, a failure part-way), with the rest of the input split at a
// line "@@MTL" into the model and the material library served beside it (with a small
// picture "t.png" its map_Kd may name). What is read is checked (each list holds what its
// count says) and copied whole, as a model's clone does.

#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Objects/cPoolScope.h"
#include "FuzzStreams.h"
#include "Geometry/cVectorList.h"
#include "Graphics/Models/cModelParserFactory.h"
#include "Graphics/Objects/cIndexList.h"
#include "Graphics/Objects/cNormalsList.h"
#include "Graphics/Objects/cTextureCoordinatesList.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/support/ModelTestSupport.h"

namespace {

const unsigned char PICTURE[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd, 0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00, 0x11, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xc0, 0xf0, 0x1f, 0x8c, 0x80, 0x18, 0x00, 0x1d, 0xf0, 0x03,
    0xfd, 0xd3, 0xd0, 0x7d, 0x26, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

template <class T>
void check(const zebGeometry::cVectorList<T>* list)
{
    if (list == nullptr)
        return;
    const long long needed = static_cast<long long>(list->getVectorCount()->get()) * list->getVectorSize()->get();
    if (needed > list->getBuffer()->getSize())
        __builtin_trap();
}

void checkNode(zebGraphics::cSceneNode* node)
{
    zebGraphics::cGraphicsObject* element = node->getElement();
    if (auto* indices = dynamic_cast<zebGeometry::cIndexList*>(element))
        check(indices->getIndices());
    else if (auto* normals = dynamic_cast<zebGeometry::cNormalsList*>(element))
        check(normals->getNormals());
    else if (auto* coordinates = dynamic_cast<zebGeometry::cTextureCoordinatesList*>(element))
        check(coordinates->getTextureCoordinates());
    else if (auto* vertices = dynamic_cast<zebGeometry::cVertexList*>(element))
        check(vertices->getVertices());
    if (const zebCore::cList<zebGraphics::cSceneNode*>* children = node->peekChildren())
        for (int i = 0; i < children->size(); ++i)
            checkNode(children->get(i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const zebCore::cPoolScope pool;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = rest.find("\n@@MTL\n");
    const std::string_view obj = rest.substr(0, split);
    zebTypes::tPointer<modelTest::cMemoryProducer> producer(new modelTest::cMemoryProducer());
    if (split != std::string_view::npos)
        producer->files["m.mtl"] = std::string(rest.substr(split + 7));
    producer->files["t.png"] = std::string(reinterpret_cast<const char*>(PICTURE), sizeof(PICTURE));
    zebTypes::tPointer<zebGraphics::cModelParser> parser(zebGraphics::cModelParserFactory::createParser(
        zebCore::cString("m.obj"),
        fuzzStreams::shaped(data[0], reinterpret_cast<const std::uint8_t*>(obj.data()), obj.size()), producer.get()));
    parser->run();
    if (zebGraphics::cSceneGraph* graph = parser->getSceneGraph()) {
        checkNode(graph->getRoot());
        zebTypes::tPointer<zebGraphics::cSceneNode> copy(graph->getRoot()->clone(true, true));
        checkNode(copy.get());
    }
    return 0;
}
