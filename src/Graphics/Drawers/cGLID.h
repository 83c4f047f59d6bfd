#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tSoftPointer.h"
#include "Utilities/Resources/cReleaser.h"

namespace zebGraphics {

// The GL name a drawer holds; 0 means none. A plain name needs no clean-up.
class cGLID : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cGLID)

    cGLID() = default;
    ~cGLID() override;

    int getID() const { return mID; }
    void setID(const int& id) { mID = id; }

private:
    cGLID(const cGLID&) = delete;
    cGLID& operator=(const cGLID&) = delete;

    int mID = 0;
};

// A GL name that lives in one context and must be deleted there: it knows the releaser of
// that context (weakly), registers with it at the first draw and is scheduled for release
// when its drawer goes, so the name is deleted the next time that context begins a draw.
class cGLReleasableID : public cGLID, public zebCore::cReleasable
{
public:
    ZEB_DECLARE_CLASS(cGLReleasableID)

    ~cGLReleasableID() override;

    zebUtilities::cReleaser* getReleaser() const { return mReleaser.get(); }
    bool setReleaser(zebUtilities::cReleaser* releaser);
    // Appends this name to the releaser's registered (respectively pending) list; nothing
    // without a releaser.
    void registerWithReleaser();
    void scheduleRelease();

protected:
    cGLReleasableID() = default;

private:
    zebTypes::tSoftPointer<zebUtilities::cReleaser> mReleaser;
};

// The name of a display list.
class cGLDisplayList : public cGLReleasableID
{
public:
    ZEB_DECLARE_CLASS(cGLDisplayList)

    cGLDisplayList() = default;
    ~cGLDisplayList() override;

    // Deletes the list when the name is one in the current context: the name becomes 0 and
    // the releaser is forgotten. Otherwise nothing changes.
    void releaseResources() override;
};

} // namespace zebGraphics
