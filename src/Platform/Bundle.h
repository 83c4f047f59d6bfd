#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zebPlatform {

// A bundle folder: the application's Resources folder, or one of its "<Language>.lproj"
// folders. Localised tables are "Localizable.strings" files of `"key" = "value";` lines
// in UTF-8.
//
// Lookups may run on any thread; the main bundle's location is chosen at start-up (or by a
// test) before texts are needed.
class Bundle
{
public:
    explicit Bundle(std::string path);

    const std::string& getPath() const { return mPath; }

    // The names of the localisation folders ("English" for "English.lproj"), sorted.
    std::vector<std::string> getLocalizations() const;

    // The localisation this bundle shows to the user: the best match of the user's
    // preferred languages among getLocalizations(); "" when the bundle has none.
    std::string getPreferredLocalization() const;

    // The path of the folder or file "<name>.<type>" directly in the bundle ("" when it
    // does not exist). A name that could leave the bundle (empty, "." or "..", or holding
    // a slash or a NUL) finds nothing.
    std::string pathForResource(const std::string& name, const std::string& type) const;

    // The same inside the localisation folder "<localization>.lproj".
    std::string pathForResource(const std::string& name, const std::string& type,
                                const std::string& localization) const;

    // The text of key in the bundle's "Localizable.strings" tables, looked up in turn: those of
    // the preferred localisations in order of preference, then that of the development
    // localisation ("English", else the one of language "en"), then the table at the bundle's
    // top. A bundle that is itself a localisation folder ("es.lproj") reads its own table, then
    // the development localisation's beside it and the unlocalised one of the folder around it.
    // A localisation without a table (one that holds other resources only) is passed over.
    // False when no table has an entry for the key.
    bool lookupLocalizedString(const std::string& key, std::string& value) const;

    // The value of key in the bundle's information table ("Info.strings" at its top, in the
    // strings-table form); false when there is no such table or entry.
    bool lookupInfoValue(const std::string& key, std::string& value) const;

    // The main bundle: the folder set with setMainBundlePath, else the installed Resources
    // folder of the executable (installedBundlePath), else the build tree's.
    static std::shared_ptr<const Bundle> getMainBundle();
    // The installed Resources folder of a program in executableFolder: "../share/pelorin" (a
    // program in "bin"), else "../../share/pelorin" when the folder is itself named "pelorin"
    // (a helper in "libexec/pelorin"); "" when neither is a folder.
    static std::string installedBundlePath(const std::string& executableFolder);
    // Points the main bundle at another folder (tests use a fixture folder); "" restores
    // the default search.
    static void setMainBundlePath(const std::string& path);

private:
    // The tables lookupLocalizedString reads, in order, each once.
    std::vector<std::string> stringsTables() const;
    // For a localisation folder, the tables of the bundle around it that come after its own.
    const std::vector<std::string>& enclosingTables() const;

    std::string mPath;
    // The folder is scanned once: bundles do not change while the program runs.
    mutable std::mutex mMutex;
    mutable std::optional<std::vector<std::string>> mLocalizations;
    mutable std::optional<std::vector<std::string>> mEnclosingTables;
};

// A parsed strings table.
struct StringsTable
{
    std::map<std::string, std::string> entries;
    // 1-based numbers of the lines that could not be read (skipped; the rest is kept).
    std::vector<int> badLines;
};

// Reads `"key" = "value";` entries (UTF-8, an optional byte-order mark, escapes \" \\ \n
// \t \r and \Uxxxx, /* */ and // comments). A later entry for a key replaces an earlier one.
StringsTable parseStringsTable(const std::string& content);

// Reads a table from a source of its bytes: next(buffer, size) puts up to size bytes in the
// buffer and answers how many, 0 at the end, -1 when the source failed. No table when the source
// fails, wherever it fails: part of a table would pass for all of it.
std::optional<StringsTable> readStringsTable(const std::function<long long(char*, std::size_t)>& next);

// Drops the cached tables (tests that rewrite fixture files).
void clearStringsTableCache();

} // namespace zebPlatform
