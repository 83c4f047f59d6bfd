#pragma once

#include <optional>
#include <string>

namespace zebPlatform {

// The general pasteboard: plain text (UTF-8) put there and read back. It is the presenter's
// system clipboard when the presenter has one, else a clipboard the kit keeps itself
// (headless). Main thread only.
class KitPasteboard
{
public:
    static KitPasteboard& general();

    // Makes it ready for new contents (the system clipboard's are replaced by the next
    // setString); answers the new change count.
    int clearContents();
    // Puts the text there, in place of what it held; false for an empty text, which leaves
    // the contents as they were.
    bool setString(const std::string& text);
    // The text it holds, or none (it holds no text, or something other than text).
    std::optional<std::string> string() const;
    // Grows with every change made here.
    int changeCount() const { return mChangeCount; }

private:
    KitPasteboard() = default;

    std::optional<std::string> mText;
    int mChangeCount = 0;
};

} // namespace zebPlatform
