/*
 * Writes a mode's result either to the given stream, when the path is "-", or to a file through
 * WriteFileReplacing.
 */
#include "cli/output.h"

#include "common/errors.h"
#include "common/file_io.h"

namespace velmora::cli {

void WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out)
{
    if (path == "-") {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing first makes a failed write show up in the stream's state here.
        out.flush();
        if (!out) throw VelmoraError("Cannot write to standard output");
        return;
    }
    WriteFileReplacing(path, bytes);
}

} // namespace velmora::cli
