#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::test {

// Builds a minimal PE image (PE32 or PE32+) whose only section holds a
// resource tree, for testing how a type library is found inside one.
struct PeResource {
    std::string typeName;  // empty: numbered type `typeId`
    uint16_t typeId = 0;
    std::string name;      // empty: numbered name `nameId`
    uint16_t nameId = 1;
    uint16_t language = 0;
    std::string data;
};

std::string BuildPe(bool pe32Plus, const std::vector<PeResource>& resources);

// The usual case: resource TYPELIB 1 in `language`.
inline PeResource TypeLibResource(std::string data, uint16_t language = 0x0409, uint16_t nameId = 1)
{
    return PeResource{"TYPELIB", 0, "", nameId, language, std::move(data)};
}

} // namespace velmora::test
