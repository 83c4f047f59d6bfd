#pragma once

// The public headers of zebLessons.
#include "Lessons/Descriptors/Forward.h"
#include "Lessons/Descriptors/cLessonDescripterXMLDeserializerHandler.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Lessons/Descriptors/cLessonDescriptorIPCObject.h"
