/*
 * Answers questions about the user, process and machine, and carries console lines, alerts and the
 * screen size through parts that can be swapped at run time. Each swappable part is a global with
 * its own mutex. The console sink and the screen provider are copied under the lock and called
 * after it is released, so they may call back into these functions without deadlock. Reading a
 * console line keeps the calling thread's run loop turning where standard input can be watched,
 * and blocks otherwise.
 */
#include "Platform/System.h"

#include <uuid/uuid.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "Platform/Kit/KitApplication.h"
#include "Platform/RunLoop.h"
#include "Platform/Thread.h"

namespace zebPlatform {

std::string getUserName()
{
    // The effective user, which differs from the real one in a set-user-ID program.
    return getUserName(geteuid());
}

std::string getUserName(unsigned int uid)
{
    // sysconf answers -1 when the system sets no limit, so the size is only a first guess.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    passwd entry{};
    passwd* result = nullptr;
    // ERANGE means the entry did not fit. The buffer doubles, from 16384 to 32768 and so on, and
    // growth ends once it holds 1 MiB; a failure then leaves result null.
    while (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &result) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (result == nullptr || result->pw_name == nullptr)
        return std::string();
    // pw_name points into the local buffer, so the name is copied out before that is freed.
    return result->pw_name;
}

std::string createUUIDString()
{
    uuid_t id;
    uuid_generate_random(id);
    // 36 characters and the terminating zero.
    char text[37] = {};
    uuid_unparse_upper(id, text);
    return text;
}

std::string getExecutablePath()
{
    std::error_code error;
    // The error_code overload reports failure without throwing.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.string();
}

namespace {
std::mutex gVersionMutex;
OperatingSystemVersion gVersion{10, 15, 7};
} // namespace

OperatingSystemVersion getOperatingSystemVersion()
{
    std::lock_guard<std::mutex> lock(gVersionMutex);
    return gVersion;
}

void setOperatingSystemVersion(const OperatingSystemVersion& version)
{
    std::lock_guard<std::mutex> lock(gVersionMutex);
    gVersion = version;
}

bool isBigEndian()
{
    // The byte at the lowest address is 0x01 on a big-endian machine and 0x02 on a little-endian
    // one.
    const std::uint16_t probe = 0x0102;
    unsigned char first = 0;
    std::memcpy(&first, &probe, 1);
    return first == 0x01;
}

void sleepMilliseconds(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace {

std::mutex gConsoleMutex;
std::function<void(const std::string&)> gConsoleSink;

// The alert is the presenter's (the desktop's beep on screen, a line of the null presenter's
// record headless), rung on the main thread; there are no named sounds.
class PresenterSoundPlayer : public SystemSoundPlayer
{
public:
    void playAlert() override
    {
        // From another thread the beep is only posted, so the call returns before it sounds.
        if (isMainThread())
            KitApplication::shared().beep();
        else
            RunLoop::main().post([] { KitApplication::shared().beep(); });
    }
    bool playNamedSound(const std::string&) override { return false; }
};

PresenterSoundPlayer gDefaultPlayer;
std::mutex gSoundMutex;
SystemSoundPlayer* gSoundPlayer = nullptr;

std::mutex gScreenMutex;
std::function<bool(int&, int&)> gScreenProvider;

} // namespace

void writeConsoleLine(const std::string& text)
{
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard<std::mutex> lock(gConsoleMutex);
        sink = gConsoleSink;
    }
    if (sink) {
        sink(text);
        return;
    }
    const std::string line = text + "\n";
    // Held until the whole line is out, because write may take only part of it: with 4 of 10 bytes
    // taken, the next pass sends the other 6. An interrupted write is repeated; another error
    // drops the rest of the line.
    std::lock_guard<std::mutex> lock(gConsoleMutex);
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(STDERR_FILENO, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
}

void setConsoleLineSink(std::function<void(const std::string&)> sink)
{
    std::lock_guard<std::mutex> lock(gConsoleMutex);
    gConsoleSink = std::move(sink);
}

bool readConsoleLine(std::string& line, const std::function<bool()>& givenUp)
{
    line.clear();
    enum class Read { WAITING, LINE, END, FAILED };
    Read state = Read::WAITING;
    // One character at a time: what follows the line stays for the next reader. Input found
    // empty when it was said to be ready is waited for again; a read that fails is no end of
    // the input, and what came of its line before it is no answer.
    auto take = [&](bool watched) {
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && (errno == EINTR || (watched && errno == EAGAIN)))
            return;
        if (n < 0)
            state = Read::FAILED;
        else if (n == 0)
            state = Read::END;
        else if (c == '\n')
            state = Read::LINE;
        else
            line.push_back(c);
    };
    RunLoop& loop = RunLoop::current();
    // The handler refers to this call's locals, so the descriptor must be removed before
    // returning.
    if (loop.addDescriptor(STDIN_FILENO, DESCRIPTOR_READABLE, [&](int, unsigned) { take(true); })) {
        loop.runUntil([&] { return state != Read::WAITING || givenUp(); }, std::chrono::hours(24), RunLoopMode::MODAL);
        loop.removeDescriptor(STDIN_FILENO);
    } else {
        while (state == Read::WAITING)
            take(false);
    }
    // Still WAITING means the loop ended without a full line, so characters already taken are
    // dropped.
    if (state == Read::WAITING || state == Read::FAILED)
        line.clear();
    // An empty line ended by a line feed is an answer: true with no text. At the input's end,
    // "abc" gives true and nothing read gives false.
    return state == Read::LINE || !line.empty();
}

SystemSoundPlayer& getSystemSoundPlayer()
{
    std::lock_guard<std::mutex> lock(gSoundMutex);
    // The reference is used after the lock is gone, so an installed player must stay alive while
    // callers may hold it.
    return gSoundPlayer != nullptr ? *gSoundPlayer : gDefaultPlayer;
}

void setSystemSoundPlayer(SystemSoundPlayer* player)
{
    std::lock_guard<std::mutex> lock(gSoundMutex);
    gSoundPlayer = player;
}

bool getMainScreenSize(int& width, int& height)
{
    std::function<bool(int&, int&)> provider;
    {
        std::lock_guard<std::mutex> lock(gScreenMutex);
        provider = gScreenProvider;
    }
    width = 0;
    height = 0;
    // A provider that fails may already have written a size, so both values are zeroed again.
    if (!provider || !provider(width, height)) {
        width = 0;
        height = 0;
        return false;
    }
    return true;
}

void setMainScreenSizeProvider(std::function<bool(int&, int&)> provider)
{
    std::lock_guard<std::mutex> lock(gScreenMutex);
    gScreenProvider = std::move(provider);
}

} // namespace zebPlatform
