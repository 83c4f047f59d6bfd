#include "UI/Lists/cMacListTableDataSource.h"

#include "Core/Objects/cSerializableObject.h"
#include "Core/Text/cString.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/cNativeListPane.h"

namespace zebUI {

// --- cMacListTableDataSource -----------------------------------------------------------------

cMacListTableDataSource::cMacListTableDataSource(cListPane* listPane)
    : mListPane(listPane)
{
}

int cMacListTableDataSource::numberOfRowsInTableView(zebPlatform::KitTableView&)
{
    cListPane* pane = mListPane.get();
    cListPane::tList* list = pane != nullptr ? pane->getList() : nullptr;
    return list != nullptr ? list->size() : 0;
}

std::any cMacListTableDataSource::objectValue(zebPlatform::KitTableView&, zebPlatform::KitTableColumn*, int row)
{
    cListPane* pane = mListPane.get();
    cListPane::tList* list = pane != nullptr ? pane->getList() : nullptr;
    if (list == nullptr)
        return {};
    return pane->getStringFormatter()->format(list->get(row)).toStdString();
}

void cMacListTableDataSource::setObjectValue(zebPlatform::KitTableView&, const std::any& value,
                                             zebPlatform::KitTableColumn*, int row)
{
    cListPane* pane = mListPane.get();
    cListPane::tList* list = pane != nullptr ? pane->getList() : nullptr;
    const auto* text = std::any_cast<std::string>(&value);
    zebCore::cObject* element = list != nullptr ? list->get(row) : nullptr;
    if (element == nullptr || text == nullptr)
        return;
    if (const zebCore::cProperty* property = pane->getEditableProperty()) {
        element = element->getPropertyValue(property);
        if (element == nullptr)
            return;
    }
    if (auto* serializable = dynamic_cast<zebCore::cSerializableObject*>(element))
        serializable->fromSerializedString(zebCore::cString(*text));
}

// --- cMacListTableViewDelegate ---------------------------------------------------------------

cMacListTableViewDelegate::cMacListTableViewDelegate(cListPane* listPane)
    : mListPane(listPane)
{
}

void cMacListTableViewDelegate::willDisplayCell(zebPlatform::KitTableView& table, zebPlatform::KitCell& cell,
                                                zebPlatform::KitTableColumn*, int row)
{
    cListPane* pane = mListPane.get();
    if (pane != nullptr)
        cNativeListPane::colorCell(cell, table, pane, row);
    cell.setEnabled(true);
}

void cMacListTableViewDelegate::tableViewSelectionDidChange(zebPlatform::KitTableView&)
{
    cListPane* pane = mListPane.get();
    if (auto* peer = dynamic_cast<cNativeListPane*>(pane != nullptr ? pane->getNativeComponent() : nullptr))
        peer->updateSelectionFromTable();
}

} // namespace zebUI
