/*
 * Finds a bundled PNG by resource name and decodes it through cPNGImageReader. loadImage settles
 * on one path before it opens anything. loadScaledImage calls it once or twice, and a null from
 * the first try, whatever its cause, leads to the second.
 */
#include "Imaging/Files/cNativeImageLocalization.h"

#include "Core/Text/cNativeLocalization.h"
#include "IO/Streams/cFileInputStream.h"
#include "Imaging/Files/cPNGImageReader.h"
#include "Platform/Bundle.h"

namespace zebImaging {

cImage<unsigned char>* cNativeImageLocalization::loadImage(const zebCore::cStringBase& name,
                                                           cImageFactory<unsigned char>* factory)
{
    const std::string resource = name.toStdString();
    std::string path;
    if (std::shared_ptr<const zebPlatform::Bundle> language = zebCore::cNativeLocalization::getLanguageBundle())
        path = language->pathForResource(resource, "png");
    // Asked only when the language folder gave no path: a localized file that fails to open or
    // decode gives null, not the main bundle's picture.
    if (path.empty())
        if (std::shared_ptr<const zebPlatform::Bundle> main = zebPlatform::Bundle::getMainBundle())
            path = main->pathForResource(resource, "png");
    if (path.empty())
        return nullptr;
    auto* stream = new zebIO::cFileInputStream(zebCore::cStringBase(path));
    if (!stream->isOpen())
        return nullptr;
    return cPNGImageReader(stream, factory).read();
}

// For "logo" both bundles are tried for logo@2x before either is tried for logo, so an unlocalized
// double-size picture wins over a localized plain one.
cImage<unsigned char>* cNativeImageLocalization::loadScaledImage(const zebCore::cStringBase& name, bool& found2x,
                                                                 cImageFactory<unsigned char>* factory)
{
    zebCore::cStringBase doubled(name);
    doubled.append("@2x");
    if (cImage<unsigned char>* image = loadImage(doubled, factory)) {
        found2x = true;
        return image;
    }
    found2x = false;
    return loadImage(name, factory);
}

} // namespace zebImaging
