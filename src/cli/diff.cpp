/*
 * Implements --diff. Each of the two versions is read into its own model the way --list-paths
 * reads its input, then the models are compared over the chosen fields. The report is written to
 * standard output, with each side rendered in its own context. The exit status is 0 when the
 * comparison finds them equal and 1 otherwise; a thrown error becomes 2 through the mode table.
 */
#include "catalogue/catalogue_comparison.h"
#include "catalogue/products.h"
#include "cli/diff_report.h"
#include "cli/input.h"
#include "cli/modes.h"
#include "cli/options.h"
#include "cli/output.h"
#include "common/errors.h"

namespace velmora::cli {

namespace {

// One version, read as --list-paths reads its INPUT. With two inputs a
// message must say which one failed; most messages of a file name it
// already.
void ReadVersion(CatalogueModel& model, const std::string& input)
{
    // Starts from the same "id" prefix as TreeInput and calls UpdateTypePrefix after reading, so
    // each side gets the prefix --list-paths would give it.
    model.TypePrefix = "id";
    try {
        ReadInput(model, input, kManualLoadCaption);
    } catch (const VelmoraError& e) {
        const std::string message = e.what();
        // A message that already names the input is passed on unchanged; otherwise the input is
        // put in front, so "new.tlb" with "Cannot read header" becomes "new.tlb: Cannot read
        // header".
        if (message.find(input) != std::string::npos) throw;
        throw VelmoraError(input + ": " + message);
    }
    model.UpdateTypePrefix();
}

// Each side gets its own type prefix and catalogue, so names render as that version shows them;
// unlike TreeInput, no name index is set.
RenderContext ContextOf(const CatalogueModel& model, ScriptLanguage language)
{
    RenderContext ctx;
    ctx.Language = language;
    ctx.TypePrefix = model.TypePrefix;
    ctx.Catalogue = &model.Catalogue;
    return ctx;
}

} // namespace

int RunDiff(const std::vector<std::string>& args, std::ostream& out)
{
    const ParsedOptions options = ParseOptions(args, 1, {"--language"}, {"--no-descriptions"});
    if (options.positional.size() != 2) throw VelmoraError("--diff needs OLD and NEW (see velmora --help)");
    const ScriptLanguage language = ParseLanguage(options.Value("--language").value_or("js"));
    ComparisonOptions compare;
    // With descriptions dropped from the compared fields, an entry that differs only in its
    // description counts as equal.
    if (options.Has("--no-descriptions")) compare.Fields.Remove(EntryField::Description);

    CatalogueModel oldModel;
    ReadVersion(oldModel, options.positional[0]);
    CatalogueModel newModel;
    ReadVersion(newModel, options.positional[1]);

    const CatalogueComparison comparison = CompareCatalogues(oldModel.Catalogue, newModel.Catalogue, compare);
    WriteOutput("-", FormatDiffReport(comparison, ContextOf(oldModel, language), ContextOf(newModel, language)),
                out);
    return comparison.Equal() ? 0 : 1;
}

} // namespace velmora::cli
