#include "Core/Collections/cRow.h"

#include "Core/Values/cBoolean.h"

namespace zebCore {

cRow::cRow() = default;

cRow::~cRow() = default;

bool cRow::isColumnObjectEnabled(const int& columnIndex) const
{
    return true;
}

void* cRow::getColumnObject(const int& columnIndex) const
{
    return mColumnObjects ? mColumnObjects->getAt(columnIndex) : nullptr;
}

void cRow::setColumnObject(const int& columnIndex, void* object)
{
    if (object == nullptr || columnIndex < 0)
        return;
    if (!mColumnObjects)
        mColumnObjects = new cBuffer<void*>(0);
    // The buffer zeroes the columns it adds, so skipped columns read as null.
    if (columnIndex >= mColumnObjects->getSize() && !mColumnObjects->setSize(columnIndex + 1))
        return;
    mColumnObjects->getData()[columnIndex] = object;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cRow, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebCore::cRow, COLUMN_OBJECT_ENABLED_PROPERTY, "column object enabled", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebCore::cRow, COLUMN_CHANGED_PROPERTY, "column changed", zebCore::cBoolean, nullptr, nullptr)
