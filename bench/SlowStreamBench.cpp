// Readers over streams that hand out one byte per read (as pipes, sockets and some entry
// streams may), against the same files read from a stream that hands out everything at once
// (the peer, in the same run). The time of the slow stream should stay a small multiple of the
// peer's: the extra cost is one call per byte, never work that grows with what is left to read.
//
// BM_BMPRead_*: a 24-bit BMP of 10759 × 37 pixels (1.2 MB). BM_XMLParse_*: a document of
// 20000 elements (about 1 MB).
#include <benchmark/benchmark.h>

#include <string>

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cPoolScope.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/support/ShapedStream.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Files/cBMPImageReader.h"
#include "Imaging/Files/cBMPImageWriter.h"
#include "Imaging/Images/cImageFactory.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"

namespace slowStreamBenchFile {

namespace {

const std::string& bmpFile()
{
    static const std::string bytes = [] {
        zebCore::cPoolScope pool;
        auto* factory = new zebImaging::cDefaultImageFactory<unsigned char>();
        zebImaging::cImage<unsigned char>* image =
            factory->createImage(zebImaging::cColorSpace::RGB_COLOR_SPACE.get(), 10759, 37);
        for (int i = 0; i < 10759 * 37 * 3; ++i)
            image->getBytes()[i] = static_cast<unsigned char>(i * 13 % 251);
        auto* out = new zebIO::cBufferOutputStream();
        zebImaging::cBMPImageWriter(out).write(image);
        return std::string(reinterpret_cast<const char*>(out->getBuffer()->getData()),
                           static_cast<std::size_t>(out->getBuffer()->getSize()));
    }();
    return bytes;
}

const std::string& xmlFile()
{
    static const std::string bytes = [] {
        std::string text = "<?xml version=\"1.0\"?><list>";
        for (int i = 0; i < 20000; ++i)
            text += "<item n=\"" + std::to_string(i) + "\">some text of the item</item>";
        return text + "</list>";
    }();
    return bytes;
}

void readBMP(benchmark::State& state, int chunk)
{
    const std::string& bytes = bmpFile();
    for (auto _ : state) {
        zebCore::cPoolScope pool;
        auto* stream = new ioTest::cShapedStream(bytes, chunk);
        zebImaging::cImage<unsigned char>* image = zebImaging::cBMPImageReader(stream, nullptr).read();
        if (image == nullptr)
            state.SkipWithError("the picture did not read");
        benchmark::DoNotOptimize(image);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void parseXML(benchmark::State& state, int chunk)
{
    const std::string& bytes = xmlFile();
    for (auto _ : state) {
        zebCore::cPoolScope pool;
        zebTypes::tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(new ioTest::cShapedStream(bytes, chunk)));
        zebTypes::tPointer<zebXML::cDOMDocument> document(parser->parse());
        if (!document)
            state.SkipWithError("the document did not parse");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_BMPRead_OneBytePerRead(benchmark::State& state) { readBMP(state, 1); }
BENCHMARK(BM_BMPRead_OneBytePerRead)->Unit(benchmark::kMillisecond);

// The peer: the same file handed out whole.
void BM_BMPRead_Whole(benchmark::State& state) { readBMP(state, 1 << 30); }
BENCHMARK(BM_BMPRead_Whole)->Unit(benchmark::kMillisecond);

void BM_XMLParse_OneBytePerRead(benchmark::State& state) { parseXML(state, 1); }
BENCHMARK(BM_XMLParse_OneBytePerRead)->Unit(benchmark::kMillisecond);

// The peer: the same document handed out whole.
void BM_XMLParse_Whole(benchmark::State& state) { parseXML(state, 1 << 30); }
BENCHMARK(BM_XMLParse_Whole)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace slowStreamBenchFile
