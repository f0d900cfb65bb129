/*
 * Resolves the imports of one opened library into loaded libraries, keeping each file loaded at
 * most once per set. Paths are keyed by their weakly canonical form, so two spellings of one file
 * share an entry. A failed load is remembered as null, so that file is not read again. Imports are
 * looked up among the loaded libraries by GUID and version, then at the registry's path, then by
 * base name in the importer's folder. The set owns what it loads, while roots stay owned by their
 * callers.
 */
#include "typelib/library_set.h"

#include <filesystem>

#include "common/file_io.h"
#include "common/path_case.h"
#include "registry/com_registration.h"
#include "typelib/msft_library.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

fs::path FromBytes(const std::string& name)
{
    // The name's bytes are taken as UTF-8, so non-ASCII paths reach the filesystem as the same
    // characters.
    return fs::path(std::u8string(name.begin(), name.end()));
}

std::string CanonicalName(const std::string& fileName)
{
    std::error_code ec;
    // weakly_canonical also works for paths that do not exist; on any error the name as given
    // becomes the key, so such a path only matches itself spelled the same way.
    const fs::path canonical = fs::weakly_canonical(FromBytes(fileName), ec);
    if (ec) return fileName;
    const std::u8string s = canonical.u8string();
    return std::string(s.begin(), s.end());
}

std::string FolderOf(const std::string& fileName)
{
    const std::u8string s = FromBytes(fileName).parent_path().u8string();
    // A bare file name has no parent, so its folder is the current one, ".".
    return s.empty() ? std::string(".") : std::string(s.begin(), s.end());
}

// The last component of a stored import name ("C:\x\stdole2.tlb" or
// "stdole2.tlb").
std::string BaseName(const std::string& stored)
{
    const size_t cut = stored.find_last_of("\\/");
    return cut == std::string::npos ? stored : stored.substr(cut + 1);
}

} // namespace

std::pair<std::string, uint16_t> SplitResourceNumber(const std::string& fileName)
{
    std::error_code ec;
    const size_t slash = fileName.rfind('\\');
    // The suffix must be one to five characters after the last backslash, and a name that is
    // itself an existing file is never split: "lib.dll\2" splits only when no file of that whole
    // name exists.
    if (slash == std::string::npos || slash + 1 >= fileName.size() || slash + 6 < fileName.size() ||
        fs::exists(FromBytes(fileName), ec))
        return {fileName, 1};
    const std::string digits = fileName.substr(slash + 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return {fileName, 1};
    // At most five digits reach stoul, so it cannot overflow; 0 and numbers above 65535 leave the
    // name whole, as "lib.dll\70000" does.
    const unsigned long number = std::stoul(digits);
    if (number == 0 || number > 0xFFFF) return {fileName, 1};
    return {fileName.substr(0, slash), static_cast<uint16_t>(number)};
}

std::unique_ptr<MsftTypeLib> OpenTypeLibFile(const std::string& fileName, LibrarySet& set, std::string& error)
{
    const auto [file, resource] = SplitResourceNumber(fileName);
    std::string bytes;
    try {
        bytes = ReadWholeFile(file);
    } catch (const std::exception& e) {
        // A read failure is reported with the exception's message, not with a reason from the
        // parser.
        error = e.what();
        return nullptr;
    }
    std::string reason;
    auto library = MsftTypeLib::Open(std::move(bytes), resource, file, set, reason);
    if (!library) error = "\"" + fileName + "\" is not a type library: " + reason;
    return library;
}

LibrarySet::LibrarySet(std::unique_ptr<Registry> registry) : registry_(std::move(registry)) {}

LibrarySet::~LibrarySet() = default;

void LibrarySet::AddRoot(const MsftTypeLib& root)
{
    loaded_.push_back(&root);
    byPath_.emplace(CanonicalName(root.Path()), &root);
}

const MsftTypeLib* LibrarySet::LoadPath(const std::string& path)
{
    const std::string key = CanonicalName(path);
    // A cached null means the path was tried and is not a library; it is returned at once without
    // rereading the file.
    if (auto it = byPath_.find(key); it != byPath_.end()) return it->second;
    std::string error;
    auto library = OpenTypeLibFile(path, *this, error);
    const MsftTypeLib* result = library.get();
    // The key is stored even when opening failed, so each path is opened at most once per set.
    byPath_.emplace(key, result);
    if (library) {
        loaded_.push_back(result);
        owned_.push_back(std::move(library));
    }
    return result;
}

const MsftTypeLib* LibrarySet::Import(const MsftTypeLib& from, const MsftImportFile& entry)
{
    // A null GUID never matches, so imports that name no GUID go on to the registry and file
    // lookups.
    for (const MsftTypeLib* library : loaded_) {
        const MsftImage& image = library->Image();
        if (image.libraryGuid == entry.guid && image.libraryMajor == entry.major &&
            image.libraryMinor == entry.minor && !entry.guid.IsNull())
            return library;
    }
    // If the registered path does not load, the search falls through to the importer's folder.
    if (!entry.guid.IsNull())
        if (auto path = RegisteredTypeLibPath(*registry_, entry.guid, entry.major, entry.minor, entry.lcid))
            if (const MsftTypeLib* library = LoadPath(*path)) return library;
    // Only the last component of the stored name is searched for, with letter case ignored, in the
    // folder of the importing file.
    const std::string beside = FindInFolderIgnoringCase(FolderOf(from.Path()), BaseName(entry.fileName));
    if (!beside.empty()) return LoadPath(beside);
    return nullptr;
}

} // namespace velmora
