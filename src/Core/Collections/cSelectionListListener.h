#pragma once

// The selection-list listener lives with the selection list it follows.
#include "Core/Collections/cSelectionList.h"
