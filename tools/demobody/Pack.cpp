/*
 * Starts one packer process for each of two volumes and later collects how each ended. The
 * constructor builds the two command lines and returns while the packers run; a start that fails
 * is only recorded, because a constructor that threw would skip the destructor and leave a running
 * packer uncollected. Both wait() and the destructor go through finish(), which clears a child's
 * pid so that it is collected once. The slice files must be complete before the constructor runs.
 */
#include "demobody/Pack.h"

#include "demobody/Xml.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace demobody {

std::string colourBrickName() { return "volumes/color.c6bv"; }
std::string labelBrickName() { return "volumes/labels.vbbv"; }

unsigned long long volumeId(const std::string& dataset, const std::string& kind)
{
    // FNV-1a of "<dataset>/<kind>".
    unsigned long long h = 14695981039346656037ull;
    for (unsigned char c : dataset + "/" + kind) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

VolumePacking::VolumePacking(const fs::path& volumepack, const fs::path& folder, const Grid& g,
                             const std::string& dataset)
{
    const std::string scale = floatText(g.spacing.x) + "," + floatText(g.spacing.y) + "," + floatText(g.spacing.z);
    // The range includes its last slice: offset 0 with 300 slices gives "0-299".
    const std::string slices = std::to_string(g.offset[2]) + "-" + std::to_string(g.offset[2] + g.nz - 1);
    fs::create_directories(folder / "volumes");
    const struct
    {
        const char* kind;
        std::string output;
    } volumes[2] = {{"color", colourBrickName()}, {"labels", labelBrickName()}};
    for (int v = 0; v < 2; ++v) {
        char id[32];
        std::snprintf(id, sizeof(id), "%016llx", volumeId(dataset, volumes[v].kind));
        // "small": the demo must stay within its installed size (the "fast" colour file is
        // about 22 MB).
        start(mChildren[v], volumepack,
              {"--scale", scale, "--profile", "small", "--volume-id", id,
               (folder / "slices" / volumes[v].kind / "####.png").string(), slices,
               (folder / volumes[v].output).string()});
        // The second child then keeps pid -1, which finish() skips.
        if (!mStartError.empty())
            break;
    }
}

VolumePacking::~VolumePacking()
{
    for (Child& child : mChildren)
        finish(child);
}

void VolumePacking::start(Child& child, const fs::path& volumepack, const std::vector<std::string>& arguments)
{
    // The output path must stay the last argument, since error messages take it from there.
    child.output = arguments.back();
    // The texts own the characters that argv points into, so the list must not change once the
    // pointers are taken.
    std::vector<std::string> texts = {volumepack.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& t : texts)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    // The packer's summary line is not wanted on the build's output; its errors are.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // posix_spawn returns the error number itself instead of setting errno, and does not search
    // PATH.
    const int status = posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0) {
        // The pid is unspecified after a failed spawn; -1 keeps finish() from waiting for it.
        child.pid = -1;
        mStartError = "cannot run " + volumepack.string() + ": " + std::strerror(status);
    }
}

std::string VolumePacking::finish(Child& child)
{
    if (child.pid < 0)
        return "";
    int status = 0;
    pid_t done;
    // A signal handled by the caller can interrupt the wait, which is then repeated.
    do
        done = waitpid(child.pid, &status, 0);
    while (done < 0 && errno == EINTR);
    child.pid = -1;
    if (done < 0)
        return "lost the packer of " + child.output;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return "";
    if (WIFSIGNALED(status))
        return "volumepack stopped by signal " + std::to_string(WTERMSIG(status)) + " while packing " + child.output;
    return "volumepack failed (exit status " + std::to_string(WEXITSTATUS(status)) + ") while packing " + child.output;
}

void VolumePacking::wait()
{
    // A start error takes precedence, then the first child's failure. Both children are collected
    // before the throw, so none is left running.
    std::string error = mStartError;
    for (Child& child : mChildren) {
        const std::string failure = finish(child);
        if (error.empty())
            error = failure;
    }
    if (!error.empty())
        throw std::runtime_error(error);
}

} // namespace demobody
