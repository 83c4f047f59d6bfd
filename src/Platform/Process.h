#pragma once

#include <functional>
#include <string>

// The running process's place in the file system, and its parent.
namespace zebPlatform {

class RunLoop;

// The current directory ("" when the system cannot tell, for example when it was removed).
std::string getCurrentDirectory();

// Changes the current directory; false when the system refuses.
bool setCurrentDirectory(const std::string& path);

// The path with ".", ".." and repeated separators resolved lexically and no trailing
// separator (except for "/" itself); "" stays "".
std::string standardizePath(const std::string& path);

// The most memory the process has held resident so far, in bytes (0 when the system cannot
// tell). It never decreases.
long long getPeakResidentBytes();

// Whether the process runs under valgrind (false when the build had no valgrind header to ask
// with).
bool isRunningUnderValgrind();

// Calls `ended` once, on the loop's thread, when the process that started this one has ended
// (at once, posted, when it has ended already). False when the system cannot watch it. The
// parent is the one this process has when it is called: a starter that ended before then has
// handed it to another already, which this watches instead.
bool callWhenParentEnds(RunLoop& loop, std::function<void()> ended);

// Calls `ended` once, on the loop's thread, when the process that started this one and gave it
// its input has ended: the parent, as long as it holds that input open (the pipe whose other end
// it writes). A starter that ended before this looked is an end too: the parent then is another
// (the one that took this process on), which holds no such input. Where the parent's
// descriptors cannot be looked at, the parent is taken as the starter. The starter is watched,
// not the input: a process that holds the input open after it does not keep this one. False
// when the system cannot watch it.
bool callWhenStarterEnds(RunLoop& loop, std::function<void()> ended);

// Calls `ended` once, on the loop's thread, when the standard input comes to its end (or fails):
// a starter that gives this process a pipe only it writes to ends it so, closing it or ending,
// before this looked as much as after. What comes through the input meanwhile is read and
// dropped. False when the input cannot be watched (a regular file on a loop that cannot
// watch one, say).
bool callWhenInputEnds(RunLoop& loop, std::function<void()> ended);

} // namespace zebPlatform
