/*
 * Decides whether the XML fast path is on: the loaded XML library's build-id must equal the
 * recorded one, unless a test has set the answer.
 */
#include "XML/DOM/XMLFastPath.h"

#include <atomic>
#include <string>

#include "Platform/LoadedLibraries.h"
#include "XML/DOM/XMLLinkedLibrary.h"

namespace zebXML {

namespace {

bool loadedXMLLibraryIs(const char* recordedBuildId)
{
    if (!ZEB_XML_FAST_PATH || recordedBuildId == nullptr || *recordedBuildId == 0)
        return false;
    const std::string loaded = zebPlatform::getLoadedLibraryBuildId(linkedXMLLibrarySoname());
    return !loaded.empty() && loaded == recordedBuildId;
}

// A test's decision (0 or 1), or -1 while the build's recorded build-id decides.
std::atomic<int> gTestedFastPath{-1};

} // namespace

bool isXMLFastPathOn()
{
    const int tested = gTestedFastPath.load(std::memory_order_acquire);
    if (tested >= 0)
        return tested != 0;
    // Worked out once, on the first call without a test decision, then kept for the process.
    static const bool agrees = loadedXMLLibraryIs(linkedXMLLibraryBuildId());
    return agrees;
}

void recheckXMLFastPath(const char* recordedBuildId)
{
    // Null hands the decision back to the build's own id; an empty string stores 0, which is off.
    gTestedFastPath.store(recordedBuildId != nullptr ? (loadedXMLLibraryIs(recordedBuildId) ? 1 : 0) : -1,
                          std::memory_order_release);
}

} // namespace zebXML
