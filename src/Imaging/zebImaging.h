#pragma once

// The public headers of zebImaging.
#include "Imaging/Color/Forward.h"
#include "Imaging/Files/Forward.h"
#include "Imaging/Images/Forward.h"
