#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tSoftPointer.h"
#include "Utilities/Actions/cActionEvent.h"

namespace Pelorin {

class cDissectionArea;
class cPelorinDataset;

// Carries out the dissection area's named actions: saving the composed image as PNG, JPEG or
// BMP (a failed write is reported), turning the scene one rendered angle or to the next
// quarter turn, centring and fitting the view on structures or the whole body (each one undo
// step), dissecting or highlighting the current structure and moving the cross sections to
// the last point the slice synchronisation handled. Nothing happens once the area is gone.
// Main thread only.
class cDissectionAreaActionListener : public zebUI::cActionEventListener, public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cDissectionAreaActionListener)

    // Registers for the sixteen commands with the application's action store.
    explicit cDissectionAreaActionListener(cDissectionArea* area);
    ~cDissectionAreaActionListener() override;

    cDissectionArea* getArea() const { return mArea.get(); }
    void actionPerformed(const zebUI::cActionEvent* event) override;

    // The composed image written to the path (format by extension); false when nothing was
    // written.
    bool exportImage(const zebCore::cString& path);
    // The angle a quarter turn left or right of one, in degrees.
    static int previousQuarterTurn(const int& degrees);
    static int nextQuarterTurn(const int& degrees);

private:
    void registerCommands(const bool& add);
    void saveImage();
    void turnOrthogonal(const bool& right);
    // Which structures: 0 the current one, 1 every added, 2 every selected.
    zebCore::cSimpleArrayList<int>* collect(const int& which) const;
    void centerOrFit(const int& which, const bool& fit, const int& undo, const int& redo);
    void centerWholeBody();
    void fitWholeBody();
    void dissectCurrent();
    void swapHighlighting();
    cPelorinDataset* currentDataset() const;

    zebTypes::tSoftPointer<cDissectionArea> mArea;
};

} // namespace Pelorin
