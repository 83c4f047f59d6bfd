#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cBoolean.h"

namespace zebPlatform {
class KitColorPanel;
} // namespace zebPlatform

namespace zebUI {

class cColorChooser;
class cMacColorChooserDelegate;
class cMacColorChooserTarget;
class cMacLockedColorList;

// The peer of a colour chooser over the program's one colour panel. Showing sets the panel up
// for this chooser (its action target, its delegate and the palette of available colours),
// also when another chooser had it before, then gives it the chooser's alpha setting and
// colour and brings it forward. The colour target (a colour cell, say) hears every colour the
// user picks; the closed flag follows the panel's closing. Main thread only.
class cNativeColorChooser : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeColorChooser)

    // What the colour target answers: told after each picked colour.
    class cColorTarget
    {
    public:
        virtual ~cColorTarget();
        virtual void colorChanged() = 0;
    };

    // The model is held weakly.
    explicit cNativeColorChooser(cColorChooser* chooser);
    ~cNativeColorChooser() override;

    void show();
    // The locked list of the available colours, in reverse of the map's order, under the
    // palette name or "ZEB Palette"; null without available colours.
    std::shared_ptr<cMacLockedColorList> createColorList() const;

    cColorChooser* getColorChooser() const { return mChooser.get(); }
    // The panel this peer set up, or null.
    zebPlatform::KitColorPanel* getPanel() const { return mPanel.lock().get(); }
    // True until the first show, false after each show, true again when the panel closes.
    zebCore::cBoolean* getClosed() const { return mClosed.get(); }
    // Not owned.
    cColorTarget* getColorTarget() const { return mColorTarget; }
    void setColorTarget(cColorTarget* target) { mColorTarget = target; }

private:
    // Makes the panel this peer's: target, delegate and palette.
    void takePanel(const std::shared_ptr<zebPlatform::KitColorPanel>& panel, bool firstSetUp);

    zebTypes::tSoftPointer<cColorChooser> mChooser;
    std::weak_ptr<zebPlatform::KitColorPanel> mPanel;
    zebTypes::tPointer<zebCore::cBoolean> mClosed;
    cColorTarget* mColorTarget = nullptr;
    std::shared_ptr<cMacColorChooserTarget> mTarget;
    std::unique_ptr<cMacColorChooserDelegate> mDelegate;
    std::shared_ptr<cMacLockedColorList> mColorList;
};

} // namespace zebUI
