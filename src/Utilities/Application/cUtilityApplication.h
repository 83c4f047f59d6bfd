#pragma once

#include "Core/Collections/cHashMap.h"
#include "Core/Collections/cList.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"

namespace zebUtilities {

// Named command-line options: each argument with a leading hyphen is a key, followed by its
// value when the next argument does not itself begin with a hyphen (otherwise the value is
// empty). Keys are case-sensitive; the last of several equal keys wins.
class cUtilityApplication : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cUtilityApplication)

    using tArgumentMap = zebCore::cHashMap<const zebCore::cString*, const zebCore::cString*>;

    cUtilityApplication();
    ~cUtilityApplication() override;

    // The launch arguments (element 0, the program path, skipped), without clearing.
    void parseArguments(zebCore::cList<zebCore::cString*>* arguments);
    void parseArguments(zebCore::cList<zebCore::cString*>* arguments, const int& firstIndex, const bool& clearFirst);
    // Alternating keys and values taken as they are.
    void setArgumentPairs(zebCore::cList<zebCore::cString*>* list, const int& firstIndex);

    // The options both programs read at start: "verbose" lets handled errors and information
    // reach the error listeners; "locale" followed by an identifier replaces the locale.
    void applyStandardOptions() const;

    tArgumentMap* getArgumentMap() const { return mArguments.get(); }
    bool hasArgument(const zebCore::cString& key) const;
    // The option text (owned by the map), or null when the key was not given.
    const zebCore::cString* getArgument(const zebCore::cString& key) const;

private:
    cUtilityApplication(const cUtilityApplication&) = delete;
    cUtilityApplication& operator=(const cUtilityApplication&) = delete;

    void createMap();

    zebTypes::tPointer<tArgumentMap> mArguments;
};

} // namespace zebUtilities
