#pragma once

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A row of a table or tree-table model: answers its cell values by column index and keeps,
// per column, one object cached for its cells by the view (not retained).
class cRow : public cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cRow)
    static const cProperty* COLUMN_OBJECT_ENABLED_PROPERTY;
    static const cProperty* COLUMN_CHANGED_PROPERTY;

    cRow();
    cRow(const cRow&) = delete;
    cRow& operator=(const cRow&) = delete;
    ~cRow() override;

    // The value object of the row's cell in a column, or null.
    virtual cObject* getValue(const int& columnIndex) = 0;
    // Whether the cell in a column is enabled: true unless a row says otherwise.
    virtual bool isColumnObjectEnabled(const int& columnIndex) const;
    // The object stored for a column; null for a column where nothing was stored.
    virtual void* getColumnObject(const int& columnIndex) const;
    // Stores an object for a column (a null object or a negative index is ignored); the
    // columns skipped by growing hold nothing.
    virtual void setColumnObject(const int& columnIndex, void* object);

private:
    zebTypes::tPointer<cBuffer<void*>> mColumnObjects;
};

} // namespace zebCore
