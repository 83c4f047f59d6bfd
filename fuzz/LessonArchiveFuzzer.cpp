// A lesson archive or descriptor file from arbitrary bytes, installed by the installer into a
// lessons folder of its own and undone again: nothing may be written outside the lesson's
// folder. The same bytes are read as an installed-lessons manifest and as a descriptor message.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Core/Objects/cPoolScope.h"
#include "IO/support/ZipWriter.h"
#include "Kestrin/cKestrin.h"
#include "Kestrin/cLessonDescriptorIPCObject.h"
#include "KestrinFuzzSupport.h"

namespace {

kestrinFuzz::Setup& setup()
{
    static kestrinFuzz::Setup made("lesson");
    return made;
}

bool installOnce(const std::string& bytes)
{
    return kestrinFuzz::installOnce(setup(), bytes);
}

} // namespace

// The XML library keeps a few things of its own from its first document on: one archive goes
// through before the inputs, so that they do not count as leaks of the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string descriptor =
        "<PelorinLessonDescriptor><url>index.html</url><identifier>a.b.c</identifier></PelorinLessonDescriptor>";
    for (const int method : {0, 8})
        installOnce(ioTest::makeZip({{"manifest.xml", descriptor, method}, {"index.html", "x", method}}));
    for (const char* text : {"PK no archive, no XML", "<x/>"})
        installOnce(text);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kestrinFuzz::Setup& setup = ::setup();
    if (!installOnce(std::string(reinterpret_cast<const char*>(data), size)))
        std::abort();
    zebCore::cPoolScope pool;
    zebCore::cString error;
    (void)Kestrin::cKestrin::readLessonsManifest(zebIO::cUNCPath(zebCore::cStringBase(setup.archive.string())), error);
    auto* descriptor = new Kestrin::cLessonDescriptor();
    Kestrin::cLessonDescriptorIPCObject::readPayload(data, size, *descriptor);
    (void)descriptor->getLessonPath();
    (void)descriptor->hasValidIdentifier();
    return 0;
}
