/*
 * Keeps the text of each reported error in order of arrival, so that a test can search the
 * messages afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"

namespace ioTest {

// Keeps the messages of the errors it is told of.
class ErrorRecorder : public zebCore::cErrorListener
{
public:
    bool errorOccurred(zebCore::cError* error) override
    {
        messages.push_back(error->getMessage().toStdString());
        return true;
    }
    // Matches a case-sensitive substring in any recorded message, including old ones unless the
    // test clears the list.
    bool saw(const std::string& part) const
    {
        for (const std::string& message : messages)
            if (message.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> messages;
};

} // namespace ioTest
