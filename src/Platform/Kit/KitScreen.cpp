/*
 * Holds the process's one list of screens in a function-local static and answers which is the main
 * screen and which one a rectangle lies on. The list starts with a default screen and setScreens()
 * never leaves it empty, so taking its front needs no check. It has no lock: the thread check at
 * each public entry guards it instead.
 */
#include "Platform/Kit/KitScreen.h"

#include <cstdio>
#include <cstdlib>

#include "Platform/Thread.h"

namespace zebPlatform {

namespace {

std::vector<std::shared_ptr<KitScreen>>& screenList()
{
    static std::vector<std::shared_ptr<KitScreen>> list{std::make_shared<KitScreen>()};
    return list;
}

} // namespace

KitScreen& KitScreen::main()
{
    return *mainScreen();
}

std::shared_ptr<KitScreen> KitScreen::mainScreen()
{
    kitAssertMainThread("KitScreen::main");
    return screenList().front();
}

const std::vector<std::shared_ptr<KitScreen>>& KitScreen::screens()
{
    kitAssertMainThread("KitScreen::screens");
    return screenList();
}

void KitScreen::setScreens(const std::vector<KitScreen>& screens)
{
    kitAssertMainThread("KitScreen::setScreens");
    std::vector<std::shared_ptr<KitScreen>> list;
    for (const KitScreen& s : screens)
        list.push_back(std::make_shared<KitScreen>(s));
    if (list.empty())
        list.push_back(std::make_shared<KitScreen>());
    // Only the contents are replaced, so a reference from screens() sees the new list, while a
    // screen someone still holds lives on outside it.
    screenList() = std::move(list);
}

std::shared_ptr<KitScreen> KitScreen::screenOf(const KitRect& rect)
{
    std::shared_ptr<KitScreen> best;
    double bestArea = 0;
    if (rect.isEmpty()) {
        // No area to compare: the screen under its corner.
        for (const auto& screen : screens())
            if (screen->frame.contains(rect.origin))
                return screen;
        return nullptr;
    }
    for (const auto& screen : screens()) {
        const KitRect common = screen->frame.intersection(rect);
        const double area = common.size.width * common.size.height;
        // Strictly greater, so on equal areas the earlier screen wins.
        if (area > bestArea) {
            bestArea = area;
            best = screen;
        }
    }
    return best;
}

void kitAssertMainThread(const char* where)
{
    // Unlike assert(), this check also runs in builds with NDEBUG.
    if (!isMainThread()) {
        std::fprintf(stderr, "kit object used off the main thread: %s\n", where);
        std::abort();
    }
}

} // namespace zebPlatform
