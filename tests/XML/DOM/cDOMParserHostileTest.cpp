#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "IO/Streams/cInputStream.h"
#include "Platform/Process.h"
#include "XML/support/XMLTestSupport.h"

using namespace zebXML;

namespace {

constexpr long long MEGABYTE = 1024 * 1024;

// A document of nested elements produced on the fly: "<a>" repeated to the given size.
class NestedElementsStream : public zebIO::cInputStream
{
public:
    explicit NestedElementsStream(long long size)
        : mSize(size)
    {
    }
    long long available() override { return mSize - mPosition; }
    int read(unsigned char* buffer, const int& length) override
    {
        if (buffer == nullptr || length < 0)
            return -1;
        const long long count = std::min<long long>(length, mSize - mPosition);
        if (count <= 0)
            return -1;
        for (long long i = 0; i < count; ++i)
            buffer[i] = static_cast<unsigned char>("<a>"[(mPosition + i) % 3]);
        mPosition += count;
        return static_cast<int>(count);
    }
    long long consumed() const { return mPosition; }

private:
    long long mSize;
    long long mPosition = 0;
};

} // namespace

// One program on its own, so that the peak resident size measured is this test's.
class DOMParserHostileTest : public xmlTest::PoolFixture
{
protected:
    void SetUp() override
    {
        xmlTest::PoolFixture::SetUp();
        // Warm the libraries up so that the baseline includes them.
        zebTypes::tPointer<cDOMDocument> warm(xmlTest::parseText("<r/>"));
        baseline = zebPlatform::getPeakResidentBytes();
    }
    void expectBoundedMemory() const
    {
        EXPECT_LT(zebPlatform::getPeakResidentBytes() - baseline, 64 * MEGABYTE);
    }
    long long baseline = 0;
};

TEST_F(DOMParserHostileTest, BillionLaughsIsRefused)
{
    std::string document = "<!DOCTYPE lolz [<!ENTITY lol \"lol\">";
    document += "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">";
    for (int i = 2; i <= 9; ++i) {
        document += "<!ENTITY lol" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j)
            document += "&lol" + std::to_string(i - 1) + ";";
        document += "\">";
    }
    document += "]><lolz>&lol9;</lolz>";
    xmlTest::ErrorRecorder recorder;
    EXPECT_FALSE(zebTypes::tPointer<cDOMDocument>(xmlTest::parseText(document.c_str(), &recorder)));
    EXPECT_TRUE(recorder.anyContains("entity expansions")) << ::testing::PrintToString(recorder.texts);
    expectBoundedMemory();
}

TEST_F(DOMParserHostileTest, ExternalEntityNamingALocalFileIsRefused)
{
    xmlTest::ErrorRecorder recorder;
    const char* document = "<!DOCTYPE r [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]><r>&secret;</r>";
    EXPECT_FALSE(zebTypes::tPointer<cDOMDocument>(xmlTest::parseText(document, &recorder)));
    EXPECT_TRUE(recorder.anyContains("file:///etc/passwd")) << ::testing::PrintToString(recorder.texts);
    for (const std::string& text : recorder.texts)
        EXPECT_EQ(text.find("root:"), std::string::npos);
    expectBoundedMemory();
}

TEST_F(DOMParserHostileTest, HundredMegabytesOfNestedElementsAreRefused)
{
    auto* stream = new NestedElementsStream(100 * MEGABYTE);
    zebTypes::tPointer<cDOMParser> parser(new cDOMParser(stream));
    xmlTest::ErrorRecorder recorder;
    parser->addErrorListener(&recorder);
    EXPECT_FALSE(zebTypes::tPointer<cDOMDocument>(parser->parse()));
    EXPECT_TRUE(recorder.anyContains("deeper than")) << ::testing::PrintToString(recorder.texts);
    EXPECT_LT(stream->consumed(), 4 * MEGABYTE);
    expectBoundedMemory();
}
