/*
 * Exports the HTML reference to disk. PrepareFolder checks the target and creates it with its
 * "types" subfolder. The sink given to WriteHtmlReference writes each file and records the type
 * pages' names. RemoveStalePages then deletes each .html in "types" that was not recorded, which
 * can only be judged after every page has been written.
 */
#include "export/reference_folder.h"

#include <filesystem>
#include <fstream>
#include <unordered_set>
#include <vector>

#include "common/errors.h"
#include "common/file_io.h"
#include "export/html_reference.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kGeneratorMark = "<meta name=\"generator\" content=\"Velmora\">";


// An earlier reference: its index page carries the generator mark near the
// top. Only a regular file is read, and only its head.
bool HoldsReference(const fs::path& folder)
{
    const fs::path index = folder / "index.html";
    std::error_code ec;
    // A missing index.html, or one that is not a regular file, means no earlier reference.
    if (!fs::is_regular_file(index, ec)) return false;
    std::ifstream in(index, std::ios::binary);
    std::string head(4096, '\0');
    // At most 4096 bytes are read; gcount trims head to what was actually read, so a shorter file
    // is still searched.
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return head.find(kGeneratorMark) != std::string::npos;
}

void PrepareFolder(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    // Status errors go to ec, so an unreadable path is treated as absent and left for
    // create_directories to report.
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) throw VelmoraError("Cannot write the reference into \"" + name + "\". Not a folder");
        if (!fs::is_empty(folder, ec) && !HoldsReference(folder))
            throw VelmoraError("The folder \"" + name +
                               "\" is not empty and holds no reference made by Velmora; choose a new or empty folder");
    }
    // Creating "types" also creates the root when it is missing; folders that already exist are
    // not an error.
    fs::create_directories(folder / "types", ec);
    if (ec) throw VelmoraError("Cannot create folder \"" + BytesFromPath(folder / "types") + "\". " + ec.message());
}

// Pages of types that the model no longer has.
void RemoveStalePages(const fs::path& types, const std::unordered_set<std::string>& written)
{
    std::error_code ec;
    std::vector<fs::path> stale;
    // An iteration error ends the walk without throwing, and failed removals below are ignored,
    // leaving those pages in place.
    for (fs::directory_iterator it(types, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        // Stale paths are collected first and removed after the walk, so the folder is not changed
        // while it is being iterated.
        if (path.extension() == ".html" && it->is_regular_file(ec) && !written.contains(BytesFromPath(path.filename())))
            stale.push_back(path);
    }
    for (const fs::path& path : stale) fs::remove(path, ec);
}

} // namespace

void ExportHtmlReference(const CatalogueModel& model, const std::string& folder)
{
    const fs::path root = PathFromBytes(folder);
    PrepareFolder(root, folder);
    std::unordered_set<std::string> pages;
    WriteHtmlReference(model, [&](const std::string& relativePath, std::string_view bytes) {
        // "types/Widget.html" is recorded as "Widget.html", the same form that filename() yields
        // in RemoveStalePages.
        if (relativePath.starts_with("types/")) pages.insert(relativePath.substr(6));
        WriteFileReplacing(BytesFromPath(root / PathFromBytes(relativePath)), bytes);
    });
    RemoveStalePages(root / "types", pages);
}

} // namespace velmora
