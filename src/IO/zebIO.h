#pragma once

// The public headers of zebIO.
#include "IO/cBufferInputStream.h"
#include "IO/cFileInputStream.h"
#include "IO/cFileInputStreamProducer.h"
#include "IO/cFilename.h"
#include "IO/cInputStream.h"
#include "IO/cInputStreamProducer.h"
#include "IO/cInputStreamProducerFactory.h"
#include "IO/cPath.h"
#include "IO/cURI.h"
