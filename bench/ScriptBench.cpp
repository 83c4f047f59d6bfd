// A lesson script of 200 states written in version 5 and read back through the one script
// reader, against the generic SerializedObjects writer and reader of the same script and plain
// Xerces-C parsing of the version 5 text, in one run: compare BM_ScriptV5_Write200 with
// BM_SerializedObjects_WriteScript200 (its direct text) and ..._WriteScript200Tree (its document
// tree, the way the script writers write), and BM_ScriptV5_Read200 with
// BM_SerializedObjects_ReadScript200 and BM_Xerces_ParseScript200.
#include <benchmark/benchmark.h>

#include <string>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandler.h"
#include "Pelorin/support/SampleStates.h"
#include "XML/DOM/cBase64.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace scriptBenchFile {

namespace {

// The number of states the fixture adds and the number both read cases must get back. The 200 in
// the benchmark names is plain text, so a change here does not reach them.
constexpr int kStates = 200;

// The handler's class name picks the format: the class is looked up by that name and passed to a
// new serializer that writes into memory. The encoding is UTF-8 unless the caller names another.
std::string writeWith(zebCore::cObject* object, const char* handler,
                      const zebIO::cTextEncodingType* encoding = zebIO::cTextEncodingType::ZEB_UTF_8.get())
{
    zebTypes::tPointer<zebIO::cBufferOutputStream> stream(new zebIO::cBufferOutputStream());
    zebTypes::tPointer<zebXML::cXMLSerializer> serializer(new zebXML::cXMLSerializer(stream.get()));
    serializer->setEncoding(encoding);
    serializer->serialize(object, zebCore::cClass::getClassForName(zebCore::cStringBase(handler)), zebCore::cStringBase());
    // The length is the stream's position, so only bytes up to there are copied, however large the
    // buffer is. The copy is made while the stream's pointer is still in scope.
    return std::string(reinterpret_cast<const char*>(stream->getBuffer()->getData()),
                       static_cast<std::size_t>(stream->getPosition()));
}

// Returns 0 when reading fails, when there are no results or when the first result is not a
// cScript. The callers compare with kStates, so one test covers these cases and a wrong count.
int readStates(const std::string& text)
{
    zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(zebCore::cString(text)));
    if (!reader->deserialize() || reader->getResults() == nullptr)
        return 0;
    auto* script = dynamic_cast<Pelorin::cScript*>(reader->getResults()->get(0)->getObject());
    return script != nullptr ? script->getLessonStates()->size() : 0;
}

// One script and its text in both formats, shared by the benchmarks. The texts are the input of
// the reading cases and give the byte counts for the rates.
struct sFixture
{
    sFixture()
    {
        zebCore::cMemoryManager::getInstance();
        zebXML::cXMLDeserializer::registerDefaultHandlers();
        // Registered once here, since readStates makes a new deserializer each time and names no
        // handler to it.
        zebXML::cXMLDeserializer::registerHandler(new Pelorin::cScriptXMLDeserializerHandler());
        script = new Pelorin::cScript();
        for (int i = 0; i < kStates; ++i)
            script->getLessonStates()->add(stateTest::sampleLessonState(i));
        // Both texts are written from the same script and only after the loop has filled it, so
        // each stands for the same 200 states.
        v5 = writeWith(script.get(), "Pelorin::cScriptXMLSerializerHandlerV5");
        generic = writeWith(script.get(), "zebXML::cSerializedObjectsXMLSerializerHandler");
    }
    // Its initialiser runs before the constructor's body, so a Xerces object exists before the
    // texts are written. BM_Xerces_ParseScript200 does not initialise the library itself and has
    // to call fixture() before it makes its parser.
    zebTypes::tPointer<zebXML::cXercesObject> keepAlive{new zebXML::cBase64()};
    zebTypes::tPointer<Pelorin::cScript> script;
    std::string v5;
    std::string generic;
};

sFixture& fixture()
{
    // Built at the first call and never deleted, so keepAlive lasts until the process ends. The
    // benchmarks call this ahead of their loops, which keeps the set-up out of the times.
    static sFixture* made = new sFixture();
    return *made;
}

void BM_ScriptV5_Write200(benchmark::State& state)
{
    sFixture& f = fixture();
    for (auto _ : state) {
        // Opened inside the loop, so its closing is timed with each pass. The temporary string of
        // the next statement is gone before it closes.
        zebCore::cPoolScope scope;
        benchmark::DoNotOptimize(writeWith(f.script.get(), "Pelorin::cScriptXMLSerializerHandlerV5").size());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(f.v5.size()));
}
BENCHMARK(BM_ScriptV5_Write200)->Unit(benchmark::kMillisecond);

void BM_SerializedObjects_WriteScript200(benchmark::State& state)
{
    sFixture& f = fixture();
    for (auto _ : state) {
        zebCore::cPoolScope scope;
        benchmark::DoNotOptimize(writeWith(f.script.get(), "zebXML::cSerializedObjectsXMLSerializerHandler").size());
    }
    // Counted in bytes of the generic text, not of version 5. Between the two formats compare the
    // time per iteration, as the bytes per second have different bases.
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(f.generic.size()));
}
BENCHMARK(BM_SerializedObjects_WriteScript200)->Unit(benchmark::kMillisecond);

// The generic writer through its document tree and the XML library's serialiser, as the script
// writers write (it takes that path for encodings other than UTF-8).
void BM_SerializedObjects_WriteScript200Tree(benchmark::State& state)
{
    sFixture& f = fixture();
    for (auto _ : state) {
        zebCore::cPoolScope scope;
        benchmark::DoNotOptimize(writeWith(f.script.get(), "zebXML::cSerializedObjectsXMLSerializerHandler",
                                           zebIO::cTextEncodingType::ZEB_ISO_8859_1.get())
                                     .size());
    }
    // f.generic is the UTF-8 text, not the ISO-8859-1 one written here. With the same byte count
    // as BM_SerializedObjects_WriteScript200, the two rates relate as the times do.
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(f.generic.size()));
}
BENCHMARK(BM_SerializedObjects_WriteScript200Tree)->Unit(benchmark::kMillisecond);

void BM_ScriptV5_Read200(benchmark::State& state)
{
    sFixture& f = fixture();
    for (auto _ : state) {
        zebCore::cPoolScope scope;
        if (readStates(f.v5) != kStates)
            state.SkipWithError("the script did not read back");
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(f.v5.size()));
}
BENCHMARK(BM_ScriptV5_Read200)->Unit(benchmark::kMillisecond);

void BM_SerializedObjects_ReadScript200(benchmark::State& state)
{
    sFixture& f = fixture();
    for (auto _ : state) {
        zebCore::cPoolScope scope;
        if (readStates(f.generic) != kStates)
            state.SkipWithError("the script did not read back");
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(f.generic.size()));
}
BENCHMARK(BM_SerializedObjects_ReadScript200)->Unit(benchmark::kMillisecond);

// Stops at the document tree and builds no cScript, so it does less than BM_ScriptV5_Read200 does
// with the same bytes.
void BM_Xerces_ParseScript200(benchmark::State& state)
{
    sFixture& f = fixture();
    xercesc::XercesDOMParser parser;
    for (auto _ : state) {
        // The source reads the fixture's bytes in place and does not take them over. The last
        // argument is only an identifier for the input, not a file to open.
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(f.v5.data()), f.v5.size(), "script");
        parser.parse(source);
        benchmark::DoNotOptimize(parser.getDocument());
        // The parser is reused and would otherwise keep the document of every pass until its own
        // end. The document is gone after this call, so it is used before.
        parser.resetDocumentPool();
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(f.v5.size()));
}
BENCHMARK(BM_Xerces_ParseScript200)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace scriptBenchFile
