// SerializedObjects writing and reading of 100000 objects against plain Xerces-C parsing and
// serialising of the same document, in one run: compare BM_SerializedObjects_Write100k with
// BM_Xerces_Serialize100k, and BM_SerializedObjects_Read100k with BM_Xerces_Parse100k.
#include <benchmark/benchmark.h>

#include <string>

#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMLSOutput.hpp>
#include <xercesc/dom/DOMLSSerializer.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Values/cNumber.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "Math/Tuples/cVector.h"
#include "XML/DOM/cBase64.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace serializedObjectsBenchFile {

namespace {

// Sets the number of objects made, the size a read must return and the items counted per pass.
constexpr int kObjects = 100000;

using Named = zebCore::cArrayList<zebIO::cNamedObject*>;

// 100000 items: strings, integers and vectors of three floats in turn.
Named* makeObjects()
{
    // Handed back as a bare pointer; the fixture puts it into its tPointer.
    auto* objects = new Named(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        zebCore::cObject* object = nullptr;
        // 100000 is 3 * 33333 + 1, so there are 33334 strings, 33333 integers and 33333 vectors.
        // Item 4 is the integer 4 and item 5 the vector (2.5, -1.25, 1).
        switch (i % 3) {
        case 0: object = new zebCore::cString(zebCore::cString("structure ") + i); break;
        case 1: object = new zebCore::cNumber<int>(i); break;
        default: object = new zebMath::cVector3<float>(i * 0.5f, -i * 0.25f, 1.0f); break;
        }
        // The names run from item0 to item99999, so no two entries share one.
        objects->add(new zebIO::cNamedObject(object, zebCore::cStringBase((std::string("item") + std::to_string(i)).c_str())));
    }
    return objects;
}

// Names neither a handler nor an encoding, so the serializer's own defaults decide the format.
// Stream, serializer and the final copy are made anew in each call and count in the time of the
// write case.
std::string writeObjects(Named* objects)
{
    zebTypes::tPointer<zebIO::cBufferOutputStream> stream(new zebIO::cBufferOutputStream());
    zebTypes::tPointer<zebXML::cXMLSerializer> serializer(new zebXML::cXMLSerializer(stream.get()));
    serializer->serialize(objects);
    return std::string(reinterpret_cast<const char*>(stream->getBuffer()->getData()),
                       static_cast<std::size_t>(stream->getPosition()));
}

struct sFixture
{
    zebTypes::tPointer<zebXML::cXercesObject> keepAlive;
    zebTypes::tPointer<Named> objects;
    // Written once from objects. The reading case and both Xerces cases start from this same text.
    std::string text;
};

// The libraries stay up for the whole run, as in the running program.
sFixture& fixture()
{
    // Runs once, at the first call, and the result is never deleted, so keepAlive holds its Xerces
    // object until the process ends. The Xerces cases rely on that, as they do not initialise the
    // library themselves.
    static sFixture* made = [] {
        zebCore::cMemoryManager::getInstance();
        auto* f = new sFixture();
        f->keepAlive = new zebXML::cBase64();
        // Opened after keepAlive is set, so only the making and writing of the objects fall inside
        // it. The list outlives it through the fixture's pointer.
        zebCore::cPoolScope scope;
        f->objects = makeObjects();
        f->text = writeObjects(f->objects.get());
        return f;
    }();
    return *made;
}

void BM_SerializedObjects_Write100k(benchmark::State& state)
{
    sFixture& f = fixture();
    for (auto _ : state) {
        zebCore::cPoolScope scope;
        benchmark::DoNotOptimize(writeObjects(f.objects.get()).size());
    }
    // The rate is in objects, not bytes: 5 passes count as 500000 items. The other cases count the
    // same way, so their rates can be compared directly.
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_SerializedObjects_Write100k)->Unit(benchmark::kMillisecond);

void BM_SerializedObjects_Read100k(benchmark::State& state)
{
    sFixture& f = fixture();
    for (auto _ : state) {
        zebCore::cPoolScope scope;
        // The text is turned into a cString in every pass, so that conversion is part of the
        // measured time.
        zebTypes::tPointer<zebXML::cXMLDeserializer> deserializer(new zebXML::cXMLDeserializer(zebCore::cString(f.text)));
        // The results are looked at only after a successful read, and a list of any other length
        // than kObjects is reported as an error.
        if (!deserializer->deserialize() || deserializer->getResults()->size() != kObjects)
            state.SkipWithError("the document did not read back");
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_SerializedObjects_Read100k)->Unit(benchmark::kMillisecond);

void BM_Xerces_Parse100k(benchmark::State& state)
{
    sFixture& f = fixture();
    for (auto _ : state) {
        xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(f.text.data()), f.text.size(), "bench");
        // Made in each pass, so its construction is timed, and its document is freed with it at
        // the end of the pass.
        xercesc::XercesDOMParser parser;
        // Off by default in this parser; the extra work of resolving namespaces is included in the
        // time.
        parser.setDoNamespaces(true);
        parser.parse(input);
        benchmark::DoNotOptimize(parser.getDocument());
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_Xerces_Parse100k)->Unit(benchmark::kMillisecond);

void BM_Xerces_Serialize100k(benchmark::State& state)
{
    sFixture& f = fixture();
    xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(f.text.data()), f.text.size(), "bench");
    xercesc::XercesDOMParser parser;
    // Parsed once ahead of the loop, so only the serialising is timed. The parser owns the
    // document and must live as long as the loop.
    parser.parse(input);
    // The feature name LS (load and save) as a zero-terminated XMLCh string, since a plain char
    // literal has another type.
    const XMLCh ls[] = {'L', 'S', 0};
    xercesc::DOMImplementation* implementation = xercesc::DOMImplementationRegistry::getDOMImplementation(ls);
    for (auto _ : state) {
        xercesc::DOMLSSerializer* serializer = implementation->createLSSerializer();
        // Line breaks and indentation are added on writing, so the output need not be as long as
        // the fixture's text.
        serializer->getDomConfig()->setParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true);
        xercesc::DOMLSOutput* output = implementation->createLSOutput();
        // 1023 is only the starting capacity; the buffer grows as the document is written, and
        // does so again in each pass.
        xercesc::MemBufFormatTarget target(1023);
        output->setByteStream(&target);
        serializer->write(parser.getDocument(), output);
        benchmark::DoNotOptimize(target.getLen());
        // Objects from the create calls belong to the caller and would pile up with each pass if
        // not released. The output does not own the target, which is still alive here.
        output->release();
        serializer->release();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_Xerces_Serialize100k)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace serializedObjectsBenchFile
