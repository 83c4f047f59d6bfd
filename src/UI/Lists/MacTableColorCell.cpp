#include "UI/Lists/MacTableColorCell.h"

#include "UI/Lists/cTableColumnDescriptor.h"

namespace zebUI {

namespace {

void reloadTable(const std::weak_ptr<zebPlatform::KitView>& table)
{
    if (auto view = std::dynamic_pointer_cast<zebPlatform::KitTableView>(table.lock()))
        view->reloadData();
}

} // namespace

MacTableColorCell::MacTableColorCell(cTableRowSource* rowSource)
    : mRowSource(rowSource)
{
    setShowsFirstResponder(false);
}

MacTableColorCell::~MacTableColorCell()
{
    releaseColorTarget();
}

void MacTableColorCell::releaseColorTarget()
{
    cColorChooser* chooser = mColorChooser.get();
    cNativeColorChooser* peer = chooser != nullptr ? chooser->getNativeColorChooser() : nullptr;
    if (peer != nullptr && peer->getColorTarget() == this)
        peer->setColorTarget(nullptr);
}

zebPlatform::KitRect MacTableColorCell::squareForFrame(const zebPlatform::KitRect& frame)
{
    zebPlatform::KitRect r{frame.minX() + 0.5, frame.minY() + 0.5, frame.size.width - 1, frame.size.height - 1};
    if (r.size.width > r.size.height) {
        const double side = r.size.height;
        r.size.width = side;
        r.origin.x += (frame.size.width - side) * 0.5;
    } else {
        const double side = r.size.width;
        r.size.height = side;
        r.origin.y += (frame.size.height - side) * 0.5;
    }
    return r;
}

zebPlatform::KitRect MacTableColorCell::swatchForFrame(const zebPlatform::KitRect& frame)
{
    const zebPlatform::KitRect square = squareForFrame(frame);
    return {square.minX() + 2, square.minY() + 2, square.size.width - 4, square.size.height - 4};
}

void MacTableColorCell::drawWithFrame(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame,
                                      zebPlatform::KitControl&)
{
    const zebPlatform::KitRect square = squareForFrame(frame);
    if (square.isEmpty())
        return;
    graphics.setStrokeColor({0, 0, 0, 1});
    graphics.strokeRect(square, 1);
    const auto* color = std::any_cast<zebPlatform::KitColor>(&objectValue());
    const zebPlatform::KitRect swatch = swatchForFrame(frame);
    if (color == nullptr || swatch.isEmpty())
        return;
    graphics.setFillColor(*color);
    graphics.fillRect(swatch);
}

void MacTableColorCell::colorClick(zebPlatform::KitControl& sender)
{
    auto* table = dynamic_cast<zebPlatform::KitTableView*>(&sender);
    if (table == nullptr)
        return;
    mRowIndex = table->clickedRow();
    mColumnIndex = table->clickedColumn();
    mTableView = table->weak_from_this();
    cTableRowSource* source = mRowSource.get();
    if (source == nullptr)
        return;
    if (cTableColumnDescriptor* descriptor = source->getColumnDescriptorAt(mColumnIndex))
        if (auto* found = dynamic_cast<cColorChooser*>(descriptor->getEditor()); found != nullptr && found != mColorChooser.get()) {
            releaseColorTarget();
            mColorChooser = found;
        }
    cColorChooser* chooser = mColorChooser.get();
    if (chooser == nullptr)
        return;
    chooser->getNativeColorChooser()->setColorTarget(this);
    // The row's own colour object, changed in place. A row without one gets a colour of its own
    // for the panel, so that no pick lands in the colour of a row clicked before.
    zebCore::cRow* row = source->getRowAt(mRowIndex);
    auto* color = dynamic_cast<zebMath::cColor4<float>*>(row != nullptr ? row->getValue(mColumnIndex) : nullptr);
    chooser->setCurrentColor(color != nullptr ? color : new zebMath::cColor4<float>(1, 1, 1, 1));
    chooser->show();
}

void MacTableColorCell::colorChanged()
{
    reloadTable(mTableView);
}

} // namespace zebUI
