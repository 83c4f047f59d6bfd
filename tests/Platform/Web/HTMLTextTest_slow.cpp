// The text reader at the bounds of what it reads: a document of the most it reads, its text
// far longer than the parser's bound on one text, and a document longer than that.
#include <gtest/gtest.h>

#include <string>

#include "Platform/Web/HTMLText.h"

namespace htmlTextSlowTest {
namespace {

// Each of a reference run's characters is shown, however long the one text they make.
TEST(HTMLTextSlowTest, TheMostThatIsReadIsShownWhole)
{
    constexpr std::size_t documentBytes = std::size_t(64) << 20;
    std::string references;
    references.reserve(documentBytes);
    while (references.size() < documentBytes)
        references += "&ac;";
    bool cut = true;
    std::string shown;
    shown.reserve(documentBytes);
    while (shown.size() < documentBytes / 4 * 3)
        shown += "\u223E";
    const std::string text = zebPlatform::textOfHTML(references, &cut);
    EXPECT_FALSE(cut);
    // Compared whole, but not printed whole when they differ.
    EXPECT_TRUE(text == shown) << "a text of " << text.size() << " bytes instead of " << shown.size();
}

// Cut at the bound, and never within a character: a UTF-8 document stays one.
TEST(HTMLTextSlowTest, ALongerDocumentIsReadToTheBoundAndSaysItWasCut)
{
    const std::size_t bound = std::size_t(64) << 20;
    std::string document = "\u00E9" + std::string(bound - 3, 'a') + "\u00E9<p>past the bound";
    bool cut = false;
    const std::string text = zebPlatform::textOfHTML(document, &cut);
    EXPECT_TRUE(cut);
    EXPECT_TRUE(text == "\u00E9" + std::string(bound - 3, 'a')) << "a text of " << text.size() << " bytes, starting "
                                                                   << text.substr(0, 8);
}

} // namespace
} // namespace htmlTextSlowTest
