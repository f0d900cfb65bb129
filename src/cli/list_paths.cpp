#include <charconv>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "catalogue/catalogue_model.h"
#include "catalogue/name_index.h"
#include "catalogue/products.h"
#include "cli/input.h"
#include "cli/modes.h"
#include "cli/options.h"
#include "common/errors.h"
#include "render/script_path.h"
#include "render/tree_walk.h"

namespace velmora::cli {

namespace {

// Deep enough for any path a person opens by hand; a limit keeps a cyclic
// model (a type whose member returns the type itself) from growing the walk
// without end.
constexpr int kMaxDepth = 1000;

int ParseDepth(const std::string& text)
{
    int depth = -1;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, depth);
    if (text.empty() || text[0] < '0' || text[0] > '9' || ec != std::errc() || ptr != end || depth > kMaxDepth)
        throw VelmoraError("--depth must be a whole number from 0 to " + std::to_string(kMaxDepth) + ", not '" +
                           text + "'");
    return depth;
}

// Writes the lines in blocks, so that millions of them cost one write per
// block and nothing is held back beyond one block.
class LineWriter {
public:
    explicit LineWriter(std::ostream& out) : out_(out) { buffer_.reserve(kBlock + 4096); }

    void Line(size_t level, std::string_view display, std::string_view copied)
    {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, level);
        buffer_.append(digits, written.ptr);
        buffer_ += '\t';
        buffer_ += display;
        buffer_ += '\t';
        buffer_ += copied;
        buffer_ += '\n';
        if (buffer_.size() >= kBlock) Flush();
    }

    void Flush()
    {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
        if (!out_) throw VelmoraError("Cannot write to standard output");
    }

private:
    static constexpr size_t kBlock = 1 << 16;
    std::ostream& out_;
    std::string buffer_;
};

} // namespace

int RunListPaths(const std::vector<std::string>& args, std::ostream& out)
{
    const ParsedOptions options = ParseOptions(args, 1, {"--language", "--depth"},
                                               {"--no-params", "--no-result", "--hide-methods", "--hide-constants"});
    if (options.positional.size() != 1)
        throw VelmoraError("--list-paths needs exactly one INPUT (see velmora --help)");

    RenderContext ctx;
    ctx.Language = ParseLanguage(options.Value("--language").value_or("js"));
    ctx.ShowParameters = !options.Has("--no-params");
    ctx.ShowResult = !options.Has("--no-result");
    TreeWalkOptions walk;
    walk.Depth = ParseDepth(options.Value("--depth").value_or("3"));
    walk.HideMethods = options.Has("--hide-methods");
    walk.HideConstants = options.Has("--hide-constants");

    CatalogueModel model;
    model.TypePrefix = "id";
    ReadInput(model, options.positional[0], kManualLoadCaption);
    model.UpdateTypePrefix();
    ctx.TypePrefix = model.TypePrefix;
    ctx.Catalogue = &model.Catalogue;
    const NameIndex index(model.Catalogue);
    ctx.CatalogueIndex = &index;

    LineWriter writer(out);
    std::string copied;
    WalkTree(model.Catalogue, walk, ctx, [&](size_t level, std::span<const std::string> texts, const TLibentry* entry) {
        copied = FinishCopyText(BuildScriptPath(texts, entry, ctx), ctx.Language);
        EndStatement(copied);
        writer.Line(level, texts.back(), copied);
    });
    writer.Flush();
    out.flush();
    if (!out) throw VelmoraError("Cannot write to standard output");
    return 0;
}

} // namespace velmora::cli
