#include <cstdlib>

#include "Core/Application/cNativeApplication.h"
#include "Platform/UserFolders.h"

int main(int argc, char** argv)
{
    // The temporary folder the run made (downloaded archives wait there) goes with it, whatever
    // the outcome: also when the run ends without threads it left at work.
    std::at_quick_exit(zebPlatform::removePrivateTemporaryFolder);
    const int status = zebCore::start(argc, argv);
    zebPlatform::removePrivateTemporaryFolder();
    return status;
}
