#pragma once

// The public headers of zebDebug.
#include "Debug/cResolvedSceneGraphView.h"
#include "Debug/cSceneGraphViewPanel.h"
#include "Debug/cSceneNodeViewerPanel.h"
