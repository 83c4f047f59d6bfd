#include "Core/Application/cNativeApplication.h"
#include "Platform/UserFolders.h"

int main(int argc, char** argv)
{
    const int status = zebCore::start(argc, argv);
    // The temporary folder the run made (downloaded archives wait there) goes with it, whatever
    // the outcome.
    zebPlatform::removePrivateTemporaryFolder();
    return status;
}
