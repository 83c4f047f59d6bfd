/*
 * Finds resource files in a bundle folder and looks texts up in its strings tables. A lookup
 * builds an ordered list of table paths from the localisations and the user's languages, loads
 * each through a cache shared by the process, and stops at the first table that has the key.
 * StringsReader parses a table in one pass and drops entries it cannot read instead of giving up.
 * A bundle's folder scans are kept under its own mutex, while the table cache and the main bundle
 * each have a global one. The main bundle is made at its first use, so its path should be set
 * before that.
 */
#include "Platform/Bundle.h"

#include "Platform/FileSystem.h"
#include "Platform/Locale.h"
#include "Platform/UTF8.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#ifndef ZEB_BUILD_BUNDLE_DIR
#define ZEB_BUILD_BUNDLE_DIR ""
#endif
#ifndef ZEB_INSTALL_BUNDLE_DIR
// Relative to the folder above the program's own; the build may define another value.
#define ZEB_INSTALL_BUNDLE_DIR "share/pelorin"
#endif

namespace fs = std::filesystem;

namespace zebPlatform {

namespace {

bool isDirectory(const std::string& path)
{
    // The error_code form does not throw: a path that cannot be examined counts as no folder.
    std::error_code error;
    return fs::is_directory(path, error);
}

bool exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

// Names that stay inside the bundle folder.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string executableFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return std::string();
    // The link names the running program's file itself, so the result does not depend on the
    // working directory or on how the program was called.
    return exe.parent_path().string();
}

std::string defaultMainBundlePath()
{
    const std::string installed = Bundle::installedBundlePath(executableFolder());
    return installed.empty() ? std::string(ZEB_BUILD_BUNDLE_DIR) : installed;
}

// The localisation the bundle is developed in, which every other falls back to: "English",
// else "en", else the first whose language is English; "" when there is none.
std::string developmentLocalization(const std::vector<std::string>& localizations)
{
    for (const char* name : {"English", "en"})
        if (std::find(localizations.begin(), localizations.end(), name) != localizations.end())
            return name;
    for (const std::string& localization : localizations) {
        const std::string tag = toLanguageTag(localization);
        // The hyphen matters: "en-GB" is English, while a longer code that merely begins with "en"
        // is not.
        if (tag == "en" || tag.rfind("en-", 0) == 0)
            return localization;
    }
    return std::string();
}

// Guards the two variables below, which change together: a new override must also drop the bundle
// made from the old one.
std::mutex gMainBundleMutex;
std::string gMainBundlePathOverride;
std::shared_ptr<const Bundle> gMainBundle;

std::mutex gTablesMutex;
// Tables by file path. They are shared and const, so a lookup can go on reading its table without
// the lock, even after the cache has been cleared.
std::map<std::string, std::shared_ptr<const StringsTable>> gTables;

std::shared_ptr<const StringsTable> loadTable(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(gTablesMutex);
        auto found = gTables.find(path);
        if (found != gTables.end())
            return found->second;
    }
    // The file is read and parsed without the lock, so a slow read does not hold up lookups in
    // other tables. Two threads may then read the same file at once.
    FileHandle file = FileHandle::openForReading(path);
    std::optional<StringsTable> read =
        readStringsTable([&file](char* buffer, std::size_t size) { return file.read(buffer, size); });
    // A file that cannot be read is no table; it is tried again at the next lookup.
    if (!read)
        return nullptr;
    auto table = std::make_shared<const StringsTable>(std::move(*read));
    std::lock_guard<std::mutex> lock(gTablesMutex);
    // When another thread has stored the path meanwhile, emplace keeps that entry and this copy is
    // dropped, so both callers get the same table.
    return gTables.emplace(path, table).first->second;
}

// --- strings-table reader ------------------------------------------------------------------

class StringsReader
{
public:
    // Keeps a reference to the text, which must outlive the reader.
    explicit StringsReader(const std::string& text)
        : mText(text)
    {
        if (mText.compare(0, 3, "\xEF\xBB\xBF") == 0)
            mPos = 3;
    }

    StringsTable read()
    {
        StringsTable table;
        for (;;) {
            if (!skipBlanks()) {
                table.badLines.push_back(lineAt(mPos));
                break;
            }
            if (mPos >= mText.size())
                break;
            const std::size_t start = mPos;
            std::string key;
            std::string value;
            // The order is the grammar: key, "=", value, ";", with blanks or comments allowed
            // between them. The first step that fails ends the chain, and key and value are stored
            // only when the whole entry has been read and both are valid UTF-8.
            if (readWord(key) && skipBlanks() && take('=') && skipBlanks() && readWord(value) && skipBlanks() &&
                take(';') && isUTF8(key) && isUTF8(value)) {
                table.entries[key] = value;
                continue;
            }
            // A bad entry costs only its own line: go on after it.
            const int line = lineAt(start);
            table.badLines.push_back(line);
            // Searching from the entry's start and not from where reading stopped matters: a
            // missing closing quote may have carried the position to the end of the text, and the
            // good entries on the following lines would be lost.
            const std::size_t next = mText.find('\n', start);
            mPos = next == std::string::npos ? mText.size() : next + 1;
        }
        return table;
    }

private:
    // The 1-based line of a position. Bad lines are reported in text order, so the count
    // goes on from the last position asked about instead of starting over for every line.
    int lineAt(std::size_t pos)
    {
        pos = std::min(pos, mText.size());
        if (pos < mCountedTo) {
            mCountedTo = 0;
            mLinesBefore = 0;
        }
        mLinesBefore += static_cast<int>(std::count(mText.begin() + static_cast<std::ptrdiff_t>(mCountedTo),
                                                    mText.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
        mCountedTo = pos;
        return 1 + mLinesBefore;
    }

    // The first "*/" at or after the position. After a bad line the reader starts again on the
    // next line, which may lie inside a long comment and open comments of its own: the last
    // answer is kept, so such lines do not search the same stretch again and again.
    std::size_t findCommentEnd(std::size_t from)
    {
        // The kept answer holds for a position between the start of that search and the end it
        // found. If none was found, mCommentEnd is npos and later positions get npos without a
        // search. The first call always searches, as mCommentSearchFrom starts at npos.
        if (from < mCommentSearchFrom || from > mCommentEnd) {
            mCommentSearchFrom = from;
            mCommentEnd = mText.find("*/", from);
        }
        return mCommentEnd;
    }

    // Skips white space and comments; false for a comment that never ends.
    bool skipBlanks()
    {
        while (mPos < mText.size()) {
            const char c = mText[mPos];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++mPos;
            } else if (mText.compare(mPos, 2, "/*") == 0) {
                const std::size_t end = findCommentEnd(mPos + 2);
                if (end == std::string::npos) {
                    mPos = mText.size();
                    return false;
                }
                mPos = end + 2;
            } else if (mText.compare(mPos, 2, "//") == 0) {
                const std::size_t end = mText.find('\n', mPos);
                mPos = end == std::string::npos ? mText.size() : end + 1;
            } else {
                break;
            }
        }
        return true;
    }

    bool take(char c)
    {
        if (mPos < mText.size() && mText[mPos] == c) {
            ++mPos;
            return true;
        }
        return false;
    }

    static bool isWordChar(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.' || c == '-' || c == '$' || c == ':' || c == '/';
    }

    bool readWord(std::string& out)
    {
        if (mPos >= mText.size())
            return false;
        if (mText[mPos] == '"')
            return readQuoted(out);
        const std::size_t start = mPos;
        while (mPos < mText.size() && isWordChar(mText[mPos]))
            ++mPos;
        out.assign(mText, start, mPos - start);
        // An unquoted word needs at least one character; an empty key or value has to be written
        // as "".
        return !out.empty();
    }

    bool readHex4(unsigned int& code)
    {
        // Exactly four digits are needed, and the position moves only once all have been read.
        // "00E9" gives 0xE9; a fifth digit would be ordinary text.
        if (mPos + 4 > mText.size())
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = mText[mPos + i];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<unsigned int>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<unsigned int>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<unsigned int>(c - 'A' + 10);
            else
                return false;
        }
        mPos += 4;
        return true;
    }

    bool readQuoted(std::string& out)
    {
        out.clear();
        ++mPos; // opening quote
        // A line end inside the quotes is kept as part of the text, so a quoted word may span
        // lines. Without a closing quote the loop runs to the end of the text and the entry is
        // refused.
        while (mPos < mText.size()) {
            const char c = mText[mPos++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (mPos >= mText.size())
                return false;
            const char e = mText[mPos++];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'U':
            case 'u': {
                unsigned int code = 0;
                if (!readHex4(code))
                    return false;
                // A high surrogate is half a character and must be followed at once by a second
                // escape. Comparing at the very end of the text is allowed and simply finds no
                // match.
                if (code >= 0xD800 && code <= 0xDBFF && mText.compare(mPos, 2, "\\U") != 0 &&
                    mText.compare(mPos, 2, "\\u") != 0)
                    return false;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    mPos += 2;
                    unsigned int low = 0;
                    if (!readHex4(low) || low < 0xDC00 || low > 0xDFFF)
                        return false;
                    // Each half carries ten bits. Example: \UD83D\UDE00 gives 0x10000 + (0x3D <<
                    // 10) + 0x200 = 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    // A low surrogate with no high one before it is no character and could not be
                    // written as valid UTF-8.
                    return false;
                }
                appendUTF8(out, code);
                break;
            }
            default:
                out += e; // \" \\ and any other escaped character stand for themselves
                break;
            }
        }
        return false;
    }

    const std::string& mText;
    std::size_t mPos = 0;
    std::size_t mCountedTo = 0;
    int mLinesBefore = 0;
    std::size_t mCommentSearchFrom = std::string::npos;
    std::size_t mCommentEnd = 0;
};

} // namespace

StringsTable parseStringsTable(const std::string& content)
{
    return StringsReader(content).read();
}

std::optional<StringsTable> readStringsTable(const std::function<long long(char*, std::size_t)>& next)
{
    std::string content;
    char chunk[16384];
    for (;;) {
        const long long n = next(chunk, sizeof(chunk));
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        // The bytes are gathered before any parsing, since a chunk may end in the middle of an
        // entry or of a UTF-8 character.
        content.append(chunk, static_cast<std::size_t>(n));
    }
    return parseStringsTable(content);
}

void clearStringsTableCache()
{
    std::lock_guard<std::mutex> lock(gTablesMutex);
    gTables.clear();
}

Bundle::Bundle(std::string path)
    : mPath(std::move(path))
{
    // With a slash left at the end, "es.lproj/" would have an empty file name and no ".lproj"
    // extension, and enclosingTables would not know it for a localisation folder. A lone "/"
    // stays.
    while (mPath.size() > 1 && mPath.back() == '/')
        mPath.pop_back();
}

std::vector<std::string> Bundle::getLocalizations() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mLocalizations) {
        std::vector<std::string> names;
        std::error_code error;
        // A folder that cannot be opened gives an empty list, and that is kept as well. The
        // entry's type has its own error variable, so one entry that cannot be examined does not
        // end the scan.
        for (fs::directory_iterator it(mPath, error), end; !error && it != end; it.increment(error)) {
            const fs::path& entry = it->path();
            std::error_code typeError;
            if (entry.extension() == ".lproj" && it->is_directory(typeError))
                names.push_back(entry.stem().string());
        }
        // Directory order is unspecified; sorting makes the choice of the first English
        // localisation the same on each run.
        std::sort(names.begin(), names.end());
        mLocalizations = std::move(names);
    }
    return *mLocalizations;
}

std::string Bundle::getPreferredLocalization() const
{
    const std::vector<std::string> ordered = preferredLocalizations(getLocalizations(), getPreferredLanguages());
    // An empty list is possible, and front() on it would be undefined.
    return ordered.empty() ? std::string() : ordered.front();
}

std::string Bundle::pathForResource(const std::string& name, const std::string& type) const
{
    if (!isPlainName(name) || (!type.empty() && !isPlainName(type)))
        return std::string();
    std::string path = mPath + "/" + name;
    if (!type.empty())
        path += "." + type;
    return exists(path) ? path : std::string();
}

std::string Bundle::pathForResource(const std::string& name, const std::string& type,
                                    const std::string& localization) const
{
    if (!isPlainName(localization))
        return std::string();
    const std::string folder = mPath + "/" + localization + ".lproj";
    if (!isDirectory(folder))
        return std::string();
    // The folder is treated as a bundle of its own, so name and type pass the same checks there.
    return Bundle(folder).pathForResource(name, type);
}

const std::vector<std::string>& Bundle::enclosingTables() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mEnclosingTables) {
        std::vector<std::string> tables;
        const fs::path folder(mPath);
        if (folder.extension() == ".lproj" && folder.has_parent_path()) {
            // A separate Bundle with its own mutex: calling getLocalizations on this one here
            // would lock mMutex a second time and hang.
            const Bundle enclosing(folder.parent_path().string());
            const std::string development = developmentLocalization(enclosing.getLocalizations());
            if (!development.empty())
                tables.push_back(enclosing.pathForResource("Localizable", "strings", development));
            // Tables that do not exist go in as "" and are left out by stringsTables.
            tables.push_back(enclosing.pathForResource("Localizable", "strings"));
        }
        mEnclosingTables = std::move(tables);
    }
    // The reference stays good after the lock is released, because the list is set once and not
    // changed while the bundle lives.
    return *mEnclosingTables;
}

std::vector<std::string> Bundle::stringsTables() const
{
    std::vector<std::string> tables;
    // Drops missing tables and repeats; the first place a path gets is the one that counts.
    // Example: if the preferred order is "es", "English", the tables are those of es, then
    // English, then the unlocalised one, and English is not added again as the development
    // localisation.
    auto add = [&tables](const std::string& path) {
        if (!path.empty() && std::find(tables.begin(), tables.end(), path) == tables.end())
            tables.push_back(path);
    };
    const std::vector<std::string> localizations = getLocalizations();
    if (!localizations.empty()) {
        for (const std::string& localization : preferredLocalizations(localizations, getPreferredLanguages()))
            add(pathForResource("Localizable", "strings", localization));
        const std::string development = developmentLocalization(localizations);
        if (!development.empty())
            add(pathForResource("Localizable", "strings", development));
    }
    // The unlocalised table, or a localisation folder's own.
    add(pathForResource("Localizable", "strings"));
    for (const std::string& path : enclosingTables())
        add(path);
    return tables;
}

bool Bundle::lookupLocalizedString(const std::string& key, std::string& value) const
{
    for (const std::string& path : stringsTables()) {
        const std::shared_ptr<const StringsTable> table = loadTable(path);
        // An unreadable table does not end the search; the next one may still have the key.
        if (!table)
            continue;
        auto found = table->entries.find(key);
        if (found != table->entries.end()) {
            value = found->second;
            return true;
        }
    }
    // `value` is left as the caller set it when the key is not found.
    return false;
}

bool Bundle::lookupInfoValue(const std::string& key, std::string& value) const
{
    const std::string path = pathForResource("Info", "strings");
    if (path.empty())
        return false;
    const std::shared_ptr<const StringsTable> table = loadTable(path);
    if (!table)
        return false;
    auto found = table->entries.find(key);
    if (found == table->entries.end())
        return false;
    value = found->second;
    return true;
}

std::string Bundle::installedBundlePath(const std::string& executableFolder)
{
    if (executableFolder.empty())
        return std::string();
    std::vector<std::string> candidates{executableFolder + "/../" + ZEB_INSTALL_BUNDLE_DIR};
    // A helper program lives in the installation's private folder ("libexec/pelorin"), a level
    // further down.
    fs::path folder = fs::path(executableFolder).lexically_normal();
    // A trailing slash survives lexically_normal and leaves the file name empty; the parent path
    // is then the same folder without the slash, so "libexec/pelorin/" is recognised too.
    if (!folder.has_filename())
        folder = folder.parent_path();
    // Example: for "/usr/libexec/pelorin" the first candidate is "/usr/libexec/share/pelorin" and
    // this one is "/usr/share/pelorin". The first that is a folder wins.
    if (folder.filename() == "pelorin")
        candidates.push_back(executableFolder + "/../../" + ZEB_INSTALL_BUNDLE_DIR);
    for (const std::string& candidate : candidates) {
        if (!isDirectory(candidate))
            continue;
        std::error_code error;
        const fs::path canonical = fs::weakly_canonical(candidate, error);
        // The folder exists even if its path cannot be resolved, so the path with its ".." parts
        // is still usable.
        return error ? candidate : canonical.string();
    }
    return std::string();
}

std::shared_ptr<const Bundle> Bundle::getMainBundle()
{
    std::lock_guard<std::mutex> lock(gMainBundleMutex);
    if (!gMainBundle)
        gMainBundle = std::make_shared<const Bundle>(gMainBundlePathOverride.empty() ? defaultMainBundlePath()
                                                                                     : gMainBundlePathOverride);
    return gMainBundle;
}

void Bundle::setMainBundlePath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(gMainBundleMutex);
    gMainBundlePathOverride = path;
    // Only the shared pointer is dropped: callers that hold the old bundle keep it, and the next
    // getMainBundle makes one for the new path.
    gMainBundle.reset();
}

} // namespace zebPlatform
