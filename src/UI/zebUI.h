#pragma once

// The public headers of zebUI.
#include "UI/Component/Forward.h"
#include "UI/Component/cComponent.h"
#include "UI/cActionEvent.h"
#include "UI/cApplication.h"
#include "UI/cDefaultNativeApplication.h"
#include "UI/cMacApplication.h"
#include "UI/cNativeApplication.h"
