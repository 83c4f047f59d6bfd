#pragma once

// Rows and lists of the list and table pane tests.

#include <initializer_list>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cRow.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"

namespace listsTest {

// A row of value objects, one a column; it tells of a changed cell as rows do.
class cTestRow : public zebCore::cRow
{
public:
    cTestRow() = default;
    explicit cTestRow(std::initializer_list<zebCore::cObject*> values)
    {
        for (zebCore::cObject* value : values)
            mValues.emplace_back(value);
    }
    zebCore::cObject* getValue(const int& column) override
    {
        ++reads;
        return column >= 0 && column < static_cast<int>(mValues.size()) ? mValues[column].get() : nullptr;
    }
    bool isColumnObjectEnabled(const int& column) const override
    {
        return column != disabledColumn;
    }
    void setValue(int column, zebCore::cObject* value)
    {
        mValues.at(column) = value;
        firePropertyChange(COLUMN_CHANGED_PROPERTY, nullptr, nullptr);
    }
    int disabledColumn = -1;
    int reads = 0;

private:
    std::vector<zebTypes::tPointer<zebCore::cObject>> mValues;
};

// A row of one text.
inline cTestRow* textRow(const char* text)
{
    return new cTestRow({new zebCore::cString(text)});
}

inline zebTypes::tPointer<zebCore::cArrayList<zebCore::cObject*>> objectsOf(std::initializer_list<const char*> texts)
{
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cObject*>> list(new zebCore::cArrayList<zebCore::cObject*>(0));
    for (const char* t : texts)
        list->add(new zebCore::cString(t));
    return list;
}

} // namespace listsTest
