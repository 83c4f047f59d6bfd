#pragma once

// The public headers of zebSomadex.
#include "Somadex/States/Forward.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "Somadex/States/cIdentifiableObjectStateModelUndoableProducer.h"
