#pragma once

// The public headers of zebSomadex.
#include "Somadex/Colors/Forward.h"
#include "Somadex/Colors/cColorTable.h"
#include "Somadex/Colors/cColorTableXMLDeserializerHandler.h"
#include "Somadex/Terms/Forward.h"
#include "Somadex/Terms/cAnatomicalTerm.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"
#include "Somadex/Terms/cAnatomicalTermDatabaseProxy.h"
#include "Somadex/Terms/cAnatomicalTermDatabaseXMLDeserializerHandler.h"
#include "Somadex/Terms/cAnatomicalTermInfo.h"
#include "Somadex/Terms/cAnatomicalTermInfoDatabase.h"
#include "Somadex/Terms/cAnatomicalTermInfoSet.h"
#include "Somadex/Terms/cMultilingualAnatomicalTerm.h"
#include "Somadex/Terms/cMultilingualAnatomicalTermDatabase.h"
#include "Somadex/cIdentifiableObjectStateModel.h"
#include "Somadex/cIdentifiableObjectStateModelUndoableProducer.h"
