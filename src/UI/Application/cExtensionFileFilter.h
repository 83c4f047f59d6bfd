#pragma once

#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Utilities/Filters/cObjectFilter.h"

namespace zebUI {

// Accepts files whose name ends in one of its extensions (compared ignoring case, without
// the dot). It carries no description yet: here it is what drop filters need.
class cExtensionFileFilter : public zebUtilities::cObjectFilter
{
public:
    ZEB_DECLARE_CLASS(cExtensionFileFilter)

    cExtensionFileFilter() = default;
    explicit cExtensionFileFilter(std::vector<std::string> extensions);

    const std::vector<std::string>& getExtensions() const { return mExtensions; }
    void addExtension(const std::string& extension) { mExtensions.push_back(extension); }
    // True for a zebIO::cFile that is no folder and whose name has one of the extensions.
    bool accept(zebCore::cObject* file) const override;

private:
    std::vector<std::string> mExtensions;
};

} // namespace zebUI
