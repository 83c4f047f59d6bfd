#pragma once

#include <string>

// The files a program made for as long as it runs (its sockets, their lock files, a folder of
// its own for them, the replacement of a file it is saving), which an end that skips the
// program's own tidying up removes too: a second quit signal, a quit signal nobody took, an end
// that leaves threads behind. The table is read by a signal handler: its entries are fixed in
// size and taken without a lock.
namespace zebPlatform {

// Registers a file of the program's own: `name` in the folder open as `folder`, or a whole path
// with a folder of -1; one registered as a folder is removed (when empty) after the files. The
// owner registers it once it is its own (before anyone could find it there) and gives the entry
// back before it removes the file itself, while no one else can have put a file at that name.
// Any thread. -1, and nothing removed for it, when the name is empty or too long or the table
// is full.
int removeAtForcedEnd(int folder, const std::string& name, bool isFolder = false);
// The owner removes the entry's file itself now: no forced end touches it any more. One that a
// forced end has taken meanwhile is being removed by it, and the process ends: the caller waits
// for that end. Nothing for -1. Any thread.
void keepFromForcedEnd(int entry);
// Removes every file registered now, files first, then folders, and takes each entry for good:
// async-signal-safe, the step before the process ends without its own tidying up.
void removeForcedEndFiles();

} // namespace zebPlatform
