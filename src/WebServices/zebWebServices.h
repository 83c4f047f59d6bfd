#pragma once

// The public headers of zebWebServices.
#include "WebServices/REST/Forward.h"
#include "WebServices/REST/cRESTClient.h"
#include "WebServices/REST/cRESTResponse.h"
