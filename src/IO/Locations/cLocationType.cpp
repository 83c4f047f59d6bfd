#include "IO/Locations/cLocationType.h"

ZEB_DEFINE_CLASS(zebIO::cLocationType, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebIO::cSystemLocationType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebIO::cSystemLocationType>,
                 zebIO::cLocationType)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, USER_LIBRARY_PREFERENCES_DIRECTORY,
                                "user library preferences")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, APPLICATION_BUNDLE_RESOURCES_DIRECTORY,
                                "application bundle resources")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, INITIAL_WORKING_DIRECTORY, "initial working directory")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, APPLICATION_DIRECTORY, "application")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, APPLICATION_BUNDLE_DIRECTORY, "application bundle")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, APPLICATION_BUNDLE_EXECUTABLE_DIRECTORY,
                                "application bundle executable")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, APPLICATION_SPECIFIC_DATA_DIRECTORY,
                                "application specific data")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, USER_APPLICATION_SPECIFIC_DATA_DIRECTORY,
                                "user application specific data")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, DOWNLOADS_DIRECTORY, "downloads")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, TEMP_DIRECTORY, "temp")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, USER_COMPANY_SPECIFIC_DATA_DIRECTORY,
                                "user company specific data")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, COMPANY_SPECIFIC_DATA_DIRECTORY, "company specific data")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cSystemLocationType, APPLICATION_SUPPORT_DIRECTORY, "application support")
