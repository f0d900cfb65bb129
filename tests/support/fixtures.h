#pragma once

#include <string>

namespace velmora::test {

// A type library compiled from tests/data/typelib/<name>.idl at build time.
inline std::string Fixture(const std::string& name)
{
    return std::string(VELMORA_FIXTURE_DIR) + "/" + name;
}

} // namespace velmora::test
