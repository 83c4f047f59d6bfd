// A lesson archive or descriptor file from arbitrary bytes, installed by the installer into a
// lessons folder of its own and undone again: nothing may be written outside the lesson's
// folder. The same bytes are read as an installed-lessons manifest and as a descriptor message.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Core/Application/cNativeApplication.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cPoolScope.h"
#include "Kestrin/cFileKestrin.h"
#include "Kestrin/cKestrin.h"
#include "Kestrin/cLessonDescriptorIPCObject.h"
#include "IO/support/ZipWriter.h"

namespace fs = std::filesystem;

namespace {

// A user data folder with the lessons folder, and the installer started on it.
struct Setup
{
    Setup()
    {
        root = "/dev/shm/zeb-lesson-fuzz-" + std::to_string(::getpid());
        lessons = root / "data" / "Halvane" / "Lessons";
        fs::create_directories(lessons);
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        Kestrin::cKestrin::setConsoleWithoutDisplay(true);
        kestrin = Kestrin::cKestrin::getKestrin();
        auto* arguments = new zebCore::cArrayList<zebCore::cString*>();
        for (const std::string text : {std::string("kestrin"), std::string("-lessonsManifestLocation"),
                                       (lessons / "Lessons.xml").string(), std::string("-keepOpen")})
            arguments->add(new zebCore::cString(text));
        zebCore::cNativeApplication::getInstance()->setArguments(arguments);
        kestrin->parseArguments(arguments, 1, true);
        kestrin->loadLessonsManifest();
        archive = root / "archive.zlp";
    }
    fs::path root;
    fs::path lessons;
    fs::path archive;
    Kestrin::cKestrin* kestrin;
};

Setup& setup()
{
    static Setup made;
    return made;
}

// Installs one archive and undoes it again; false when something was written outside.
bool installOnce(const std::string& bytes)
{
    Setup& s = setup();
    if (std::FILE* file = std::fopen(s.archive.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    zebCore::cPoolScope pool;
    auto* installer = new Kestrin::cFileKestrin(new zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(s.archive.string()))), 0);
    installer->run();
    bool inside = true;
    for (const auto& entry : fs::recursive_directory_iterator(s.root)) {
        const fs::path path = entry.path();
        if (path.string().rfind(s.lessons.string() + "/", 0) != 0 && path != s.archive && path != s.root / "data" &&
            path != s.root / "data" / "Halvane" && path != s.lessons)
            inside = false;
    }
    installer->restoreBackup();
    for (const auto& entry : fs::directory_iterator(s.lessons))
        fs::remove_all(entry.path());
    return inside;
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
    Setup& setup = ::setup();
    // The installer's questions are answered no from an empty input.
    static bool quiet = std::freopen("/dev/null", "r", stdin) != nullptr;
    (void)quiet;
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
