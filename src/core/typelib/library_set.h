#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "registry/registry.h"
#include "typelib/msft_image.h"

namespace velmora {

class MsftTypeLib;

// The libraries one opened library may reach through its imports, each
// loaded once and kept until that library is released. An import is looked
// for as the platform does, first among the libraries already loaded (same
// GUID and version), then through the registry, then beside the importing
// file by its stored name.
class LibrarySet {
public:
    explicit LibrarySet(std::unique_ptr<Registry> registry);
    ~LibrarySet();
    LibrarySet(const LibrarySet&) = delete;
    LibrarySet& operator=(const LibrarySet&) = delete;

    // Records the library a caller opened, so that imports find it too.
    void AddRoot(const MsftTypeLib& root);

    // The library `entry` of `from` names, or nullptr.
    const MsftTypeLib* Import(const MsftTypeLib& from, const MsftImportFile& entry);

    const Registry& RegistryInUse() const { return *registry_; }

private:
    const MsftTypeLib* LoadPath(const std::string& path);

    std::unique_ptr<Registry> registry_;
    std::vector<const MsftTypeLib*> loaded_;
    std::map<std::string, const MsftTypeLib*> byPath_;  // nullptr: not a library
    std::vector<std::unique_ptr<MsftTypeLib>> owned_;
};

// Splits "file.dll\2" into the file and resource number 2 when the whole
// name is not itself a file; otherwise the name and resource 1.
std::pair<std::string, uint16_t> SplitResourceNumber(const std::string& fileName);

// Reads a file as a type library for `set`; nullptr with `error` set when it
// is not one.
std::unique_ptr<MsftTypeLib> OpenTypeLibFile(const std::string& fileName, LibrarySet& set, std::string& error);

} // namespace velmora
