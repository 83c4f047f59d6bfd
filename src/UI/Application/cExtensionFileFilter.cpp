#include "UI/Application/cExtensionFileFilter.h"

#include <algorithm>
#include <cctype>

#include "IO/Files/cFile.h"

namespace zebUI {

namespace {

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

cExtensionFileFilter::cExtensionFileFilter(std::vector<std::string> extensions)
    : mExtensions(std::move(extensions))
{
}

bool cExtensionFileFilter::accept(zebCore::cObject* object) const
{
    auto* file = dynamic_cast<zebIO::cFile*>(object);
    if (file == nullptr)
        return false;
    const std::string name = lower(file->getPath().toString().toStdString());
    if (name.empty() || name.back() == '/')
        return false;
    const std::size_t dot = name.find_last_of('.');
    const std::size_t slash = name.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    const std::string extension = name.substr(dot + 1);
    return std::any_of(mExtensions.begin(), mExtensions.end(),
                       [&](const std::string& e) { return lower(e) == extension; });
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cExtensionFileFilter, ZEB_FACTORY(zebUI::cExtensionFileFilter), zebUtilities::cObjectFilter)
