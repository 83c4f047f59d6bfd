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
        if (auto* editor = dynamic_cast<cTableColorEditor*>(descriptor->getEditor()))
            mColorEditor = editor;
    cTableColorEditor* editor = mColorEditor.get();
    if (editor == nullptr)
        return;
    // The row's own colour object, changed in place; without one the editor opens on its own.
    zebCore::cRow* row = source->getRowAt(mRowIndex);
    auto* color = dynamic_cast<zebMath::cColor4<float>*>(row != nullptr ? row->getValue(mColumnIndex) : nullptr);
    editor->editColor(color, [shown = mTableView] { reloadTable(shown); });
}

void MacTableColorCell::colorChanged()
{
    reloadTable(mTableView);
}

} // namespace zebUI
