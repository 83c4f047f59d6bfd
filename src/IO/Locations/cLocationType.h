#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"

namespace zebIO {

// A kind of location. Only cSystemLocationType values name folders of the system.
class cLocationType : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cLocationType)
};

// The folders of the system that cSystemLocation resolves.
class cSystemLocationType : public zebCore::cEnumeration<cSystemLocationType>, public cLocationType
{
public:
    ZEB_DECLARE_CLASS(cSystemLocationType)

    // The user's preferences folder (the desktop's configuration folder).
    static tConstant USER_LIBRARY_PREFERENCES_DIRECTORY;
    // The bundle's resource folder.
    static tConstant APPLICATION_BUNDLE_RESOURCES_DIRECTORY;
    // The working directory when the program started, taken on first use and kept.
    static tConstant INITIAL_WORKING_DIRECTORY;
    // The folder that holds the program.
    static tConstant APPLICATION_DIRECTORY;
    // The bundle folder (the installation's shared folder of the program).
    static tConstant APPLICATION_BUNDLE_DIRECTORY;
    // The folder of the executable.
    static tConstant APPLICATION_BUNDLE_EXECUTABLE_DIRECTORY;
    // The computer-wide data folder of the installation (read-only).
    static tConstant APPLICATION_SPECIFIC_DATA_DIRECTORY;
    // The user's data folder + company name + "/" (when there is one) + application name + "/".
    static tConstant USER_APPLICATION_SPECIFIC_DATA_DIRECTORY;
    static tConstant DOWNLOADS_DIRECTORY;
    // A temporary folder of this process alone.
    static tConstant TEMP_DIRECTORY;
    // The user's data folder + company name + "/".
    static tConstant USER_COMPANY_SPECIFIC_DATA_DIRECTORY;
    // The computer-wide data folder of the installation (read-only).
    static tConstant COMPANY_SPECIFIC_DATA_DIRECTORY;
    // The user's data folder (per-user application support).
    static tConstant APPLICATION_SUPPORT_DIRECTORY;

    // The constant of that display name (ignoring case), or null.
    static const cSystemLocationType* getValue(const zebCore::cStringBase& name) { return findByName(name); }

private:
    explicit cSystemLocationType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebIO
