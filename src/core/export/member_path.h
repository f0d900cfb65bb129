#pragma once

#include <array>
#include <string>
#include <vector>

#include "export/export_model.h"
#include "render/tree_find.h"

namespace velmora {

// The paths that the HTML reference shows for members: in each language, the
// find's shortest way down the object tree from the application object (the
// start roots differ from language to language only in odd models), and for
// a member that no way reaches, the path under its own type. The finders are
// made once, for all members.
class ReferencePaths {
public:
    explicit ReferencePaths(const ExportModel& model);

    // The statement that Copy gives for the path of member `member` of type
    // `type`, without its ";", in Visual Basic, Delphi and JavaScript (in the
    // order of ScriptLanguage).
    std::array<std::string, 3> Texts(int type, int member) const;

private:
    const ExportModel& model_;
    std::vector<TreeFinder> finders_;  // one per language, in the order of ScriptLanguage
};

} // namespace velmora
