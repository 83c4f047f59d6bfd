/*
 * Keeps one colour panel in a function-local pointer that sharedColorPanel fills on first use and
 * releaseSharedColorPanel empties. Showing it brings the window to the front, then hands it to the
 * answer provider; a choice comes in through chooseColor, which stores the colour before telling
 * the target. Colour lists pair keys and colours by position in two vectors.
 */
#include "Platform/Kit/KitColorPanel.h"

#include <algorithm>

#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"

namespace zebPlatform {

namespace {

std::shared_ptr<KitColorPanel>& sharedPanel()
{
    static std::shared_ptr<KitColorPanel> panel;
    return panel;
}

} // namespace

KitColorList::KitColorList(std::string name)
    : mName(std::move(name))
{
}

KitColorList::~KitColorList() = default;

void KitColorList::insertColor(const KitColor& color, const std::string& key, std::size_t index)
{
    // With two entries, an index of 7 becomes 2. Both vectors must grow at the same place, or
    // colorWithKey would return another key's colour.
    index = std::min(index, mKeys.size());
    mKeys.insert(mKeys.begin() + static_cast<std::ptrdiff_t>(index), key);
    mColors.insert(mColors.begin() + static_cast<std::ptrdiff_t>(index), color);
}

std::optional<KitColor> KitColorList::colorWithKey(const std::string& key) const
{
    // Keys need not be unique: of two equal ones, the earlier in the list answers.
    auto it = std::find(mKeys.begin(), mKeys.end(), key);
    if (it == mKeys.end())
        return std::nullopt;
    return mColors[static_cast<std::size_t>(it - mKeys.begin())];
}

KitColorPanelTarget::~KitColorPanelTarget() = default;

bool KitColorPanel::sharedColorPanelExists()
{
    kitAssertMainThread("KitColorPanel::sharedColorPanelExists");
    return sharedPanel() != nullptr;
}

std::shared_ptr<KitColorPanel> KitColorPanel::sharedColorPanel()
{
    kitAssertMainThread("KitColorPanel::sharedColorPanel");
    std::shared_ptr<KitColorPanel>& panel = sharedPanel();
    if (!panel)
        panel = make<KitColorPanel>();
    return panel;
}

void KitColorPanel::releaseSharedColorPanel()
{
    // The shared pointer is emptied before orderOut, so code which that call sets off finds no
    // shared panel, while this local one keeps the window alive.
    std::shared_ptr<KitColorPanel> panel = std::move(sharedPanel());
    sharedPanel().reset();
    if (panel)
        panel->orderOut();
}

KitColorPanel::KitColorPanel()
    : KitWindow(KitRect(0, 0, 220, 310), KitWindowStyle::TITLED | KitWindowStyle::CLOSABLE)
{
}

void KitColorPanel::attachColorList(std::shared_ptr<KitColorList> list)
{
    if (list && std::find(mColorLists.begin(), mColorLists.end(), list) == mColorLists.end())
        mColorLists.push_back(std::move(list));
}

void KitColorPanel::detachColorList(const std::shared_ptr<KitColorList>& list)
{
    mColorLists.erase(std::remove(mColorLists.begin(), mColorLists.end(), list), mColorLists.end());
}

void KitColorPanel::orderFrontColorPanel()
{
    std::shared_ptr<KitWindow> keep = shared_from_this();
    makeKeyAndOrderFront();
    KitApplication::shared().answerProvider().showColorPanel(*this);
}

void KitColorPanel::chooseColor(const KitColor& color)
{
    std::shared_ptr<KitWindow> keep = shared_from_this();
    mColor = color;
    // The target may set another target meanwhile: the one set now hears this choice.
    if (std::shared_ptr<KitColorPanelTarget> target = mTarget)
        target->colorChanged(*this);
}

} // namespace zebPlatform
