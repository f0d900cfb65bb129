#pragma once

#include <cstdint>
#include <optional>

#include "typelib/msft_image.h"
#include "typelib/type_library.h"

namespace velmora {

// Type codes and value codes of an MSFT library, decoded on demand. nullopt:
// the code is broken (outside its table, a loop of descriptors, a value the
// platform refuses to copy), which fails the member that uses it.

std::optional<TypeDesc> DecodeTypeCode(const MsftImage& image, int32_t code);

std::optional<Variant> DecodeValueCode(const MsftImage& image, int32_t code);

} // namespace velmora
