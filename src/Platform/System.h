#pragma once

#include <functional>
#include <string>

// Operating-system queries of the platform layer.
namespace zebPlatform {

// The login name of the user running the process ("" when the system cannot tell).
std::string getUserName();
// The login name of that user ("" when the system knows none).
std::string getUserName(unsigned int uid);

// A new random UUID as 36 upper-case characters (8-4-4-4-12 hexadecimal digits with hyphens).
std::string createUUIDString();

// The full path of the running executable ("" when the system cannot tell).
std::string getExecutablePath();

// The operating-system version the framework reports. The programs were written against
// release numbers of the form 10.minor.patch; these fixed values satisfy every check of
// that form.
struct OperatingSystemVersion
{
    int major;
    int minor;
    int patch;
};
OperatingSystemVersion getOperatingSystemVersion();
// Replaces the reported version (tests of the release numbering).
void setOperatingSystemVersion(const OperatingSystemVersion& version);

bool isBigEndian();

// Suspends the calling thread; nothing for 0 or less.
void sleepMilliseconds(int milliseconds);

// One console line: the text followed by a line feed, written to standard error in one
// piece so that lines of several threads never mix.
void writeConsoleLine(const std::string& text);
// Sends console lines elsewhere (tests); an empty function restores standard error.
void setConsoleLineSink(std::function<void(const std::string&)> sink);
// Reads a line of standard input (without its line feed) as a modal panel waits for its
// answer: the calling thread's run loop runs meanwhile in the modal mode (posted calls and
// watched descriptors go on, timers wait). Input that cannot be watched (a file) is read at
// once. A last line without a line feed counts. False, with the line empty, at the input's
// end before any character, when a read fails, or once `givenUp` holds (tested after every
// pass of the loop; whoever makes it hold from another thread wakes the loop).
bool readConsoleLine(std::string& line, const std::function<bool()>& givenUp);

// The alert sounds of the system: -1 the alert, 0 and 1 the two named sounds. Nothing is
// heard until a sound backend is installed.
class SystemSoundPlayer
{
public:
    virtual ~SystemSoundPlayer() = default;
    virtual void playAlert() = 0;
    // Answers false when no sound of that name exists.
    virtual bool playNamedSound(const std::string& name) = 0;
};
SystemSoundPlayer& getSystemSoundPlayer();
// Installs a backend (not owned); null restores the default one, whose alert is the
// presenter's beep and which has no named sounds.
void setSystemSoundPlayer(SystemSoundPlayer* player);

// The size of the main screen; false when there is none (no presenter installed).
bool getMainScreenSize(int& width, int& height);
// The presenter publishes its screen here; an empty function means no screen.
void setMainScreenSizeProvider(std::function<bool(int&, int&)> provider);

} // namespace zebPlatform
