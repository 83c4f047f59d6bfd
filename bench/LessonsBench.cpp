// The lessons' hot paths, each against the least work that would do the same, in one run:
// - BM_LessonView_LinkClick hands the lesson view one click per link of a table of ten (plain web
//   links the pane follows, state links applied from the page's script, "x-pln" links turned
//   into web addresses, "x-zlp" links to a lesson that is not installed, shared-state links with
//   sharing off, links ending in "#"; state links clicked before the page's script is known, as
//   here, are held for it); against BM_LessonView_ParseLinks, which only parses the ten
//   addresses and reads their schemes. Per click.
// - BM_Favorites_Menu200 puts 200 favourites into the favourites manager's list in one change and
//   takes them out again: 200 menu items made (each following its favourite's name) and removed,
//   and the list stored in the preferences at each change; against BM_Favorites_PlainItems200,
//   200 menu items with plain texts appended to a list and cleared. Per round.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Lessons/LessonLinks.h"
#include "Pelorin/Lessons/cFavoritesManager.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/States/cLessonState.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/Presenter.h"
#include "UI/HTML/cHTMLAnchor.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cHyperlinkEvent.h"
#include "UI/Menus/cMenuItem.h"

namespace lessonsBenchFile {

using zebTypes::tPointer;

namespace {

const char* const LINKS[] = {
    "http://www.example.org/anatomy/heart.html",
    "http://script.halvane.net/script?state=3",
    "x-pln://http/www.example.org/a.html",
    "http://script.halvane.net/script?state=11",
    "x-zlp://not.installed.lesson/page.html",
    "http://www.halvane.net/share/abc123",
    "https://lessons.example.org/index.html#",
    "http://www.halvane.net/script?state=7",
    "x-pln://file//tmp/lesson/b.html",
    "http://www.example.org/search?",
};

// The program's application object on the null presenter while it lives (its user data and
// preferences in a folder of the run's own); the benchmarks' own application comes back after.
class cPelorinScope
{
public:
    cPelorinScope()
        : mPrevious(tApplications::getSingletonClass())
    {
        const std::string folder = (std::filesystem::temp_directory_path() / "zeb-lessons-bench").string();
        std::filesystem::create_directories(folder);
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        zebPlatform::KitApplication::shared().setPresenter(mPresenter);
        tApplications::deleteInstance();
        tApplications::restoreSingletonClass(Pelorin::cPelorin::ZEB_CLASS);
        application = Pelorin::cPelorin::getInstance();
    }
    ~cPelorinScope()
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        tApplications::deleteInstance();
        tApplications::restoreSingletonClass(mPrevious);
        zebPlatform::KitApplication::shared().setPresenter(nullptr);
    }
    cPelorinScope(const cPelorinScope&) = delete;
    cPelorinScope& operator=(const cPelorinScope&) = delete;

    Pelorin::cPelorin* application = nullptr;

private:
    using tApplications = zebCore::cTypedSingletonFactory<zebCore::cApplication>;
    const zebCore::cClass* mPrevious;
    std::shared_ptr<zebPlatform::NullPresenter> mPresenter = std::make_shared<zebPlatform::NullPresenter>();
};

void BM_LessonView_LinkClick(benchmark::State& state)
{
    cPelorinScope pelorin;
    Pelorin::cLessonView::setReachability([](const zebCore::cString&) { return false; });
    tPointer<Pelorin::cLessonView> view(new Pelorin::cLessonView(nullptr, nullptr));
    std::vector<tPointer<zebUI::cHyperlinkEvent>> clicks;
    for (const char* link : LINKS)
        clicks.emplace_back(new zebUI::cHyperlinkEvent(view->getHTMLPane(), zebUI::cHyperlinkEventType::ACTIVATED,
                                                       new zebIO::cURI(zebCore::cString(link)),
                                                       new zebUI::cHTMLAnchor(zebIO::cURI(zebCore::cString(link)))));
    zebCore::cMemoryManager::getInstance()->recyclePool();
    std::size_t at = 0;
    for (auto _ : state) {
        const zebCore::cPoolScope pool;
        benchmark::DoNotOptimize(view->linkActivated(clicks[at].get()));
        at = (at + 1) % clicks.size();
    }
    state.SetItemsProcessed(state.iterations());
    view = nullptr;
    Pelorin::cLessonView::setReachability(nullptr);
}
BENCHMARK(BM_LessonView_LinkClick);

void BM_LessonView_ParseLinks(benchmark::State& state)
{
    std::size_t at = 0;
    for (auto _ : state) {
        const zebCore::cPoolScope pool;
        const zebIO::cURI uri{zebCore::cString(LINKS[at])};
        benchmark::DoNotOptimize(uri.getScheme().length());
        at = (at + 1) % (sizeof LINKS / sizeof LINKS[0]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LessonView_ParseLinks);

constexpr int FAVORITE_COUNT = 200;

void BM_Favorites_Menu200(benchmark::State& state)
{
    cPelorinScope scope;
    Pelorin::cPelorin* pelorin = scope.application;
    if (pelorin == nullptr) {
        state.SkipWithError("no application");
        return;
    }
    tPointer<Pelorin::cMenuInitializer> menus(new Pelorin::cMenuInitializer());
    pelorin->setMenuInitializer(menus.get());
    tPointer<Pelorin::cFavoritesManager> manager(new Pelorin::cFavoritesManager());
    tPointer<zebCore::cArrayList<Pelorin::cState*>> favorites(new zebCore::cArrayList<Pelorin::cState*>(0));
    for (int i = 0; i < FAVORITE_COUNT; ++i) {
        auto* favorite = new Pelorin::cState();
        favorite->setName(new zebCore::cString("Favourite & view " + std::to_string(i)));
        favorites->add(favorite);
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
    for (auto _ : state) {
        const zebCore::cPoolScope pool;
        manager->getFavoriteStates()->addAll(favorites.get());
        benchmark::DoNotOptimize(manager->getMenuComponents()->size());
        manager->getFavoriteStates()->removeAll(favorites.get());
    }
    state.SetItemsProcessed(state.iterations() * FAVORITE_COUNT);
    manager = nullptr;
    pelorin->setMenuInitializer(nullptr);
}
BENCHMARK(BM_Favorites_Menu200)->Unit(benchmark::kMillisecond);

void BM_Favorites_PlainItems200(benchmark::State& state)
{
    std::vector<zebCore::cString> names;
    for (int i = 0; i < FAVORITE_COUNT; ++i)
        names.emplace_back("Favourite && view " + std::to_string(i));
    tPointer<zebCore::cArrayList<zebUI::cMenuComponent*>> items(new zebCore::cArrayList<zebUI::cMenuComponent*>(0));
    for (auto _ : state) {
        const zebCore::cPoolScope pool;
        for (const zebCore::cString& name : names)
            items->add(new zebUI::cMenuItem(name));
        benchmark::DoNotOptimize(items->size());
        items->clear();
    }
    state.SetItemsProcessed(state.iterations() * FAVORITE_COUNT);
}
BENCHMARK(BM_Favorites_PlainItems200)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace lessonsBenchFile
