#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"

namespace xmlTest {

// Each test starts and ends with the calling thread's pool drained.
class PoolFixture : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

// Records every error it receives.
class ErrorRecorder : public zebCore::cErrorListener
{
public:
    bool errorOccurred(zebCore::cError* error) override
    {
        errors.push_back(error);
        texts.push_back(error->toString().toStdString());
        return false;
    }
    std::vector<zebTypes::tPointer<zebCore::cError>> errors;
    std::vector<std::string> texts;
    bool anyContains(const std::string& part) const
    {
        for (const std::string& text : texts)
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    }
};

inline zebCore::cString text(const char* utf8)
{
    return zebCore::cString(utf8);
}

// A manifest of the given number of file entries: the plainest kind of document the programs
// read, and the most common.
inline std::string plainManifest(int files)
{
    std::string manifest = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Manifest version=\"2\">\n";
    for (int i = 0; i < files; ++i)
        manifest += "  <file name=\"data/volume-" + std::to_string(i) + ".raw\" size=\"" + std::to_string(i * 7919)
                    + "\">Slice " + std::to_string(i) + "</file>\n";
    return manifest + "</Manifest>\n";
}

// Parses UTF-8 text; null on failure.
inline zebXML::cDOMDocument* parseText(const char* utf8, zebCore::cErrorListener* listener = nullptr)
{
    zebTypes::tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(zebCore::cString(utf8)));
    if (listener != nullptr)
        parser->addErrorListener(listener);
    return parser->parse();
}

} // namespace xmlTest
