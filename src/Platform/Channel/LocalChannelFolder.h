#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The folder of the channel between the programs: the places it may be in, in their order, the
// one decided on, and why none was had. The endpoints live there (see LocalChannel.h).
namespace zebPlatform {

// Room an endpoint's or another socket's name may take after the folder, its end included.
constexpr std::size_t SOCKET_NAME_ROOM = 40;

// A folder tried for sockets and what kept it out ("" when its path leaves no room for a
// socket's name).
struct RefusedSocketFolder
{
    std::string path;
    std::string reason;
};

// The folder the endpoints and the program's other sockets live in: the first, made when
// missing, whose socket paths fit an address and which is this user's alone, of the user's
// runtime folder, a folder of the user's under the temporary one and one under /tmp (under the
// folder that PELORIN_SOCKET_TMP names instead, where it names one of the user's alone, for a
// process working for its own user; /tmp as the temporary folder is replaced too). A place
// that cannot be made or is another's (another owner, other permissions, a link, a file) is
// left as it is and the next is tried; "" when none is had. Decided once, at the first ask:
// later asks answer the same, whatever is made or taken away in those places meanwhile.
std::string getLocalChannelFolder();
// The same, adding each place refused to `refused`, in the order tried.
std::string getLocalChannelFolder(std::vector<RefusedSocketFolder>& refused);
// Why the channel has no folder, naming each place tried and what kept it out when the folder
// was decided; "" when it has one.
std::string whyNoLocalChannelFolder();
// A new folder of an unguessable name (mode 0700) for sockets that only this process's own
// children are told of: under the temporary folder, else, where that one's path leaves no room
// for a socket's name, under /tmp; "" when none can be made (each place refused is added).
std::string makeUnguessableSocketFolder(const std::string& prefix, std::vector<RefusedSocketFolder>& refused);
// The places refused, in one text ("/tmp/pelorin-0 is a folder owned by uid 12345; ...").
std::string describeRefusedSocketFolders(const std::vector<RefusedSocketFolder>& refused);
// Tests: endpoints in another folder (which must exist); "" gives the user's folder back,
// decided anew at the next ask as in a new program.
void setLocalChannelFolder(const std::string& folder);
// Tests: the folder that stands for /tmp as the last place of the sockets' folders (which must
// exist); "" gives /tmp back. The user's folder is decided anew at the next ask.
void setSocketFolderLastRoot(const std::string& folder);

} // namespace zebPlatform
