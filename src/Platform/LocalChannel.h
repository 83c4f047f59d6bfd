#pragma once

// The channel between the programs has a folder of its own: its public header is
// Platform/Channel/LocalChannel.h, which the sources that still name this one reach through it.
#include "Platform/Channel/LocalChannel.h"
