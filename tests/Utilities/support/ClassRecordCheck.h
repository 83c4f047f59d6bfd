#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cClass.h"

namespace recordCheck {

// What a class record must say of itself: found by name, registered, with or without a
// factory, and with exactly these bases in this order.
struct sRecord
{
    const char* name;
    bool instantiable;
    std::vector<std::string> bases;
};

inline void expectRecord(const sRecord& expected)
{
    SCOPED_TRACE(expected.name);
    const zebCore::cClass* found = zebCore::cClass::getClassForName(expected.name);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isRegistered());
    EXPECT_EQ(found->isInstantiable(), expected.instantiable);
    std::vector<std::string> bases;
    for (int i = 0; i < found->getBaseClasses()->getCount(); ++i)
        bases.push_back(found->getBaseClasses()->get(i)->getName().toStdString());
    EXPECT_EQ(bases, expected.bases);
}

} // namespace recordCheck
