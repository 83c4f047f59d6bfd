#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zebPlatform {

// The kinds of data a pasteboard holds.
namespace KitPasteboardType {
// Plain text (UTF-8).
inline constexpr const char* STRING = "public.utf8-plain-text";
// A list of file paths (a drag from the desktop).
inline constexpr const char* FILENAMES = "NSFilenamesPboardType";
} // namespace KitPasteboardType

// Data that travels between programs: the general pasteboard (the clipboard), or the one a
// drag carries. It keeps plain text and file names. The general pasteboard hands its text to
// the system's clipboard when a presenter gives it one, and otherwise keeps it in the process.
// Main thread only.
class KitPasteboard
{
public:
    // What the general pasteboard reads from and writes to: the presenter's clipboard.
    class Backend
    {
    public:
        virtual ~Backend();
        // The clipboard's text; false when it holds none.
        virtual bool readText(std::string& text) = 0;
        virtual void writeText(const std::string& text) = 0;
    };

    KitPasteboard() = default;
    KitPasteboard(const KitPasteboard&) = delete;
    KitPasteboard& operator=(const KitPasteboard&) = delete;

    // The clipboard.
    static KitPasteboard& general();
    // The system clipboard behind the general pasteboard (null: none, the process keeps it).
    static void setGeneralBackend(std::shared_ptr<Backend> backend);

    // The types held now, in the order they were set.
    std::vector<std::string> types() const;
    bool hasType(const std::string& type) const;
    // Drops everything held.
    void clearContents();

    // Plain text: setting it replaces everything held; reading answers false when there is
    // no text, leaving `text` as it was.
    bool setString(const std::string& text);
    bool readString(std::string& text) const;

    // File paths (of a drag); an empty list holds none.
    void setFilenames(std::vector<std::string> paths);
    const std::vector<std::string>& filenames() const { return mFilenames; }

    // The local file paths of a "text/uri-list" (RFC 2483): one URI a line, lines starting
    // with "#" left out; only "file:" URIs of this host, percent-decoded. A URI that does not
    // decode to an absolute path is left out.
    static std::vector<std::string> filenamesFromURIList(const std::string& list);

private:
    bool isGeneral() const;

    bool mHasText = false;
    std::string mText;
    std::vector<std::string> mFilenames;
};

} // namespace zebPlatform
