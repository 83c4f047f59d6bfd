#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cObject.h"
#include "IO/Locations/cURI.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "UI/HTML/cHTMLPane.h"

namespace Pelorin {

// The manager of the installed lessons. Its work comes with its own area of the program; until
// then it is a class that the application can hold and publish, with no lessons.
class cLessonManager : public virtual zebCore::cObject
{
public:
    using tDescriptors = zebCore::cArrayList<zebLessons::cLessonDescriptor*>;

    // The installed lessons; null until the lessons' work reads them.
    virtual tDescriptors* getLessonDescriptors() const { return nullptr; }
    // The file address of a lesson's page (new); null until the lessons' work.
    virtual zebIO::cURI* getLessonPageURI(zebLessons::cLessonDescriptor* descriptor) const { return nullptr; }
    // The pane that shows lesson pages; null until the lessons' work.
    virtual zebUI::cHTMLPane* getHTMLPane() const { return nullptr; }
    // Asks for lesson archives and installs them; false (nothing started) until the lessons' work.
    virtual bool openLessonArchive() { return false; }
};

} // namespace Pelorin
