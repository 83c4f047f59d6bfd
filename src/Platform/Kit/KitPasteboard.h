#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Kit/KitIndexSet.h"

namespace zebPlatform {

class KitView;

// The kinds of data a pasteboard holds.
namespace KitPasteboardType {
// Plain text (UTF-8).
inline constexpr const char* STRING = "public.utf8-plain-text";
// A list of file paths (a drag from the desktop).
inline constexpr const char* FILENAMES = "NSFilenamesPboardType";
// Rows of a table dragged within the program (never offered to another program).
inline constexpr const char* TABLE_ROWS = "net.halvane.kit.table-rows";
} // namespace KitPasteboardType

// Rows of a table being dragged: the table they come from, and their indexes there.
struct KitDraggedRows
{
    std::weak_ptr<const KitView> source;
    KitIndexSet rows;
};

// Data that travels between programs: the general pasteboard (the clipboard), or the one a
// drag carries. It keeps plain text and file names. The general pasteboard's text is the
// presenter's system clipboard when the presenter has one, else text the kit keeps itself
// (headless). Main thread only.
class KitPasteboard
{
public:
    KitPasteboard() = default;
    KitPasteboard(const KitPasteboard&) = delete;
    KitPasteboard& operator=(const KitPasteboard&) = delete;

    // The clipboard.
    static KitPasteboard& general();

    // The types held now, in the order they were set.
    std::vector<std::string> types() const;
    bool hasType(const std::string& type) const;
    // Drops everything held (the system clipboard's text is replaced by the next setString);
    // answers the new change count.
    int clearContents();

    // Plain text: setting it replaces everything held; false for an empty text, which leaves
    // the contents as they were.
    bool setString(const std::string& text);
    // The text held, or none.
    std::optional<std::string> string() const;
    // The same, into `text`; false, leaving `text` as it was, when there is none.
    bool readString(std::string& text) const;

    // File paths (of a drag); an empty list holds none.
    void setFilenames(std::vector<std::string> paths);
    const std::vector<std::string>& filenames() const { return mFilenames; }

    // Rows of a table (of a drag within the program); none when the pasteboard holds none.
    void setDraggedRows(KitDraggedRows rows);
    const std::optional<KitDraggedRows>& draggedRows() const { return mDraggedRows; }

    // Grows with every change made here.
    int changeCount() const { return mChangeCount; }

    // The local file paths of a "text/uri-list" (RFC 2483): one URI a line, lines starting
    // with "#" left out; only "file:" URIs of this host, percent-decoded. A URI that does not
    // decode to an absolute path is left out.
    static std::vector<std::string> filenamesFromURIList(const std::string& list);

private:
    // The general pasteboard with a presenter that has a system clipboard.
    bool usesSystemClipboard() const;

    std::optional<std::string> mText;
    std::vector<std::string> mFilenames;
    std::optional<KitDraggedRows> mDraggedRows;
    int mChangeCount = 0;
};

} // namespace zebPlatform
