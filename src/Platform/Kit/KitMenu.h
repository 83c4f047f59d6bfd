#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitEvent.h"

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

private:
    static tContextMenuRunner& contextMenuRunner()
    {
        static tContextMenuRunner runner;
        return runner;
    }

    std::string mTitle;
    std::vector<std::string> mItems;
};

} // namespace zebPlatform
