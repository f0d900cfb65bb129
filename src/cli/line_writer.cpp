/*
 * Buffers the listing lines in one string and writes them out whenever it reaches kBlock bytes;
 * Flush writes the rest. Nothing in the destructor writes, so each writer must end with Flush or
 * its last partial block never reaches the stream.
 */
#include "cli/line_writer.h"

#include <charconv>

#include "common/errors.h"

namespace velmora::cli {

LineWriter::LineWriter(std::ostream& out) : out_(out)
{
    // Leaves room for a block plus one line past the threshold, so a line that crosses kBlock
    // normally does not make the string grow.
    buffer_.reserve(kBlock + 4096);
}

void LineWriter::Line(size_t level, std::string_view display, std::string_view copied)
{
    // 24 bytes hold any 64-bit size_t in decimal (at most 20 digits), so to_chars has room.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, level);
    buffer_.append(digits, written.ptr);
    buffer_ += '\t';
    buffer_ += display;
    buffer_ += '\t';
    buffer_ += copied;
    buffer_ += '\n';
    // A block is written once the buffer reaches 65536 bytes. The stream state is checked after
    // each write, and a failure is thrown as VelmoraError.
    if (buffer_.size() >= kBlock) {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
        if (!out_) throw VelmoraError("Cannot write to standard output");
    }
}

void LineWriter::Flush()
{
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    out_.flush();
    if (!out_) throw VelmoraError("Cannot write to standard output");
}

} // namespace velmora::cli
