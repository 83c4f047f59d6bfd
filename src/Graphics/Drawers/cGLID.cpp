/*
 * Ties GL names to the context that must delete them. A releasable name puts itself on its
 * releaser's registered or pending list, and releaseResources does the deletion, which needs the
 * list's own context to be current.
 */
#include "Graphics/Drawers/cGLID.h"

#include <GL/glew.h>

namespace zebGraphics {

cGLID::~cGLID() = default;

cGLReleasableID::~cGLReleasableID() = default;

bool cGLReleasableID::setReleaser(zebUtilities::cReleaser* releaser)
{
    mReleaser = releaser;
    return true;
}

void cGLReleasableID::registerWithReleaser()
{
    if (zebUtilities::cReleaser* releaser = mReleaser.get())
        releaser->getRegisteredList()->add(this);
}

void cGLReleasableID::scheduleRelease()
{
    if (zebUtilities::cReleaser* releaser = mReleaser.get())
        releaser->getPendingList()->add(this);
}

cGLDisplayList::~cGLDisplayList() = default;

void cGLDisplayList::releaseResources()
{
    const int name = getID();
    // The sign is tested before the cast, which would turn -1 into a huge unsigned name.
    if (name <= 0 || glIsList(static_cast<GLuint>(name)) != GL_TRUE)
        return;
    glDeleteLists(static_cast<GLuint>(name), 1);
    // With the name at 0 a second call returns early.
    setID(0);
    setReleaser(nullptr);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLID, ZEB_FACTORY(zebGraphics::cGLID), zebCore::cObject)
ZEB_DEFINE_CLASS(zebGraphics::cGLReleasableID, ZEB_NO_FACTORY, zebGraphics::cGLID, zebCore::cReleasable)
ZEB_DEFINE_CLASS(zebGraphics::cGLDisplayList, ZEB_FACTORY(zebGraphics::cGLDisplayList), zebGraphics::cGLID,
                 zebCore::cReleasable)
