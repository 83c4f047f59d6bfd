/*
 * Holds text, file names and dragged table rows for a copy or a drag, and turns a URI list into
 * local paths. Text goes through the presenter when this is the general pasteboard and a system
 * clipboard exists, otherwise through the member. Every change raises the count. Setting text
 * first drops the file names and rows, so it has to come before them when one drag carries several
 * kinds.
 */
#include "Platform/Kit/KitPasteboard.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/Presenter.h"

namespace zebPlatform {

namespace {

// The percent-decoded text, false for a broken escape or an encoded NUL.
bool percentDecode(const std::string& text, std::string& out)
{
    // GLib hands back a new string that must be freed, so it is copied out first; on failure `out`
    // stays as it was.
    gchar* decoded = g_uri_unescape_string(text.c_str(), nullptr);
    if (decoded == nullptr)
        return false;
    out = decoded;
    g_free(decoded);
    return true;
}

bool isThisHost(const std::string& host)
{
    if (host.empty() || host == "localhost")
        return true;
    // The zero-filled buffer is one longer than the length asked for, so a name cut short still
    // ends in a NUL.
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return false;
    return host == name;
}

// The path of one "file:" URI of this host, false for any other.
bool pathOf(const std::string& uri, std::string& path)
{
    static const std::string scheme = "file:";
    // The size test keeps the comparison inside `uri`; capitals there are lowered, so "FILE:"
    // matches too.
    if (uri.size() < scheme.size() ||
        !std::equal(scheme.begin(), scheme.end(), uri.begin(),
                    [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b); }))
        return false;
    std::string rest = uri.substr(scheme.size());
    if (rest.rfind("//", 0) == 0) {
        // For "//localhost/tmp/a" the slash is at 11, giving the host "localhost" and the path
        // "/tmp/a"; "///tmp/a" has an empty host, which counts as this one.
        const std::size_t slash = rest.find('/', 2);
        if (slash == std::string::npos || !isThisHost(rest.substr(2, slash - 2)))
            return false;
        rest = rest.substr(slash);
    }
    // A query or fragment is no part of a file's path.
    rest = rest.substr(0, rest.find_first_of("?#"));
    // Decoding comes after the cut, so an encoded "%23" stays in the path as "#".
    return percentDecode(rest, path) && !path.empty() && path.front() == '/';
}

} // namespace

KitPasteboard& KitPasteboard::general()
{
    kitAssertMainThread("KitPasteboard::general");
    static KitPasteboard pasteboard;
    return pasteboard;
}

bool KitPasteboard::usesSystemClipboard() const
{
    return this == &general() && KitApplication::shared().presenter().hasClipboard();
}

std::vector<std::string> KitPasteboard::types() const
{
    std::vector<std::string> out;
    // This reads the text itself, so asking for the types may wait on the clipboard; hasType does
    // the same for whichever type it is asked.
    if (string())
        out.emplace_back(KitPasteboardType::STRING);
    if (!mFilenames.empty())
        out.emplace_back(KitPasteboardType::FILENAMES);
    if (mDraggedRows)
        out.emplace_back(KitPasteboardType::TABLE_ROWS);
    return out;
}

bool KitPasteboard::hasType(const std::string& type) const
{
    const auto held = types();
    return std::find(held.begin(), held.end(), type) != held.end();
}

int KitPasteboard::clearContents()
{
    mText.reset();
    mFilenames.clear();
    mDraggedRows.reset();
    return ++mChangeCount;
}

bool KitPasteboard::setString(const std::string& text)
{
    if (text.empty())
        return false;
    clearContents();
    if (usesSystemClipboard())
        KitApplication::shared().presenter().writeClipboardText(text);
    else
        mText = text;
    return true;
}

std::optional<std::string> KitPasteboard::string() const
{
    if (!usesSystemClipboard())
        return mText;
    // The presenter may handle more input while it waits for the clipboard's owner: keys typed
    // meanwhile come after what the event reading it does with its text (a paste).
    KitInput::holdKeysUntilEventEnds();
    return KitApplication::shared().presenter().readClipboardText();
}

bool KitPasteboard::readString(std::string& text) const
{
    std::optional<std::string> held = string();
    if (!held)
        return false;
    text = std::move(*held);
    return true;
}

void KitPasteboard::setFilenames(std::vector<std::string> paths)
{
    mFilenames = std::move(paths);
    ++mChangeCount;
}

void KitPasteboard::setDraggedRows(KitDraggedRows rows)
{
    mDraggedRows = std::move(rows);
    ++mChangeCount;
}

std::vector<std::string> KitPasteboard::filenamesFromURIList(const std::string& list)
{
    std::vector<std::string> paths;
    std::size_t start = 0;
    while (start <= list.size()) {
        // Without a further line break the rest is the last line, and `start` then becomes size +
        // 1, which ends the loop.
        std::size_t end = list.find('\n', start);
        if (end == std::string::npos)
            end = list.size();
        std::string line = list.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
        std::string path;
        if (pathOf(line, path))
            paths.push_back(std::move(path));
    }
    return paths;
}

} // namespace zebPlatform
