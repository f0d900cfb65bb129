/*
 * Finds a Wine installation by probing fixed folders for stdole2.tlb, and lists the files in a
 * folder that hold a type library.
 */
#include "support/wine_libraries.h"

#include <algorithm>
#include <filesystem>

#include "common/file_io.h"
#include "typelib/pe_resource.h"

namespace velmora::test {

namespace fs = std::filesystem;

namespace {

bool HasExtension(const fs::path& path, std::initializer_list<const char*> extensions)
{
    for (const char* e : extensions)
        if (path.extension() == e) return true;
    return false;
}

} // namespace

std::string WineWindowsFolder()
{
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/wine/x86_64-windows", "/usr/lib/wine/x86_64-windows",
                               "/usr/local/lib/wine/x86_64-windows", "/opt/wine-stable/lib/wine/x86_64-windows"}) {
        std::error_code ec;
        // Passing an error code makes an inaccessible folder count as absent instead of throwing.
        if (fs::exists(fs::path(folder) / "stdole2.tlb", ec)) return folder;
    }
    return {};
}

std::vector<std::string> TypeLibraryFilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    // This overload throws if the folder cannot be opened.
    for (const auto& item : fs::directory_iterator(folder)) {
        const fs::path& path = item.path();
        bool isLibrary = HasExtension(path, {".tlb"});
        if (!isLibrary && HasExtension(path, {".dll", ".ocx", ".exe"})) {
            // Most program files carry no library; they are skipped cheaply.
            const std::string bytes = ReadWholeFile(path.string());
            // Looks for the resource type name as UTF-16LE text, and only files that contain it
            // get the full resource lookup.
            if (bytes.find(std::string("T\0Y\0P\0E\0L\0I\0B\0", 14)) == std::string::npos) continue;
            // A file counts only if resource TYPELIB 1 is actually found.
            isLibrary = FindTypeLibResource(bytes, 1).outcome == PeTypeLibLookup::Outcome::Found;
        }
        if (isLibrary) files.push_back(path.string());
    }
    // Sorted by full path, so the order does not depend on how the directory happens to be listed.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace velmora::test
