#pragma once

// The installer the lesson fuzz targets install into: a user data folder of the process's own
// with its lessons folder (removed when the process ends), the installer started on it, and
// one installation of an archive's bytes that is undone again.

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

namespace kestrinFuzz {

namespace fs = std::filesystem;

struct Setup
{
    explicit Setup(const std::string& name)
    {
        root = "/dev/shm/zeb-" + name + "-fuzz-" + std::to_string(::getpid());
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
        // The installer's questions are answered no from an empty input.
        if (std::freopen("/dev/null", "r", stdin) == nullptr)
            std::abort();
    }
    ~Setup()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Whether the path is the folders' own or lies in the lessons folder.
    bool isInside(const fs::path& path) const
    {
        return path.string().rfind(lessons.string() + "/", 0) == 0 || path == archive || path == root / "data" ||
               path == root / "data" / "Halvane" || path == lessons;
    }

    fs::path root;
    fs::path lessons;
    fs::path archive;
    Kestrin::cKestrin* kestrin;
};

// Installs the bytes as an archive, calls look with the installer when it has run, then undoes
// the installation and empties the lessons folder again; false when something was written
// outside the lessons folder.
template <class Look>
bool installOnce(Setup& s, const std::string& bytes, Look look)
{
    if (std::FILE* file = std::fopen(s.archive.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    zebCore::cPoolScope pool;
    auto* installer =
        new Kestrin::cFileKestrin(new zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(s.archive.string()))), 0);
    installer->run();
    bool inside = true;
    for (const auto& entry : fs::recursive_directory_iterator(s.root))
        if (!s.isInside(entry.path()))
            inside = false;
    look(*installer);
    installer->restoreBackup();
    for (const auto& entry : fs::directory_iterator(s.lessons))
        fs::remove_all(entry.path());
    return inside;
}

inline bool installOnce(Setup& s, const std::string& bytes)
{
    return installOnce(s, bytes, [](Kestrin::cFileKestrin&) {});
}

} // namespace kestrinFuzz
