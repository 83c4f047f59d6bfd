#pragma once

#include <string>
#include <vector>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"

namespace errorRecord {

// Keeps the messages of the errors it is told of, in order.
class cErrorRecorder : public zebCore::cErrorListener
{
public:
    bool errorOccurred(zebCore::cError* error) override
    {
        messages.push_back(error->getMessage().toStdString());
        return false;
    }
    // Whether any message contains the text.
    bool saw(const std::string& part) const
    {
        for (const std::string& message : messages)
            if (message.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> messages;
};

} // namespace errorRecord
