#pragma once

#include "Core/Objects/tPointer.h"
#include "IO/Locations/cURI.h"
#include "Kestrin/framework/Utilities/cCombinedProgress.h"
#include "Kestrin/framework/Utilities/cCombinedRunnable.h"

namespace Kestrin {

class cFileKestrin;

// The work of one lesson location of a command line: for a location that is no local file, a
// download into a fresh temporary ".zlp" file, of at most what a lesson may take and the
// temporary folder's disk has free; then the installation of the archive. Its progress weighs 2
// with a download and 1 without. A download that fails is reported with its address and reason
// (a cancel is not). The temporary download is deleted after the run; the end of the command
// commits or undoes the installation.
class cKestrinRunnable : public zebUtilities::cCombinedRunnable, public zebUtilities::cCombinedProgress
{
public:
    ZEB_DECLARE_CLASS(cKestrinRunnable)

    cKestrinRunnable(const zebIO::cURI& location, const int& expectedSize, const int& lessonIndex);
    ~cKestrinRunnable() override;

    cFileKestrin* getInstaller() const { return mInstaller.get(); }
    zebIO::cURI* getLocation() const { return mLocation.get(); }
    int getExpectedSize() const { return mExpectedSize; }
    // Before initialize only.
    void setExpectedSize(const int& size) { mExpectedSize = size; }

    int getWeight() const override;
    // Builds the steps, then initialises the progress.
    void initialize() override;
    void run() override;
    // With true: keeps the installation and enters it in the installed list; with false:
    // undoes it.
    void finishInstallation(const bool& allSucceeded);

    // Whether a location is fetched from the network (a scheme other than none and "file").
    static bool isDownload(const zebIO::cURI* location);

private:
    zebTypes::tPointer<zebIO::cURI> mLocation;
    int mExpectedSize;
    int mLessonIndex;
    zebTypes::tPointer<cFileKestrin> mInstaller;
};

} // namespace Kestrin
