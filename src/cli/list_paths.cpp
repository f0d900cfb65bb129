#include <charconv>
#include <string>
#include <vector>

#include "catalogue/catalogue_model.h"
#include "cli/input.h"
#include "cli/modes.h"
#include "cli/options.h"
#include "common/errors.h"
#include "render/member_text.h"
#include "render/script_path.h"

namespace velmora::cli {

namespace {

// Deep enough for any path a person opens by hand; a limit keeps a cyclic
// model (a type whose member returns the type itself) from growing the walk
// without end.
constexpr int kMaxDepth = 1000;

ScriptLanguage ParseLanguage(const std::string& text)
{
    if (text == "vb") return ScriptLanguage::VisualBasic;
    if (text == "delphi") return ScriptLanguage::Delphi;
    if (text == "js") return ScriptLanguage::JavaScript;
    throw VelmoraError("--language must be vb, delphi or js, not '" + text + "'");
}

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

struct Walk {
    RenderContext ctx;
    int depth = 3;
    bool hideMethods = false;
    bool hideConstants = false;
};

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

// The object tree, walked in pre-order down to `walk.depth` levels below the
// roots. The walk keeps one frame per open level instead of recursing, and
// the display texts of the current node and its ancestors in `texts`.
void ListPaths(const TParamlist& catalogue, const Walk& walk, LineWriter& writer)
{
    struct Frame {
        const TParamlist* list;
        int next;
    };
    std::vector<Frame> open;
    std::vector<std::string> texts(1);
    std::string copied;

    auto emit = [&](size_t level, const TLibentry* entry) {
        copied = FinishCopyText(BuildScriptPath(std::span<const std::string>(texts.data(), level + 1), entry, walk.ctx),
                                walk.ctx.Language);
        EndStatement(copied);
        writer.Line(level, texts[level], copied);
    };

    for (const auto& root : catalogue.Items()) {
        // The constant filter hides the enumeration types, named with the prefix.
        if (walk.hideConstants && !walk.ctx.TypePrefix.empty() && root.Name.starts_with(walk.ctx.TypePrefix))
            continue;
        const TLibentry* rootEntry = root.Entry.get();
        texts[0].clear();
        AppendNodeText(texts[0], root.Name, rootEntry, true, walk.ctx);
        emit(0, rootEntry);
        if (walk.depth < 1 || !rootEntry || !rootEntry->Members) continue;

        open.push_back({rootEntry->Members, 0});
        while (!open.empty()) {
            Frame& frame = open.back();
            if (frame.next >= frame.list->Count()) {
                open.pop_back();
                continue;
            }
            const auto& item = frame.list->Items()[static_cast<size_t>(frame.next++)];
            const TLibentry* entry = item.Entry.get();
            if (walk.hideMethods && entry && entry->IsMethod) continue;

            const size_t level = open.size();
            if (texts.size() <= level) texts.resize(level + 1);
            texts[level].clear();
            AppendNodeText(texts[level], item.Name, entry, false, walk.ctx);
            emit(level, entry);
            if (static_cast<int>(level) < walk.depth && entry && entry->ReturnsObject && entry->Members)
                open.push_back({entry->Members, 0});
        }
    }
}

} // namespace

int RunListPaths(const std::vector<std::string>& args, std::ostream& out)
{
    const ParsedOptions options = ParseOptions(args, 1, {"--language", "--depth"},
                                               {"--no-params", "--no-result", "--hide-methods", "--hide-constants"});
    if (options.positional.size() != 1)
        throw VelmoraError("--list-paths needs exactly one INPUT (see velmora --help)");

    Walk walk;
    walk.ctx.Language = ParseLanguage(options.Value("--language").value_or("js"));
    walk.depth = ParseDepth(options.Value("--depth").value_or("3"));
    walk.ctx.ShowParameters = !options.Has("--no-params");
    walk.ctx.ShowResult = !options.Has("--no-result");
    walk.hideMethods = options.Has("--hide-methods");
    walk.hideConstants = options.Has("--hide-constants");

    CatalogueModel model;
    model.TypePrefix = "id";
    ReadInput(model, options.positional[0], "Load typelib manually");
    model.UpdateTypePrefix();
    walk.ctx.TypePrefix = model.TypePrefix;
    walk.ctx.Catalogue = &model.Catalogue;

    LineWriter writer(out);
    ListPaths(model.Catalogue, walk, writer);
    writer.Flush();
    out.flush();
    if (!out) throw VelmoraError("Cannot write to standard output");
    return 0;
}

} // namespace velmora::cli
