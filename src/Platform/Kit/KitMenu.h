#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zebPlatform {

// A menu as the kit keeps it: a title and its item titles. The menu Parts extend it with
// states, targets and key equivalents.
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

private:
    std::string mTitle;
    std::vector<std::string> mItems;
};

} // namespace zebPlatform
