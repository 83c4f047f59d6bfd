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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    // The installer's questions are answered no from an empty input.
    static bool quiet = std::freopen("/dev/null", "r", stdin) != nullptr && std::freopen("/dev/null", "w", stderr);
    (void)quiet;
    if (std::FILE* file = std::fopen(setup.archive.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    zebCore::cPoolScope pool;
    auto* installer = new Kestrin::cFileKestrin(new zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(setup.archive.string()))), 0);
    installer->run();
    // Everything written stands inside the lessons folder.
    for (const auto& entry : fs::recursive_directory_iterator(setup.root)) {
        const fs::path path = entry.path();
        const bool inside = path.string().rfind(setup.lessons.string() + "/", 0) == 0;
        if (!inside && path != setup.archive && path != setup.root / "data" && path != setup.root / "data" / "Halvane" &&
            path != setup.lessons)
            std::abort();
    }
    installer->restoreBackup();
    for (const auto& entry : fs::directory_iterator(setup.lessons))
        fs::remove_all(entry.path());

    zebCore::cString error;
    (void)Kestrin::cKestrin::readLessonsManifest(zebIO::cUNCPath(zebCore::cStringBase(setup.archive.string())), error);
    auto* descriptor = new Kestrin::cLessonDescriptor();
    Kestrin::cLessonDescriptorIPCObject::readPayload(data, size, *descriptor);
    (void)descriptor->getLessonPath();
    (void)descriptor->hasValidIdentifier();
    return 0;
}
