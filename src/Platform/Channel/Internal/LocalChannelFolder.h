#pragma once

#include <string>
#include <vector>

// Where the endpoints of the user's programs are looked for. Internal to the channel's files;
// callers include Platform/Channel/LocalChannel.h.
namespace zebPlatform::localChannelInternal {

// The folders where a running endpoint of the user's may be: the folder set for tests alone,
// else the decided folder and each other place that is the user's alone, in the order of the
// places (none is made). Each ends with "/".
std::vector<std::string> foldersToLookIn();

} // namespace zebPlatform::localChannelInternal
