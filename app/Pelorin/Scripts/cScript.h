#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Values/cVersion.h"

namespace Pelorin {

class cLessonState;

// The lesson states of one lesson page in their order, with the format version the document
// was written in and the oldest version able to read it.
class cScript : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cScript)
    static const zebCore::cProperty* LESSON_STATES_PROPERTY;
    static const zebCore::cProperty* VERSION_PROPERTY;
    static const zebCore::cProperty* COMPATIBLE_VERSION_PROPERTY;
    using tLessonStates = zebCore::cList<cLessonState*>;

    // No states, version "5", compatible version "1".
    cScript();
    ~cScript() override;

    tLessonStates* getLessonStates() const { return mLessonStates.get(); }
    // Null is refused.
    bool setLessonStates(tLessonStates* states);
    zebCore::cVersion* getVersion() const { return mVersion.get(); }
    bool setVersion(zebCore::cVersion* version);
    zebCore::cVersion* getCompatibleVersion() const { return mCompatibleVersion.get(); }
    bool setCompatibleVersion(zebCore::cVersion* version);

    // The first state with the identifier, or null.
    cLessonState* findLessonState(const int& identifier) const;
    // A state with the next identifier (one above the highest), recording the current view.
    cLessonState* addLessonState();
    // 0 for a state that is not this script's own; else its apply inside one undo group.
    int applyLessonState(cLessonState* state);
    // A fresh capture under the same identifier at the same place.
    void updateLessonState(cLessonState* state);

    // The version this program writes: "5".
    static zebCore::cVersion* getCurrentVersion();

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<tLessonStates> mLessonStates;
    zebTypes::tPointer<zebCore::cVersion> mVersion;
    zebTypes::tPointer<zebCore::cVersion> mCompatibleVersion;
};

} // namespace Pelorin
