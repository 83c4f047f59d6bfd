#include "UI/Lists/cMacTableDataSource.h"

#include <charconv>
#include <string>

#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cIndeterminateBoolean.h"
#include "Math/Tuples/cColor.h"
#include "Platform/Kit/KitPicture.h"

// The cell values that the table pane's and the tree table pane's tables share. Apart from the
// table pane's data source, so that a build without the table pane keeps the tree table's.
namespace zebUI {

std::any cMacTableDataSource::checkBoxState(zebCore::cObject* value)
{
    if (auto* flag = dynamic_cast<zebCore::cBoolean*>(value))
        return flag->get() ? zebPlatform::KitCellState::ON : zebPlatform::KitCellState::OFF;
    if (auto* flag = dynamic_cast<zebCore::cIndeterminateBoolean*>(value))
        return flag->isTrue() ? zebPlatform::KitCellState::ON
                              : (flag->isFalse() ? zebPlatform::KitCellState::OFF : zebPlatform::KitCellState::MIXED);
    return {};
}

void cMacTableDataSource::setCheckBox(zebCore::cObject* value, int state)
{
    if (auto* flag = dynamic_cast<zebCore::cBoolean*>(value)) {
        const bool on = state == zebPlatform::KitCellState::ON;
        flag->set(on);
    } else if (auto* flag = dynamic_cast<zebCore::cIndeterminateBoolean*>(value)) {
        flag->set(state == zebPlatform::KitCellState::ON ? zebCore::cIndeterminateBoolean::STATE_TRUE
                                                         : zebCore::cIndeterminateBoolean::STATE_FALSE);
    }
}

std::shared_ptr<const zebPlatform::KitPicture> cMacTableDataSource::pictureNamed(zebCore::cObject* value)
{
    auto* name = dynamic_cast<zebCore::cString*>(value);
    return name != nullptr ? zebPlatform::KitPicture::named(name->toStdString()) : nullptr;
}

std::any cMacTableDataSource::swatchColor(zebCore::cObject* value)
{
    // One kind of colour is both shown and edited: the row's cColor4<float>, opaque here.
    if (auto* color = dynamic_cast<zebMath::cColor4<float>*>(value))
        return zebPlatform::KitColor{color->x, color->y, color->z, 1.0};
    return {};
}

int cMacTableDataSource::columnIndexOf(const zebPlatform::KitTableColumn* column)
{
    if (column == nullptr)
        return -1;
    const std::string& identifier = column->identifier();
    int index = -1;
    const auto [end, error] = std::from_chars(identifier.data(), identifier.data() + identifier.size(), index);
    return error == std::errc() && end == identifier.data() + identifier.size() ? index : -1;
}

} // namespace zebUI
