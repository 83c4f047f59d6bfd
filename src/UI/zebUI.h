#pragma once

// The public headers of zebUI.
#include "UI/Actions/Forward.h"
#include "UI/Actions/cActionEvent.h"
#include "UI/cApplication.h"
#include "UI/cDefaultNativeApplication.h"
#include "UI/cMacApplication.h"
#include "UI/cNativeApplication.h"
