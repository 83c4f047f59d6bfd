#pragma once

#include <memory>

#include "Core/Objects/tSoftPointer.h"
#include "Platform/Kit/KitTableView.h"
#include "UI/Dialogs/cColorChooser.h"
#include "UI/Dialogs/cNativeColorChooser.h"
#include "UI/Lists/cTableRowSource.h"

namespace zebUI {

// The cell of a colour column: a black-framed square swatch of the row's colour in the middle
// of the cell (the frame alone without a colour). A click opens the column's colour chooser
// (its descriptor's editor) on the clicked row's colour; each colour picked changes that
// colour object and the table shows it. The cell reads its pane's descriptors and rows through
// the pane's row source, so that one cell serves table and tree-table panes alike. Neither the
// pane, the table nor the chooser is held.
class MacTableColorCell : public zebPlatform::KitActionCell,
                          public zebPlatform::KitTarget,
                          public cNativeColorChooser::cColorTarget
{
public:
    explicit MacTableColorCell(cTableRowSource* rowSource);
    // The chooser no longer tells a cell that is gone.
    ~MacTableColorCell() override;

    // The square the swatch's frame is drawn on, and the swatch inside it, for a cell frame.
    static zebPlatform::KitRect squareForFrame(const zebPlatform::KitRect& frame);
    static zebPlatform::KitRect swatchForFrame(const zebPlatform::KitRect& frame);

    void drawWithFrame(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame,
                       zebPlatform::KitControl& view) override;

    // The cell's action, with the table as sender.
    void colorClick(zebPlatform::KitControl& sender);
    void actionPerformed(zebPlatform::KitControl& sender) override { colorClick(sender); }
    // After each colour picked: the table shows its rows again.
    void colorChanged() override;

    int getRowIndex() const { return mRowIndex; }
    int getColumnIndex() const { return mColumnIndex; }
    cColorChooser* getColorChooser() const { return mColorChooser.get(); }

private:
    // A chooser this cell no longer uses, or a cell that is gone, is no colour target.
    void releaseColorTarget();

    zebTypes::tSoftPointer<cTableRowSource> mRowSource;
    int mRowIndex = -1;
    int mColumnIndex = -1;
    std::weak_ptr<zebPlatform::KitView> mTableView;
    zebTypes::tSoftPointer<cColorChooser> mColorChooser;
};

} // namespace zebUI
