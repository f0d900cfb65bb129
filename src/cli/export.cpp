/*
 * Implements --export. The first positional argument names the format (dts or html) and the second
 * the INPUT. After the model is read and its type prefix updated, either TypeScript declarations
 * go to the -o file or standard output, or an HTML reference is written into the -o folder.
 */
#include "cli/modes.h"

#include "cli/input.h"
#include "cli/options.h"
#include "cli/output.h"
#include "common/errors.h"
#include "export/reference_folder.h"
#include "export/typescript_declarations.h"

namespace velmora::cli {

int RunExport(const std::vector<std::string>& args, std::ostream& out)
{
    const ParsedOptions options = ParseOptions(args, 1, {"-o", "--title"}, {});
    if (options.positional.size() != 2)
        throw VelmoraError("--export needs a format, dts or html, and exactly one INPUT (see velmora --help)");
    const std::string& format = options.positional[0];
    const bool declarations = format == "dts";
    if (!declarations && format != "html") throw VelmoraError("--export makes dts or html, not '" + format + "'");
    const auto output = options.Value("-o");
    if (!output)
        throw VelmoraError(declarations ? "--export dts needs -o FILE (use -o - for standard output)"
                                        : "--export html needs -o DIR, the folder of the reference");
    // All argument checks come before the input is read, so a wrong -o fails without loading
    // anything.
    if (!declarations && *output == "-") throw VelmoraError("--export html writes a folder, not standard output");

    CatalogueModel model;
    ReadInput(model, options.positional[1], options.Value("--title").value_or("Load typelib manually"));
    model.UpdateTypePrefix();
    if (declarations)
        WriteOutput(*output, WriteTypeScriptDeclarations(model), out);
    else
        ExportHtmlReference(model, *output);
    return 0;
}

} // namespace velmora::cli
