#pragma once

// Forward declarations of the classes in Lessons/Descriptors.

namespace zebLessons {
class cLessonDescripterXMLDeserializerHandler;
class cLessonDescriptor;
} // namespace zebLessons
