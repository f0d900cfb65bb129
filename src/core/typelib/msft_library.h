#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "typelib/msft_image.h"
#include "typelib/type_library.h"

namespace velmora {

class LibrarySet;
class MsftTypeInfo;

// A type library read from an MSFT image, answering as the platform's
// service does (see MsftTypeInfo for the per-type rules).
class MsftTypeLib final : public ITypeLib {
public:
    // Reads `fileBytes` (a bare library, or a PE image carrying one as
    // resource `resourceId`). nullptr with `error` set when it is none.
    static std::unique_ptr<MsftTypeLib> Open(std::string fileBytes, uint16_t resourceId, std::string path,
                                             LibrarySet& set, std::string& error);
    ~MsftTypeLib() override;

    int GetTypeInfoCount() const override;
    std::optional<Documentation> GetDocumentation(int index) const override;
    const ITypeInfo* GetTypeInfo(int index) const override;

    const MsftImage& Image() const { return *image_; }
    const std::string& Path() const { return path_; }

    // The type an hreftype of this library names (a type of its own or an
    // imported one), or nullptr.
    const MsftTypeInfo* Resolve(uint32_t hreftype) const;

    // Makes this library own the set of libraries it may import (the library
    // a caller opened owns the set; the imported ones do not).
    void OwnSet(std::unique_ptr<LibrarySet> set);

private:
    MsftTypeLib(std::string fileBytes, std::string path, LibrarySet& set);

    const MsftTypeLib* ImportedLibrary(int32_t fileOffset) const;

    std::string bytes_;
    std::string path_;
    LibrarySet& set_;
    std::unique_ptr<LibrarySet> ownedSet_;
    std::unique_ptr<MsftImage> image_;
    std::vector<std::unique_ptr<MsftTypeInfo>> infos_;
    // Import-file entry -> its library (nullptr: not found), filled on use.
    mutable std::unordered_map<int32_t, const MsftTypeLib*> imports_;
};

} // namespace velmora
