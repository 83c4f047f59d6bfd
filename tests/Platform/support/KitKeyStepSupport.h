#pragma once

// Keys pressed one after another on a table or an outline, each with the selection it leaves.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitTableView.h"
#include "Platform/Kit/KitWindow.h"

namespace kitTest {

// A key, its modifiers, the rows selected after it (first to last) and the row the keys move
// from next.
struct KeyStep
{
    char16_t key;
    std::uint64_t modifiers;
    int first;
    int last;
    int lead;
};

// Presses the keys in turn in the window (whose first responder is the table).
inline void expectKeySteps(zebPlatform::KitWindow& window, const zebPlatform::KitTableView& table,
                           const std::vector<KeyStep>& steps)
{
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const KeyStep& s = steps[n];
        SCOPED_TRACE("step " + std::to_string(n));
        zebPlatform::KitInput::keyDown(window, std::u16string(1, s.key), s.modifiers);
        std::vector<int> expected;
        for (int row = s.first; row <= s.last; ++row)
            expected.push_back(row);
        EXPECT_EQ(table.selectedRowIndexes().indexes(), expected);
        EXPECT_EQ(table.selectedRow(), s.lead);
    }
}

} // namespace kitTest
