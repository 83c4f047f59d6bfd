#pragma once

#include <string>

// The lock that holds an endpoint's name (a file beside its socket, locked for the endpoint's
// life) and the process that holds it, as the system's table of locks tells it.
namespace zebPlatform {

// Why an endpoint's name was not taken.
struct LocalChannelRefusal
{
    // Another endpoint holds the name, or is being registered under it.
    bool held = false;
    // The process that holds the name's lock, where the system tells it (0 otherwise), and its
    // name as the system knows it, printable.
    int holder = 0;
    std::string holderName;
    // What kept a name that is not held from being taken, naming the place ("" when held).
    std::string reason;
};

// The process that a line of the system's table of locks names as holding a whole-file lock
// (flock) on the file of that device and inode; 0 when the line names none.
int lockTableHolder(const std::string& line, unsigned deviceMajor, unsigned deviceMinor, unsigned long long inode);

} // namespace zebPlatform
