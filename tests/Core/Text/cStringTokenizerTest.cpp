/*
 * Checks how the tokenizer splits text, both from a table of cases and in single tests of its
 * state. Each table case is read twice with fresh tokenizers, once as token strings and once as
 * ranges into the text, and both must give the same list. The other tests cover what lasts between
 * calls: the position, the mark, the shared flag for returning delimiters, and the tokenizer's own
 * copies of its strings. Objects made with new stay in the memory pool until TearDown recycles it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Core/Text/cStringTokenizer.h"

using namespace zebCore;

namespace {

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// The tokens are listed in the order expected.
struct TokenCase
{
    const char* name;
    const char* text;
    const char* delimiters; // null: the white-space constructor
    bool returnDelimiters;
    std::vector<std::string> tokens;
};

class TokenizerTest : public ::testing::TestWithParam<TokenCase>
{
protected:
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

// The result belongs to the pool and must not be deleted by the caller. A null delimiter text
// differs from an empty one: null splits at white space, while "" has no delimiters and leaves the
// text whole.
cStringTokenizer* make(const TokenCase& c)
{
    if (c.delimiters == nullptr)
        return new cStringTokenizer(cString(c.text));
    return new cStringTokenizer(cString(c.text), cString(c.delimiters), c.returnDelimiters);
}

} // namespace

TEST_P(TokenizerTest, SplitsCountsAndRanges)
{
    const TokenCase& c = GetParam();
    cStringTokenizer* tokenizer = make(c);
    EXPECT_EQ(tokenizer->countTokens(), static_cast<int>(c.tokens.size()));
    std::vector<std::string> tokens;
    while (tokenizer->hasMoreTokens()) {
        // Counting looks ahead from the current position without moving it, so each token taken
        // lowers the count by exactly one.
        const int left = tokenizer->countTokens();
        tokens.push_back(tokenizer->nextToken().toStdString());
        EXPECT_EQ(tokenizer->countTokens(), left - 1);
        // Ends the loop if the tokenizer never reaches the end. One token too many is let through,
        // so that the comparison below can show it.
        ASSERT_LE(tokens.size(), c.tokens.size() + 1);
    }
    EXPECT_EQ(tokens, c.tokens);
    EXPECT_EQ(tokenizer->countTokens(), 0);
    EXPECT_TRUE(tokenizer->nextToken().isEmpty());

    // The ranges name the same tokens.
    cStringTokenizer* ranges = make(c);
    const std::string text = c.text;
    std::vector<std::string> ranged;
    for (std::size_t i = 0; i < c.tokens.size(); ++i) {
        // Starts at -1 so that a call which writes nothing is caught by the check below.
        int begin = -1, length = -1;
        ranges->nextTokenRange(begin, length);
        ASSERT_GE(begin, 0);
        // The range counts text units while substr counts bytes. They agree because the texts of
        // the table are plain ASCII.
        ranged.push_back(text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(length)));
    }
    EXPECT_EQ(ranged, c.tokens);
}

// Without returned delimiters a run of them acts as one, so "..1..2.." gives two tokens. With them
// every delimiter is a token by itself: "x,,y;" gives five.
INSTANTIATE_TEST_SUITE_P(
    Cases, TokenizerTest,
    ::testing::Values(TokenCase{"Points", "1.2.3", ".", false, {"1", "2", "3"}},
                      TokenCase{"RunsOfDelimiters", "..1..2..", ".", false, {"1", "2"}},
                      TokenCase{"ReturnedDelimiters", "a b", " ", true, {"a", " ", "b"}},
                      TokenCase{"ReturnedRuns", "x,,y;", ",;", true, {"x", ",", ",", "y", ";"}},
                      TokenCase{"SeveralDelimiters", "a/b:c", "/:", false, {"a", "b", "c"}},
                      TokenCase{"WhiteSpace", " one\ttwo\n\vthree\f\rfour ", nullptr, false,
                                {"one", "two", "three", "four"}},
                      TokenCase{"Empty", "", ".", false, {}}, TokenCase{"EmptyReturned", "", ".", true, {}},
                      TokenCase{"NoDelimiters", "whole", "", false, {"whole"}}),
    [](const ::testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });

class TokenizerBehaviourTest : public ::testing::Test
{
protected:
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

TEST_F(TokenizerBehaviourTest, DelimitersOnlyAnswerEmptyAndMoveToTheEnd)
{
    cStringTokenizer tokenizer(cString("...."), cString("."), false);
    EXPECT_FALSE(tokenizer.hasMoreTokens());
    EXPECT_EQ(tokenizer.countTokens(), 0);
    // No token is left, yet the call still passes over the delimiters, so the position goes to 4,
    // the length of the text.
    EXPECT_TRUE(tokenizer.nextToken().isEmpty());
    EXPECT_EQ(tokenizer.getPosition(), 4);
    int begin = -1, length = -1;
    tokenizer.nextTokenRange(begin, length); // at the end: nothing written
    EXPECT_EQ(begin, -1);
    EXPECT_EQ(length, -1);
}

TEST_F(TokenizerBehaviourTest, MarkAndResetRepeatTokens)
{
    cStringTokenizer tokenizer(cString("a b c d"));
    EXPECT_EQ(tokenizer.nextToken(), "a");
    tokenizer.mark();
    EXPECT_EQ(tokenizer.nextToken(), "b");
    EXPECT_EQ(tokenizer.nextToken(), "c");
    tokenizer.reset();
    EXPECT_EQ(tokenizer.nextToken(), "b");
    // A new text starts over but keeps the mark.
    tokenizer.setText("x y z");
    EXPECT_EQ(tokenizer.getPosition(), 0);
    EXPECT_EQ(tokenizer.getText(), "x y z");
    EXPECT_EQ(tokenizer.nextToken(), "x");
    // The mark is a position, not a token. It was set just behind "a" in the old text, and the
    // same place in the new one lies behind "x", so "y" comes next.
    tokenizer.reset();
    EXPECT_EQ(tokenizer.nextToken(), "y");
}

TEST_F(TokenizerBehaviourTest, ReturnDelimitersFlagIsSharedAndReadAtEveryStep)
{
    cStringTokenizer tokenizer(cString("a-b"), cString("-"), false);
    cBoolean* flag = tokenizer.getReturnDelimiters();
    EXPECT_FALSE(flag->get());
    EXPECT_EQ(tokenizer.nextToken(), "a");
    // The getter hands out the tokenizer's own flag object, so this takes effect without a setter.
    // The position is just before the "-", which is now returned instead of skipped.
    flag->set(true);
    EXPECT_EQ(tokenizer.nextToken(), "-");
    EXPECT_EQ(tokenizer.nextToken(), "b");

    auto* other = new cBoolean(false);
    // Null is ignored and the present flag stays.
    tokenizer.setReturnDelimiters(nullptr);
    EXPECT_EQ(tokenizer.getReturnDelimiters(), flag);
    tokenizer.setReturnDelimiters(other);
    EXPECT_EQ(tokenizer.getReturnDelimiters(), other);
    cMemoryManager::getInstance()->recyclePool();
    // Recycling drops the pool's hold, so the remaining count of 1 is the tokenizer's own.
    EXPECT_EQ(other->getRetainCount(), 1);
}

TEST_F(TokenizerBehaviourTest, HoldsCopiesOfTheCallersStrings)
{
    cString text("p,q");
    cString delimiters(",");
    cStringTokenizer tokenizer(text, delimiters, false);
    text.set("changed");
    delimiters.set("q");
    // With the later values the text would be "changed" and "q" a delimiter, so getting "p" and
    // then "q" shows that both strings were copied.
    EXPECT_EQ(tokenizer.nextToken(), "p");
    EXPECT_EQ(tokenizer.nextToken(), "q");
    tokenizer.setDelimiters(cString(";"));
    EXPECT_EQ(tokenizer.getDelimiters(), ";");
}
