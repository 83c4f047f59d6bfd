/*
 * Shares the program's one colour panel between choosers, each through its own peer. The panel's
 * current action target tells show who has it; when that is not this peer, takePanel removes the
 * former palette and installs this peer's own palette, target and delegate. After that show copies
 * the alpha setting and the colour into the panel and brings it forward. The panel may outlive a
 * peer, so the destructor withdraws what the peer left there.
 */
#include "UI/Dialogs/cNativeColorChooser.h"

#include "Core/Collections/cSet.h"
#include "Platform/Kit/KitColorPanel.h"
#include "UI/Dialogs/cColorChooser.h"
#include "UI/Dialogs/cMacColorChooserDelegate.h"
#include "UI/Dialogs/cMacColorChooserTarget.h"
#include "UI/Dialogs/cMacLockedColorList.h"

namespace zebUI {

cNativeColorChooser::cColorTarget::~cColorTarget() = default;

cNativeColorChooser::cNativeColorChooser(cColorChooser* chooser)
    : mChooser(chooser)
    , mClosed(new zebCore::cBoolean(true))
{
}

cNativeColorChooser::~cNativeColorChooser()
{
    // The panel outlives the peer: it keeps neither its delegate nor its palette.
    if (std::shared_ptr<zebPlatform::KitColorPanel> panel = mPanel.lock()) {
        // A later chooser may have taken the panel over; its delegate then stays in place.
        if (panel->delegate() == mDelegate.get())
            panel->setDelegate(nullptr);
        if (mColorList)
            panel->detachColorList(mColorList);
    }
}

void cNativeColorChooser::show()
{
    cColorChooser* chooser = mChooser.get();
    if (chooser == nullptr)
        return;
    // Has to be asked before the next call, which may create the panel.
    const bool exists = zebPlatform::KitColorPanel::sharedColorPanelExists();
    std::shared_ptr<zebPlatform::KitColorPanel> panel = zebPlatform::KitColorPanel::sharedColorPanel();
    // The first chooser shown sets the panel up; a later one takes it over.
    auto* owner = dynamic_cast<cMacColorChooserTarget*>(panel->target().get());
    // A peer that already has the panel skips takePanel and keeps the palette built then.
    if (!exists || owner == nullptr || owner->getNativeColorChooser() != this)
        takePanel(panel, !exists);
    const bool alphaEnabled = chooser->getAlphaEnabled()->get();
    panel->setShowsAlpha(alphaEnabled);
    if (const zebMath::cColor4<float>* current = chooser->getCurrentColor()) {
        const float* c = current->getValues();
        panel->setColor({c[0], c[1], c[2], alphaEnabled ? 1.0 : c[3]});
    }
    panel->orderFrontColorPanel();
    mClosed->set(false);
}

void cNativeColorChooser::takePanel(const std::shared_ptr<zebPlatform::KitColorPanel>& panel, bool firstSetUp)
{
    mPanel = panel;
    if (firstSetUp)
        panel->setContinuous(false);
    // The palette of the chooser that had the panel goes with it.
    auto* previous = dynamic_cast<cMacColorChooserTarget*>(panel->target().get());
    // The old target is the only link to the former holder, so it is read before setTarget below
    // replaces it.
    if (cNativeColorChooser* before = previous != nullptr ? previous->getNativeColorChooser() : nullptr;
        before != nullptr && before != this && before->mColorList)
        panel->detachColorList(before->mColorList);
    if (mColorList)
        panel->detachColorList(mColorList);
    // Built anew from the chooser's present colours; when there are none, the panel's mode stays
    // as it was.
    mColorList = createColorList();
    if (mColorList) {
        panel->setMode(zebPlatform::KitColorPanelMode::COLOR_LIST);
        panel->attachColorList(mColorList);
    }
    mTarget = std::make_shared<cMacColorChooserTarget>(this);
    panel->setTarget(mTarget);
    // The delegate is kept across takeovers, while the target is made anew each time.
    if (!mDelegate)
        mDelegate = std::make_unique<cMacColorChooserDelegate>(this);
    panel->setDelegate(mDelegate.get());
}

std::shared_ptr<cMacLockedColorList> cNativeColorChooser::createColorList() const
{
    cColorChooser* chooser = mChooser.get();
    cColorChooser::tColorMap* colors = chooser != nullptr ? chooser->getAvailableColors() : nullptr;
    if (colors == nullptr || colors->size() <= 0)
        return nullptr;
    const zebCore::cString* name = chooser->getAvailableColorsPaletteName();
    auto list = std::make_shared<cMacLockedColorList>(name != nullptr ? name->toStdString() : "ZEB Palette");
    cColorChooser::tColorMap::tEntrySet* entries = colors->entrySet();
    if (entries != nullptr) {
        const zebCore::cIterator<const cColorChooser::tColorMap::cEntry*> last = entries->end();
        for (zebCore::cIterator<const cColorChooser::tColorMap::cEntry*> it = entries->begin(); it != last; it.next()) {
            const cColorChooser::tColorMap::cEntry* entry = it.current();
            const zebMath::cColor4<float>* color = entry != nullptr ? entry->getValue() : nullptr;
            // Entries without a colour are left out, so the list can be shorter than the map.
            if (color == nullptr)
                continue;
            const float* c = color->getValues();
            const zebCore::cString* key = entry->getKey();
            // Inserting at 0 pushes the earlier colours down: A, B, C ends as C, B, A. A null key
            // gives an empty name.
            list->insertColor({c[0], c[1], c[2], c[3]}, key != nullptr ? key->toStdString() : std::string(), 0);
        }
    }
    list->setIsEditable(false);
    return list;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeColorChooser, ZEB_NO_FACTORY, zebCore::cObject)
