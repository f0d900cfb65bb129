/*
 * Implements --dump: reads one INPUT as the Load commands do and writes the model back as
 * catalogue text to the -o target, where "-" means standard output.
 */
#include "cli/modes.h"

#include "catalogue/catalogue_file.h"
#include "catalogue/products.h"
#include "cli/input.h"
#include "cli/options.h"
#include "cli/output.h"
#include "common/errors.h"

namespace velmora::cli {

int RunDump(const std::vector<std::string>& args, std::ostream& out)
{
    const ParsedOptions options = ParseOptions(args, 1, {"-o", "--title"}, {});
    if (options.positional.size() != 1)
        throw VelmoraError("--dump needs exactly one INPUT (see velmora --help)");
    const auto output = options.Value("-o");
    if (!output) throw VelmoraError("--dump needs -o OUTPUT (use -o - for standard output)");

    CatalogueModel model;
    // Without --title, the manual Load caption is used, as the usage text states.
    ReadInput(model, options.positional[0], options.Value("--title").value_or(kManualLoadCaption));
    WriteOutput(*output, FormatCatalogueText(model.Catalogue, model.LibraryTitle), out);
    return 0;
}

} // namespace velmora::cli
