#pragma once

// Forward declarations of the classes in Platform/Channel.

namespace zebPlatform {
class LocalChannelConnection;
struct RefusedSocketFolder;
class LocalChannelFrameReader;
struct LocalChannelRefusal;
class LocalChannelReply;
class LocalChannelServer;
} // namespace zebPlatform
