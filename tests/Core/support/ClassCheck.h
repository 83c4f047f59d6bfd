#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "Core/Objects/cClass.h"

namespace classCheck {

// A class as its record must show it: found by name, registered, with or without a factory,
// and deriving from the base.
struct sClassCase
{
    const char* name;
    const char* base;
    bool instantiable;
};

// Stops at the first class or base that is not found (wrap in ASSERT_NO_FATAL_FAILURE).
inline void expectClasses(std::initializer_list<sClassCase> cases)
{
    for (const sClassCase& c : cases) {
        const zebCore::cClass* record = zebCore::cClass::getClassForName(c.name);
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_TRUE(record->isRegistered()) << c.name;
        EXPECT_EQ(record->isInstantiable(), c.instantiable) << c.name;
        const zebCore::cClass* base = zebCore::cClass::getClassForName(c.base);
        ASSERT_NE(base, nullptr) << c.base;
        EXPECT_TRUE(record->isSubclassOf(base)) << c.name;
    }
}

} // namespace classCheck
