#include "typelib/msft_library.h"

#include "typelib/library_set.h"
#include "typelib/msft_type_info.h"
#include "typelib/pe_resource.h"

namespace velmora {

MsftTypeLib::MsftTypeLib(std::string fileBytes, std::string path, LibrarySet& set)
    : bytes_(std::move(fileBytes)), path_(std::move(path)), set_(set)
{
}

MsftTypeLib::~MsftTypeLib() = default;

std::unique_ptr<MsftTypeLib> MsftTypeLib::Open(std::string fileBytes, uint16_t resourceId, std::string path,
                                               LibrarySet& set, std::string& error)
{
    std::unique_ptr<MsftTypeLib> library(new MsftTypeLib(std::move(fileBytes), std::move(path), set));
    std::string_view image = library->bytes_;
    // A PE image holds its library as a resource; one without it is no
    // library, even when its bytes happen to start like one.
    const PeTypeLibLookup pe = FindTypeLibResource(library->bytes_, resourceId);
    if (pe.outcome == PeTypeLibLookup::Outcome::Missing) {
        error = pe.reason;
        return nullptr;
    }
    if (pe.outcome == PeTypeLibLookup::Outcome::Found) image = pe.image;
    library->image_ = MsftImage::Read(image, error);
    if (!library->image_) return nullptr;
    const int count = static_cast<int>(library->image_->types.size());
    library->infos_.reserve(size_t(count));
    for (int i = 0; i < count; ++i) library->infos_.push_back(std::make_unique<MsftTypeInfo>(*library, i));
    return library;
}

void MsftTypeLib::OwnSet(std::unique_ptr<LibrarySet> set)
{
    ownedSet_ = std::move(set);
}

int MsftTypeLib::GetTypeInfoCount() const
{
    return static_cast<int>(infos_.size());
}

std::optional<Documentation> MsftTypeLib::GetDocumentation(int index) const
{
    auto text = [](const Text& t) { return t ? std::string(*t) : std::string(); };
    if (index == -1) return Documentation{text(image_->libraryName), text(image_->libraryDoc)};
    if (index < 0 || index >= GetTypeInfoCount()) return std::nullopt;
    const MsftType& t = image_->types[size_t(index)];
    return Documentation{text(t.name), text(t.doc)};
}

const ITypeInfo* MsftTypeLib::GetTypeInfo(int index) const
{
    if (index < 0 || index >= GetTypeInfoCount()) return nullptr;
    return infos_[size_t(index)].get();
}

const MsftTypeLib* MsftTypeLib::ImportedLibrary(int32_t fileOffset) const
{
    if (auto it = imports_.find(fileOffset); it != imports_.end()) return it->second;
    const MsftTypeLib* library = nullptr;
    for (const MsftImportFile& entry : image_->importFiles)
        if (entry.offset == fileOffset) {
            library = set_.Import(*this, entry);
            break;
        }
    imports_.emplace(fileOffset, library);
    return library;
}

const MsftTypeInfo* MsftTypeLib::Resolve(uint32_t hreftype) const
{
    const uint32_t offset = hreftype & ~3u;
    // A reference of this library's own that matches none of its types goes
    // on to the import table with the same offset, as the platform does.
    if (!(hreftype & 1)) {
        const int index = image_->TypeByOwnHref(offset);
        if (index >= 0) return infos_[size_t(index)].get();
    }
    const auto ref = image_->ImportRefAt(offset);
    if (!ref) return nullptr;
    const MsftTypeLib* imported = ImportedLibrary(ref->fileOffset);
    if (!imported) return nullptr;
    const MsftImage& other = imported->Image();
    if (ref->byGuid) {
        // A bad GUID offset reads as the null GUID, which matches the first
        // type without a GUID.
        const Guid wanted = image_->GuidAt(ref->indexOrGuid);
        for (size_t i = 0; i < other.types.size(); ++i)
            if (other.GuidAt(other.types[i].guidOffset) == wanted) return imported->infos_[i].get();
        return nullptr;
    }
    if (ref->indexOrGuid < 0 || size_t(ref->indexOrGuid) >= other.types.size()) return nullptr;
    return imported->infos_[size_t(ref->indexOrGuid)].get();
}

} // namespace velmora
