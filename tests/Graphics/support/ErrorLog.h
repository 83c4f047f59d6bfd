#pragma once

// The messages of the errors a producer reports, in order.

#include <string>
#include <vector>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"

namespace glTest {

class cErrorLog : public zebCore::cErrorListener
{
public:
    bool errorOccurred(zebCore::cError* error) override
    {
        messages.push_back(error->getMessage().toStdString());
        return true;
    }
    std::vector<std::string> messages;
};

} // namespace glTest
