#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalogue/paramlist.h"
#include "export/export_model.h"

namespace velmora {

// One node of the object tree: an item of the list it stands for (the
// catalogue for a root, a member list below it).
struct PathNode {
    const TParamlist* List = nullptr;
    int Index = 0;
};

// The path that the HTML reference shows for member `member` of type
// `type`: the tree nodes from a root down to the member. This is the one
// place that chooses it; today it is the path under the member's own type.
std::vector<PathNode> ReferencePath(const ExportModel& model, int type, int member);

// The statement that Copy gives for the last node of `path`, without its
// ";", in Visual Basic, Delphi and JavaScript (in the order of
// ScriptLanguage).
std::array<std::string, 3> PathTexts(const ExportModel& model, const std::vector<PathNode>& path);

} // namespace velmora
