#pragma once

// Whom the channel between the programs works for and talks to (see LocalChannel.h).
namespace zebPlatform {

// Whether a process running as that user may talk to this one.
bool isTrustedChannelPeer(unsigned int uid);

} // namespace zebPlatform
