// A dataset manifest's file url from the input: the path check must skip every url whose local
// path or whose request, as a server decodes it (its "%XX" escapes once, "\" as "/", dot
// segments resolved), would leave the dataset's folder or name a folder, and a manifest of that
// one entry lists it exactly when the check lets it through, with the url as written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Core/Objects/cPoolScope.h"
#include "DatasetFuzzSupport.h"
#include "IO/Locations/cURI.h"

namespace {

const char* const BASE = "http://127.0.0.1:9/base/";
const char* const FOLDER = "/base/v2/net.example.paths/";

Pelorin::cDatasetManifest* manifest()
{
    return datasetFuzz::manifest("net.example.paths", BASE);
}

// Whether the path stays below its folder and names no folder there: as a file path, or as a
// request reads it (the path ends at "?" or "#", its escapes are decoded once, "\" is "/").
bool staysInside(const std::string& path, const bool& request)
{
    std::string text = path;
    if (request) {
        text = zebIO::cURI::decodeBytes(text.substr(0, text.find_first_of("?#")));
        for (char& c : text)
            if (c == '\\')
                c = '/';
    }
    if (text.empty() || text.front() == '/' || text.back() == '/')
        return false;
    int depth = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('/', start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        depth += part == ".." ? -1 : (part.empty() || part == "." ? 0 : 1);
        if (depth < 0)
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

[[noreturn]] void fail(const char* what, const std::string& url)
{
    std::fprintf(stderr, "%s: %s\n", what, url.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Text an attribute carries as it stands: no control characters, which XML refuses, and
    // none of the characters it would have to escape.
    std::string url;
    for (std::size_t i = 0; i < size && i < 512; ++i)
        if ((data[i] >= 0x20 || data[i] == '\t') && data[i] != '&' && data[i] != '<' && data[i] != '"')
            url.push_back(static_cast<char>(data[i]));
    zebCore::cPoolScope pool;
    const zebCore::cString text(url.c_str());
    const bool contained = Pelorin::cDatasetManifest::isContainedPath(text);
    if (contained && url.find(':') != std::string::npos && url.find(':') < url.find('/'))
        fail("a scheme passed", url);
    if (contained && (!staysInside(url, false) || !staysInside(url, true)))
        fail("a path that leaves the folder passed", url);

    Pelorin::cDatasetManifest* m = manifest();
    const std::string document = "<M><File url=\"" + url + "\" size=\"1\"/></M>";
    zebTypes::tPointer<Pelorin::cDatasetManifest::cDatasetInfo> info(
        m->readManifest(reinterpret_cast<const unsigned char*>(document.data()), document.size()));
    Pelorin::cDatasetManifest::tFiles* files = info->getFiles();
    const int listed = files != nullptr ? files->size() : 0;
    // The parser may read the url otherwise than the bytes (not UTF-8): compare only what it read.
    if (listed > 1)
        fail("one entry listed twice", url);
    if (listed == 1) {
        zebNetworking::cDownloadableFile* file = files->get(0);
        const std::string request = file->getSource()->getRawPath().toStdString();
        // After the folder's "/", a further "/" is an empty segment, not the root.
        if (request.rfind(FOLDER, 0) != 0 || !staysInside("./" + request.substr(std::string(FOLDER).size()), true))
            fail("a request that leaves the folder", url);
        std::string folder = m->getManifestFile()->getPath().getParent(1).toFileSystemPath();
        if (folder.empty() || folder.back() != '/')
            folder += '/';
        const std::string output = file->getOutputFile()->toFileSystemPath();
        if (output.rfind(folder, 0) != 0 || !staysInside(output.substr(folder.size()), false))
            fail("a local file that leaves the folder", url);
    } else if (contained && text.toStdString() == url) {
        fail("a contained url not listed", url);
    }
    return 0;
}
