#pragma once

// The public headers of zebSomadex.
#include "Somadex/Objects/Forward.h"
#include "Somadex/Objects/cAnatomicalObject.h"
#include "Somadex/Objects/cAnatomicalObjectContainer.h"
#include "Somadex/Objects/cAnatomicalObjectProxy.h"
#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Somadex/Objects/cAnatomicalStructureProxy.h"
#include "Somadex/States/Forward.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "Somadex/States/cIdentifiableObjectStateModelUndoableProducer.h"
