#include "IO/Locations/cSystemLocation.h"

#include <mutex>
#include <string>

#include "Core/Application/cApplication.h"
#include "Platform/Bundle.h"
#include "Platform/Process.h"
#include "Platform/System.h"
#include "Platform/UserFolders.h"

namespace zebIO {

namespace {

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path.push_back('/');
    return path;
}

std::string initialWorkingDirectory()
{
    static std::once_flag once;
    static std::string directory;
    std::call_once(once, [] {
        directory = zebCore::cApplication::getInitialWorkingDirectory().toStdString();
        if (directory.empty())
            directory = zebPlatform::getCurrentDirectory();
    });
    return directory;
}

zebCore::cString applicationName()
{
    zebCore::cApplication* application = zebCore::cApplication::getInstance();
    return application != nullptr ? application->getApplicationName() : zebCore::cString();
}

zebCore::cString companyName()
{
    zebCore::cApplication* application = zebCore::cApplication::getInstance();
    return application != nullptr ? application->getCompanyName() : zebCore::cString();
}

std::string installationData()
{
    return withSlash(zebPlatform::Bundle::getMainBundle()->getPath()) + "data/";
}

} // namespace

cUNCPath* cSystemLocation::getPath(const cLocationType* type)
{
    using T = cSystemLocationType;
    const auto* system = dynamic_cast<const T*>(type);
    if (system == nullptr)
        return nullptr;
    std::string folder;
    if (system == T::USER_LIBRARY_PREFERENCES_DIRECTORY) {
        folder = zebPlatform::getUserConfigFolder();
    } else if (system == T::APPLICATION_BUNDLE_RESOURCES_DIRECTORY || system == T::APPLICATION_BUNDLE_DIRECTORY) {
        folder = withSlash(zebPlatform::Bundle::getMainBundle()->getPath());
    } else if (system == T::INITIAL_WORKING_DIRECTORY) {
        folder = withSlash(initialWorkingDirectory());
    } else if (system == T::APPLICATION_DIRECTORY || system == T::APPLICATION_BUNDLE_EXECUTABLE_DIRECTORY) {
        folder = folderOf(zebPlatform::getExecutablePath());
    } else if (system == T::APPLICATION_SPECIFIC_DATA_DIRECTORY) {
        if (applicationName().isEmpty())
            return nullptr;
        folder = installationData();
    } else if (system == T::USER_APPLICATION_SPECIFIC_DATA_DIRECTORY) {
        const zebCore::cString application = applicationName();
        if (application.isEmpty())
            return nullptr;
        const zebCore::cString company = companyName();
        folder = zebPlatform::getUserDataFolder() + (company.isEmpty() ? std::string() : company.toStdString() + "/")
                 + application.toStdString() + "/";
    } else if (system == T::DOWNLOADS_DIRECTORY) {
        folder = zebPlatform::getUserDownloadFolder();
    } else if (system == T::TEMP_DIRECTORY) {
        const zebCore::cString application = applicationName();
        folder = zebPlatform::getPrivateTemporaryFolder(application.isEmpty() ? "zeb" : application.toStdString());
    } else if (system == T::USER_COMPANY_SPECIFIC_DATA_DIRECTORY) {
        const zebCore::cString company = companyName();
        if (company.isEmpty())
            return nullptr;
        folder = zebPlatform::getUserDataFolder() + company.toStdString() + "/";
    } else if (system == T::COMPANY_SPECIFIC_DATA_DIRECTORY) {
        folder = installationData();
    } else if (system == T::APPLICATION_SUPPORT_DIRECTORY) {
        folder = zebPlatform::getUserDataFolder();
    }
    if (folder.empty() || folder.front() != '/')
        return nullptr;
    return new cUNCPath(zebCore::cStringBase(folder));
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cSystemLocation, ZEB_NO_FACTORY, zebCore::cObject)
