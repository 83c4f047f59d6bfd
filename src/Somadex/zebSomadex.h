#pragma once

// The public headers of zebSomadex.
#include "Somadex/cIdentifiableObjectStateModel.h"
#include "Somadex/cIdentifiableObjectStateModelUndoableProducer.h"
