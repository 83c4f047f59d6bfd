#include "UI/Lists/MacTableProgressCell.h"

#include "Platform/Kit/KitControlDrawing.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitTheme.h"

namespace zebUI {

MacTableProgressCell::MacTableProgressCell()
{
    setShowsFirstResponder(false);
}

void MacTableProgressCell::drawWithFrame(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame,
                                         zebPlatform::KitControl& view)
{
    const auto* value = std::any_cast<std::shared_ptr<cMacTableProgressValue>>(&objectValue());
    if (value == nullptr || !*value)
        return;
    const std::shared_ptr<zebPlatform::KitProgressIndicator>& indicator = (*value)->control;
    if ((*value)->string) {
        if (indicator && indicator->superview() != nullptr)
            indicator->removeFromSuperview();
        const zebPlatform::KitTheme& theme = zebPlatform::KitTheme::current();
        const bool emphasized = backgroundStyle() == zebPlatform::KitBackgroundStyle::EMPHASIZED;
        const double inset = zebPlatform::KitMetrics::TABLE_TEXT_INSET;
        zebPlatform::KitControlDrawing::drawTitle(
            graphics, *(*value)->string,
            {frame.minX() + inset, frame.minY(), std::max(0.0, frame.size.width - 2 * inset), frame.size.height},
            font(), emphasized ? theme.selectionText : theme.text, zebPlatform::KitControlDrawing::Alignment::LEFT);
        return;
    }
    auto* table = dynamic_cast<zebPlatform::KitTableView*>(&view);
    if (!indicator || table == nullptr)
        return;
    if (indicator->superview() == nullptr)
        table->addSubview(indicator);
    // The cell in the table's own coordinates (top-left origin): the bar takes its lower two
    // thirds over the whole width.
    const zebPlatform::KitRect cell = table->drawingCellFrame();
    indicator->setFrame({cell.minX(), cell.minY() + cell.size.height / 3.0, cell.size.width, cell.size.height / 1.5});
}

} // namespace zebUI
