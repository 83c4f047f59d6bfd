#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitEvent.h"
#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitView;

// A menu as the kit keeps it: a title and its item titles (item states, targets and key
// equivalents are not kept here).
class KitMenu
{
public:
    explicit KitMenu(std::string title = {})
        : mTitle(std::move(title))
    {
    }
    const std::string& title() const { return mTitle; }
    void addItem(std::string title) { mItems.push_back(std::move(title)); }
    const std::vector<std::string>& items() const { return mItems; }

    // Shows the menu at the event's place over the view and returns when it has closed. What
    // shows it is the runner that the presenter (or a test) installs; without one the menu
    // closes at once.
    using tContextMenuRunner = std::function<void(KitMenu& menu, const KitEvent& event, KitView* view)>;
    static void popUpContextMenu(const std::shared_ptr<KitMenu>& menu, const KitEvent& event, KitView* view)
    {
        if (menu && contextMenuRunner())
            contextMenuRunner()(*menu, event, view);
    }
    static void setContextMenuRunner(tContextMenuRunner runner) { contextMenuRunner() = std::move(runner); }

    // Shows the menu as the list of a pop-up button over the view, with the item `selected`
    // at the point (view coordinates), and answers the index of the item chosen, or -1 when
    // the menu closed without a choice. What shows it is the runner that the presenter (or a
    // test) installs; without one nothing is chosen.
    using tPopUpRunner = std::function<int(KitMenu& menu, int selected, KitPoint location, KitView* view)>;
    static int popUpMenu(const std::shared_ptr<KitMenu>& menu, int selected, KitPoint location, KitView* view)
    {
        return menu && popUpRunner() ? popUpRunner()(*menu, selected, location, view) : -1;
    }
    static void setPopUpRunner(tPopUpRunner runner) { popUpRunner() = std::move(runner); }

private:
    static tPopUpRunner& popUpRunner()
    {
        static tPopUpRunner runner;
        return runner;
    }
    static tContextMenuRunner& contextMenuRunner()
    {
        static tContextMenuRunner runner;
        return runner;
    }

    std::string mTitle;
    std::vector<std::string> mItems;
};

} // namespace zebPlatform
