// The installer's command line from arbitrary text, as the peer sends it: split, parsed and
// dispatched (uninstall, rename, reorder; installations are not started here) over a manifest
// of three lessons. Nothing outside the user's data folder may change, and every location the
// installer accepts lies inside it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Core/Application/cNativeApplication.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cPoolScope.h"
#include "Kestrin/cKestrin.h"

namespace fs = std::filesystem;

namespace {

// Built once per process and reused for each input. The process id in the root's name keeps
// fuzzing processes that run side by side out of each other's folders, and outside is a sibling of
// data, so clearing data leaves it alone.
struct Setup
{
    Setup()
    {
        root = "/dev/shm/zeb-kestrin-line-fuzz-" + std::to_string(::getpid());
        data = root / "data";
        lessons = data / "Halvane" / "Lessons";
        outside = root / "outside";
        fs::create_directories(outside);
        std::ofstream(outside / "keep.txt") << "keep";
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        Kestrin::cKestrin::setConsoleWithoutDisplay(true);
        kestrin = Kestrin::cKestrin::getKestrin();
    }
    // Puts the files back before an input: data is deleted whole, then the manifest and its
    // lessons are written anew. Only files are restored; the installer object carries on from the
    // input before.
    void reset()
    {
        fs::remove_all(data);
        fs::create_directories(lessons);
        // The stream is a temporary, closed at the end of this statement, so the manifest is
        // complete on disk before anything reads it.
        std::ofstream(lessons / "Lessons.xml")
            << "<Preferences><ArrayList><PelorinLessonDescriptor><String property=\"identifier\" value=\"a.b.c\"/>"
               "<String property=\"url\" value=\"index.html\"/></PelorinLessonDescriptor><PelorinLessonDescriptor>"
               "<String property=\"identifier\" value=\"a.b.d\"/></PelorinLessonDescriptor><PelorinLessonDescriptor>"
               "<String property=\"identifier\" value=\"x.y.z\"/></PelorinLessonDescriptor></ArrayList></Preferences>";
        // Each folder is a lesson's identifier with its dots as slashes: a.b.c lies in a/b/c.
        for (const char* folder : {"a/b/c", "a/b/d", "x/y/z"}) {
            fs::create_directories(lessons / folder);
            std::ofstream(lessons / folder / "index.html") << "page";
        }
    }
    fs::path root, data, lessons, outside;
    Kestrin::cKestrin* kestrin;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    setup.reset();
    zebCore::cPoolScope pool;
    const zebCore::cString text(std::string(reinterpret_cast<const char*>(data), size));
    zebCore::cNativeApplication* native = zebCore::cNativeApplication::getInstance();
    zebCore::cArrayList<zebCore::cString*>* arguments = native->splitCommandLine(text);
    // The two inserts put the option and its path ahead of the input's own arguments, and parsing
    // starts at index 0 because the list has no program name in front.
    arguments->insert(0, new zebCore::cString("-lessonsManifestLocation"));
    arguments->insert(1, new zebCore::cString((setup.lessons / "Lessons.xml").string()));
    setup.kestrin->parseArguments(arguments, 0, true);
    setup.kestrin->loadLessonsManifest();
    // A null location passes. Otherwise rfind from position 0 matches only a prefix, and the added
    // slash keeps a sibling such as data2 from counting as data.
    for (auto* location : {setup.kestrin->getLessonsManifestLocation(), setup.kestrin->getLessonInstallationLocation(),
                           setup.kestrin->getApplicationPreferencesLocation()})
        if (location != nullptr && location->toFileSystemPath().rfind(setup.data.string() + "/", 0) != 0)
            std::abort();
    (void)setup.kestrin->getLessonLocations();
    (void)setup.kestrin->getFileDownloadSizes();
    // The one operation, but no installation thread.
    if (!setup.kestrin->getUninstallLesson().isEmpty() || !setup.kestrin->getRenameLesson().isEmpty() ||
        !setup.kestrin->getReorderLessons().isEmpty())
        (void)setup.kestrin->dispatchCommand();
    // Only the constructor writes this file, so once an input removes it, it stays missing.
    if (!fs::exists(setup.outside / "keep.txt"))
        std::abort();
    return 0;
}
