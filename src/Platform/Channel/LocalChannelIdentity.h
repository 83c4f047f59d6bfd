#pragma once

// Whom the channel between the programs works for and talks to (see LocalChannel.h).
namespace zebPlatform {

// Whether a process running as that user may talk to this one: this process's user and root,
// or, for a root process working for another user (through pkexec), that user alone.
bool isTrustedChannelPeer(unsigned int uid);

} // namespace zebPlatform
