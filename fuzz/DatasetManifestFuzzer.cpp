// A dataset manifest as outside input: the document is read as a dataset's manifest (its
// files, their sizes and download addresses, what is still to fetch from an empty dataset
// folder) and checked as a signed manifest would be. Every file it lists must lie inside the
// dataset folder and be fetched from below the manifest's address, whatever the document says.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Core/Objects/cPoolScope.h"
#include "DatasetFuzzSupport.h"

namespace {

const char* const BASE = "http://127.0.0.1:9/base/";

Pelorin::cDatasetManifest* manifest()
{
    return datasetFuzz::manifest("net.example.fuzz", BASE);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Pelorin::cDatasetManifest* m = manifest();
    if (m->getManifestFile() == nullptr)
        std::abort();
    const std::string folder = m->getManifestFile()->getPath().getParent(1).toFileSystemPath();
    const std::string address = std::string(BASE) + "v2/net.example.fuzz/";
    zebCore::cPoolScope pool;
    zebTypes::tPointer<Pelorin::cDatasetManifest::cDatasetInfo> info(m->readManifest(data, size));
    Pelorin::cDatasetManifest::tFiles* files = info->getFiles();
    for (int i = 0; files != nullptr && i < files->size(); ++i) {
        const std::string output = files->get(i)->getOutputFile()->toFileSystemPath();
        const std::string source = files->get(i)->getSource()->getText().toStdString();
        if (output.compare(0, folder.size(), folder) != 0 || output.find("/../") != std::string::npos
            || source.compare(0, address.size(), address) != 0) {
            std::fprintf(stderr, "escaped: %s from %s\n", output.c_str(), source.c_str());
            std::abort();
        }
    }
    const long long bytes = info->getBytesToDownload();
    if (bytes < 0 || (info->isComplete() && info->getFilesToDownload()->size() != 0))
        std::abort();
    Pelorin::cDatasetManifest::verifySignature(data, size);
    return 0;
}
