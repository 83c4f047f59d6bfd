#pragma once

// The public headers of zebUI.
#include "UI/Application/Forward.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cDefaultNativeApplication.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Application/cNativeApplication.h"
#include "UI/cActionEvent.h"
