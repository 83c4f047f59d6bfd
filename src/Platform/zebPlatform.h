#pragma once

// The public headers of zebPlatform.
#include "Platform/AdministratorLauncher.h"
#include "Platform/Bundle.h"
#include "Platform/Demangle.h"
#include "Platform/FileSystem.h"
#include "Platform/Locale.h"
#include "Platform/Process.h"
#include "Platform/RunLoop.h"
#include "Platform/RunLoopBackend.h"
#include "Platform/SoundOutput.h"
#include "Platform/System.h"
#include "Platform/Thread.h"
#include "Platform/UserFolders.h"
#include "Platform/Workspace.h"
