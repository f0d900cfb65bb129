#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Finds the type library inside a PE image (PE32 or PE32+, any CPU): the
// resource of the named type "TYPELIB" with number `resourceId`, in the
// neutral language, else English (0x0409, then 0x0009), else the first
// language present. The file is read as data; sections are not mapped.
struct PeTypeLibLookup {
    enum class Outcome {
        NotPe,    // does not start with "MZ": the caller may read the file as a bare library
        Found,    // `image` holds the resource's bytes
        Missing,  // a program file without that resource, or a damaged one: no library
    };
    Outcome outcome = Outcome::NotPe;
    std::string_view image;
    std::string reason;  // for Missing
};

PeTypeLibLookup FindTypeLibResource(std::string_view file, uint16_t resourceId);

} // namespace velmora
