#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tSoftPointer.h"
#include "Utilities/Actions/cActionEvent.h"

namespace Pelorin {

class cCrossSectionArea;

// Carries out the named actions of one cross-section area: saving the shown cross section as
// a PNG, JPEG or BMP picture (the area's orientation names the command), stepping the slice
// (areas whose arrow-keys toggle is on), centring and fitting the image, and swapping the
// dissection or highlight of the structure under the pointer. A swap command reaches every
// area's listener; it is carried out once per command. Main thread only.
class cCrossSectionAreaActionListener : public zebUI::cActionEventListener, public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionAreaActionListener)

    // Registers with the application's action store for the commands of the area.
    explicit cCrossSectionAreaActionListener(cCrossSectionArea* area);
    ~cCrossSectionAreaActionListener() override;

    cCrossSectionArea* getArea() const { return mArea.get(); }
    void actionPerformed(const zebUI::cActionEvent* event) override;

    // The export to a chosen file: the slice, with the highlight over it, at the voxels' aspect,
    // its rows in the order the view shows them; false when nothing was written (a failed write
    // is reported).
    bool exportImage(const zebCore::cString& path);

private:
    void registerCommands(const bool& add);
    void step(const zebCore::cString& command);
    void center();
    void fit();
    void swap(const bool& dissection, const zebUI::cActionEvent* event);
    void saveImage();

    zebTypes::tSoftPointer<cCrossSectionArea> mArea;
    const char* mSaveCommand = nullptr;
};

} // namespace Pelorin
