/*
 * Keeps one process-wide list of model roots, each paired with its location, and finds them by
 * linear search. The static methods all work on the same lazily created instance. The enabled flag
 * gates lookups alone: puts and removals take effect while it is off.
 */
#include "Graphics/Models/cModelCache.h"

#include <utility>
#include <vector>

#include "Core/Objects/tPointer.h"

namespace zebGraphics {

namespace {

struct sCache
{
    zebTypes::tPointer<zebCore::cBoolean> enabled{new zebCore::cBoolean(false)};
    std::vector<std::pair<zebTypes::tPointer<zebIO::cURI>, zebTypes::tPointer<cSceneNode>>> entries;

    // Room for 100 entries up front; the list still grows beyond that.
    sCache() { entries.reserve(100); }

    int indexOf(const zebIO::cURI& location) const
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].first->equalsURI(location))
                return static_cast<int>(i);
        return -1;
    }
};

sCache& cache()
{
    // Created on the first call, so no static initialisation order matters.
    static sCache instance;
    return instance;
}

} // namespace

zebCore::cBoolean* cModelCache::getEnabled() { return cache().enabled.get(); }

void cModelCache::putSceneNode(const zebIO::cURI* location, cSceneNode* node)
{
    if (location == nullptr || node == nullptr)
        return;
    // Dropping the equal entry first keeps locations unique, which lets indexOf stop at its first
    // match.
    removeSceneNode(location);
    cache().entries.emplace_back(new zebIO::cURI(*location), node);
}

void cModelCache::removeSceneNode(const zebIO::cURI* location)
{
    if (location == nullptr)
        return;
    sCache& c = cache();
    const int index = c.indexOf(*location);
    if (index >= 0)
        c.entries.erase(c.entries.begin() + index);
}

cSceneNode* cModelCache::getSceneNode(const zebIO::cURI* location)
{
    sCache& c = cache();
    if (location == nullptr || !c.enabled->get())
        return nullptr;
    const int index = c.indexOf(*location);
    return index >= 0 ? c.entries[static_cast<std::size_t>(index)].second.get() : nullptr;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cModelCache, ZEB_NO_FACTORY, zebCore::cObject)
