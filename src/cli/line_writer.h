#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace velmora::cli {

// Writes the lines of the modes that list tree nodes, "level TAB display
// text TAB copied text LF", in blocks, so that millions of them cost one
// write per block and nothing is held back beyond one block.
class LineWriter {
public:
    explicit LineWriter(std::ostream& out);

    void Line(size_t level, std::string_view display, std::string_view copied);

    // Writes what is held and flushes the stream; throws VelmoraError when
    // the output cannot be written.
    void Flush();

private:
    static constexpr size_t kBlock = 1 << 16;
    std::ostream& out_;
    std::string buffer_;
};

} // namespace velmora::cli
