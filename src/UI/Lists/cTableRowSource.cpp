#include "UI/Lists/cTableRowSource.h"

#include "UI/Lists/cTableColumnDescriptor.h"

namespace zebUI {

cTableColumnDescriptor* cTableRowSource::getColumnDescriptorAt(const int& column) const
{
    zebCore::cList<cTableColumnDescriptor*>* descriptors = getColumnDescriptors();
    return descriptors != nullptr ? descriptors->get(column) : nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTableRowSource, ZEB_NO_FACTORY, zebCore::cObject)
