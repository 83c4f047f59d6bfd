#include "IO/Locations/cNativeLocalization.h"

#include <string>

#include "Core/Text/cLocale.h"
#include "Core/Text/cNativeLocalization.h"
#include "IO/Streams/cFileInputStream.h"
#include "Platform/Bundle.h"

namespace zebIO {

cFileInputStream* cNativeLocalization::openLocalizedResource(const zebCore::cStringBase& name,
                                                             const zebCore::cLocale* locale)
{
    const std::string text = name.toStdString();
    const std::size_t dot = text.find_last_of('.');
    const std::string base = dot == std::string::npos ? text : text.substr(0, dot);
    const std::string type = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    const std::shared_ptr<const zebPlatform::Bundle> main = zebPlatform::Bundle::getMainBundle();
    std::string path;
    if (locale != nullptr) {
        path = main->pathForResource(base, type, locale->getIdentifier().toStdString());
    } else {
        if (const std::shared_ptr<const zebPlatform::Bundle> language = zebCore::cNativeLocalization::getLanguageBundle())
            path = language->pathForResource(base, type);
        if (path.empty()) {
            const std::string preferred = main->getPreferredLocalization();
            if (!preferred.empty())
                path = main->pathForResource(base, type, preferred);
        }
        if (path.empty())
            path = main->pathForResource(base, type);
    }
    if (path.empty())
        return nullptr;
    auto* stream = new cFileInputStream(zebCore::cStringBase(path));
    return stream->isOpen() ? stream : nullptr;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cNativeLocalization, ZEB_NO_FACTORY, zebCore::cObject)
