#include "Platform/Web/WebTextDecoding.h"

#include <unicode/ucnv.h>

#include <vector>

namespace zebPlatform {

namespace {

std::string convert(const std::string& bytes, const char* from, UErrorCode& status)
{
    if (bytes.empty())
        return {};
    // UTF-8 takes at most three bytes for each unit a source byte can make (a lone byte that
    // becomes U+FFFD included), plus the terminator.
    std::vector<char> out(bytes.size() * 3 + 4);
    const int32_t length = ucnv_convert("UTF-8", from, out.data(), int32_t(out.size()), bytes.data(),
                                        int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        return {};
    return std::string(out.data(), std::size_t(length));
}

} // namespace

std::string decodeToUTF8(const std::string& bytes, const std::string& characterSet)
{
    if (bytes.size() > 0x1FFFFFFF)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    if (!characterSet.empty()) {
        std::string text = convert(bytes, characterSet.c_str(), status);
        if (U_SUCCESS(status))
            return text;
        status = U_ZERO_ERROR;
    }
    return convert(bytes, "UTF-8", status);
}

} // namespace zebPlatform
