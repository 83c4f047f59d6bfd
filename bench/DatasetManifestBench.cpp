// A dataset's manifest of 5000 files: reading it and finding which of its files are still to be
// fetched from a dataset folder that holds them all, against libxml2 reading the same document
// and a plain loop asking the file system for the same 5000 sizes, in one run: compare
// BM_DatasetManifest_Read5000 with BM_LibXML2_Read5000 and BM_DatasetManifest_FilesToDownload5000
// with BM_Stat_Sizes5000.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifdef ZEB_HAVE_LIBXML2
#include <libxml/parser.h>
#include <libxml/tree.h>
#endif

#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Datasets/Data/cNetworkDatasetReference.h"
#include "Pelorin/Datasets/cDatasetManifest.h"
#include "Pelorin/Shell/cPelorin.h"
#include "support/Peers.h"

namespace datasetManifestBenchFile {

namespace {

// The benchmarks' names spell this number out, so the two must change together.
constexpr int FILES = 5000;

// What the benchmarks share: the manifest's text, the paths and sizes of its files for the plain
// loop, and the reader. The folder is declared first and so is destroyed last, after the reader
// that works below it.
struct sDataset
{
    benchPeers::ScratchFolder folder;
    std::string manifest;
    std::vector<std::string> paths;
    std::vector<long long> sizes;
    zebTypes::tPointer<Pelorin::cDatasetManifest> reader;
};

// Builds the dataset at the first call and hands out the same one from then on. The benchmarks
// call it before their loops, so the 5000 file writes are not timed.
sDataset& dataset()
{
    static sDataset made = [] {
        sDataset d;
        ::setenv("XDG_DATA_HOME", d.folder.path().c_str(), 1);
        // The class must be named before the first getInstance(), which makes the application from
        // it. XDG_DATA_HOME is set earlier still, so that the data folder looked up from here on
        // is the scratch folder.
        zebCore::cTypedSingletonFactory<zebCore::cApplication>::setSingletonClass(Pelorin::cPelorin::ZEB_CLASS);
        Pelorin::cPelorin::getInstance();
        auto* reference = new zebImaging::cNetworkDatasetReference();
        reference->setIdentifier(new zebCore::cString("net.example.bench"));
        reference->setBaseURI(new zebIO::cURI(zebCore::cStringBase("http://127.0.0.1:9/base/")));
        d.reader = new Pelorin::cDatasetManifest(reference);
        // The manifest's urls are appended to this as they are, so it has to end in a slash.
        const std::string root = d.reader->getManifestFile()->getPath().getParent(1).toFileSystemPath();
        d.manifest = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DatasetManifest name=\"Bench body\">\n";
        for (int i = 0; i < FILES; ++i) {
            // A hundred files to a folder, 50 folders in all. File 1234 becomes slices/12/1234.png
            // with a size of 64 + 1234 % 97 = 134 bytes; sizes run from 64 to 160.
            const std::string url = "slices/" + std::to_string(i / 100) + "/" + std::to_string(i) + ".png";
            const long long size = 64 + i % 97;
            std::filesystem::create_directories(std::filesystem::path(root + url).parent_path());
            // The content is mere filler and no picture: what counts is that the length on disk
            // equals the size in the manifest, or the file would be reported as missing.
            benchPeers::writeFile(root + url, std::string(static_cast<std::size_t>(size), 'x'));
            d.manifest += "  <File url=\"" + url + "\" size=\"" + std::to_string(size) + "\"/>\n";
            d.paths.push_back(root + url);
            d.sizes.push_back(size);
        }
        d.manifest += "</DatasetManifest>\n";
        return d;
    }();
    return made;
}

} // namespace

void BM_DatasetManifest_Read5000(benchmark::State& state)
{
    sDataset& d = dataset();
    const auto* bytes = reinterpret_cast<const unsigned char*>(d.manifest.data());
    for (auto _ : state) {
        // Declared before info and so closed after it: what a round leaves in the pool is cleared
        // within that round and is part of its time.
        zebCore::cPoolScope pool;
        zebTypes::tPointer<Pelorin::cDatasetManifest::cDatasetInfo> info(d.reader->readManifest(bytes, d.manifest.size()));
        benchmark::DoNotOptimize(info->getTotalSize());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.manifest.size()));
    state.SetItemsProcessed(state.iterations() * FILES);
}
BENCHMARK(BM_DatasetManifest_Read5000)->Unit(benchmark::kMillisecond);

// Reads the manifest once, untimed, and then times only the comparison with the folder. One pool
// spans the whole run here, not one per round.
void BM_DatasetManifest_FilesToDownload5000(benchmark::State& state)
{
    sDataset& d = dataset();
    zebCore::cPoolScope pool;
    zebTypes::tPointer<Pelorin::cDatasetManifest::cDatasetInfo> info(
        d.reader->readManifest(reinterpret_cast<const unsigned char*>(d.manifest.data()), d.manifest.size()));
    for (auto _ : state) {
        // Must come before the question: a list kept from the round before could otherwise answer
        // it without a look at the files.
        info->reset();
        // The files were all written at their listed sizes, so a list that is not empty means the
        // folder was not found as set up.
        if (info->getFilesToDownload()->size() != 0)
            state.SkipWithError("files missing");
        benchmark::DoNotOptimize(info->getBytesToDownload());
    }
    state.SetItemsProcessed(state.iterations() * FILES);
}
BENCHMARK(BM_DatasetManifest_FilesToDownload5000)->Unit(benchmark::kMillisecond);

void BM_Stat_Sizes5000(benchmark::State& state)
{
    sDataset& d = dataset();
    for (auto _ : state) {
        int missing = 0;
        for (std::size_t i = 0; i < d.paths.size(); ++i) {
            // Takes the failure as a value, so that an absent file is counted and does not throw.
            std::error_code error;
            const auto size = std::filesystem::file_size(d.paths[i], error);
            // The condition covers both tests: 1 is added when the size could not be read or
            // differs from the listed one, otherwise 0.
            missing += error || static_cast<long long>(size) != d.sizes[i] ? 1 : 0;
        }
        benchmark::DoNotOptimize(missing);
    }
    state.SetItemsProcessed(state.iterations() * FILES);
}
BENCHMARK(BM_Stat_Sizes5000)->Unit(benchmark::kMillisecond);

#ifdef ZEB_HAVE_LIBXML2
void BM_LibXML2_Read5000(benchmark::State& state)
{
    sDataset& d = dataset();
    for (auto _ : state) {
        // The flag forbids network access, and the file name only labels the document, which is
        // read from memory.
        xmlDocPtr document = xmlReadMemory(d.manifest.data(), static_cast<int>(d.manifest.size()), "manifest.xml",
                                           nullptr, XML_PARSE_NONET);
        long long total = 0;
        for (xmlNodePtr node = xmlDocGetRootElement(document)->children; node != nullptr; node = node->next) {
            // The line breaks and indents between the elements are text nodes among the same
            // children, so they have to be passed over.
            if (node->type != XML_ELEMENT_NODE || xmlStrcmp(node->name, BAD_CAST "File") != 0)
                continue;
            // xmlGetProp() returns a copy that the caller owns, hence the two xmlFree() calls
            // below; the document itself goes with xmlFreeDoc().
            xmlChar* url = xmlGetProp(node, BAD_CAST "url");
            xmlChar* size = xmlGetProp(node, BAD_CAST "size");
            total += std::atoll(reinterpret_cast<const char*>(size));
            benchmark::DoNotOptimize(url);
            xmlFree(url);
            xmlFree(size);
        }
        benchmark::DoNotOptimize(total);
        xmlFreeDoc(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.manifest.size()));
    state.SetItemsProcessed(state.iterations() * FILES);
}
BENCHMARK(BM_LibXML2_Read5000)->Unit(benchmark::kMillisecond);
#endif

} // namespace datasetManifestBenchFile
