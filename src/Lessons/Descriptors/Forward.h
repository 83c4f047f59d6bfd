#pragma once

// Forward declarations of the classes in Lessons/Descriptors.

namespace zebLessons {
class cLessonDescripterXMLDeserializerHandler;
class cLessonDescriptor;
class cLessonDescriptorIPCObject;
} // namespace zebLessons
