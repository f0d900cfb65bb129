#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/input.h"
#include "cli/line_writer.h"
#include "cli/modes.h"
#include "cli/options.h"
#include "cli/tree_options.h"
#include "common/errors.h"
#include "render/script_path.h"
#include "render/tree_walk.h"

namespace velmora::cli {

namespace {

// Deep enough for any path a person opens by hand; a limit keeps a cyclic
// model (a type whose member returns the type itself) from growing the walk
// without end.
constexpr int kMaxDepth = 1000;

} // namespace

int RunListPaths(const std::vector<std::string>& args, std::ostream& out)
{
    const ParsedOptions options = ParseOptions(args, 1, {"--language", "--depth"},
                                               {"--no-params", "--no-result", "--hide-methods", "--hide-constants"});
    if (options.positional.size() != 1)
        throw VelmoraError("--list-paths needs exactly one INPUT (see velmora --help)");

    const RenderContext display = ParseDisplayOptions(options);
    const TreeWalkOptions walk{ParseFilterOptions(options),
                               ParseWholeNumber("--depth", options.Value("--depth").value_or("3"), 0, kMaxDepth)};

    const TreeInput input(options.positional[0], display);
    const RenderContext& ctx = input.Context();
    LineWriter writer(out);
    std::string copied;
    WalkTree(input.Catalogue(), walk, ctx, [&](size_t level, std::span<const std::string> texts, const TLibentry* entry) {
        copied = FinishCopyText(BuildScriptPath(texts, entry, ctx), ctx.Language);
        EndStatement(copied);
        writer.Line(level, texts.back(), copied);
    });
    writer.Flush();
    return 0;
}

} // namespace velmora::cli
