#pragma once

// The public headers of zebCore.
#include "Core/cClass.h"
#include "Core/cEvent.h"
#include "Core/cEventListener.h"
#include "Core/cEventProducer.h"
#include "Core/cListenerList.h"
#include "Core/cMemoryManager.h"
#include "Core/cObject.h"
#include "Core/cObjectBase.h"
#include "Core/cRawArray.h"
#include "Core/cSimpleMutex.h"
#include "Core/cStringBase.h"
#include "Core/tPointer.h"
#include "Core/tSoftPointer.h"
