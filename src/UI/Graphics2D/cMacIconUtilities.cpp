/*
 * Draws on icon pictures held as kit images and replaces the application's icon with a picture
 * read from a file. For the replacement, the file is found, decoded and converted to a kit image,
 * the current icon is drawn into a corner of that image, and only then does the application
 * receive it. A failure on the way is reported and leaves the icon as it was. Neither function
 * keeps state between calls.
 */
#include "UI/Graphics2D/cMacIconUtilities.h"

#include <cmath>
#include <memory>
#include <string>

#include "Core/Application/cApplication.h"
#include "Core/Application/cErrorProducer.h"
#include "IO/Locations/cURI.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "Imaging/Files/cImageReaderFactory.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "UI/Windows/cNativeImageConversion.h"

namespace zebUI {

void cMacIconUtilities::drawProgress(zebPlatform::KitImage* image, const float& fraction)
{
    if (image == nullptr)
        return;
    // A progress without extent has no finite fraction: an empty bar.
    const double filled = std::isfinite(fraction) ? double(fraction) : 0.0;
    // Pixels divided by scale give the units drawn in: 256 pixels at scale 2 are 128 wide, so the
    // bar spans 2 to 126.
    const double width = image->pixelWidth() / image->scale();
    zebPlatform::KitGraphics graphics(*image);
    // Half a point in, so that the outline lies on whole pixels.
    graphics.translate(0.5, 0.5);
    const zebPlatform::KitRect bar{2, 5, width - 4, 20};
    graphics.setFillColor({0.5, 0.5, 0.5, 1});
    graphics.fillRoundedRect(bar, 8);
    graphics.setFillColor({0, 0, 1, 1});
    // One unit inside the bar on each side: at width 128, a fraction of 0.5 fills 61 of 122 units.
    graphics.fillRoundedRect({3, 6, filled * (width - 6), 18}, 8);
    graphics.setStrokeColor({1, 1, 1, 1});
    graphics.setLineWidth(1 / graphics.deviceScale());
    graphics.strokeRoundedRect(bar, 8);
}

bool cMacIconUtilities::setApplicationIconFromFile(const zebIO::cUNCPath& path, zebCore::cErrorProducer* errors)
{
    zebTypes::tPointer<zebIO::cFileInputStreamProducer> files(new zebIO::cFileInputStreamProducer());
    const zebIO::cURI location(path);
    std::unique_ptr<zebPlatform::KitImage> picture;
    // Replaced once the file is found, so the message names the step that failed.
    const char* problem = "there is no such file";
    if (!path.toFileSystemPath().empty() && files->exists(location)) {
        zebTypes::tPointer<zebImaging::cImage<unsigned char>> image(
            zebImaging::cImageReaderFactory::loadImage(location, files.get()));
        picture = cNativeImageConversion::createKitImage(image.get());
        problem = "it is not a PNG, JPEG or BMP picture that can be read";
    }
    if (!picture) {
        // The application instance may be null as well, hence the second test.
        if (errors == nullptr)
            errors = zebCore::cApplication::getInstance();
        if (errors != nullptr)
            errors->fireError(zebCore::cString("The application icon was not changed: \"" +
                                               path.toString().toStdString() + "\" could not be used, as " +
                                               problem + "."));
        return false;
    }
    zebPlatform::KitApplication& application = zebPlatform::KitApplication::shared();
    const std::shared_ptr<const zebPlatform::KitImage> current = application.applicationIconImage();
    const double width = picture->pixelWidth() / picture->scale();
    const double height = picture->pixelHeight() / picture->scale();
    // The old icon stays recognisable as a badge in the corner of the new one.
    const double edge = std::trunc(width * 0.5);
    {
        // The block ends the drawing before the picture is moved away.
        zebPlatform::KitGraphics graphics(*picture);
        graphics.drawImage(*current, {0, height - edge, edge, edge});
    }
    application.setApplicationIconImage(std::move(picture));
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMacIconUtilities, ZEB_NO_FACTORY, zebCore::cObject)
