#pragma once

// Named endpoints between the processes of one user: the channel between the two programs.
//
// Each endpoint is a Unix-domain socket named after its endpoint in a folder of the user's own
// (mode 0700: under the runtime folder, or, where there is none, made under the temporary
// folder, its owner checked). Blocks travel in frames that keep their boundaries: a one-way
// block, a block whose sender waits for a 32-bit answer, and that answer. Each end checks the
// credentials of the other: a peer must run as the same user, or as root, which may act as any
// user. A root process started through pkexec works for the user who started it: it talks to
// that user's programs alone, and takes its file steps in their folder as that user.
//
// The channel's public header: its concerns have headers of their own, included here.
#include "Platform/Channel/LocalChannelConnection.h"
#include "Platform/Channel/LocalChannelFolder.h"
#include "Platform/Channel/LocalChannelFrames.h"
#include "Platform/Channel/LocalChannelIdentity.h"
#include "Platform/Channel/LocalChannelLock.h"
#include "Platform/Channel/LocalChannelServer.h"
