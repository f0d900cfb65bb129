#pragma once

#include <QStringList>

#include <string_view>

#include "catalogue/catalogue_comparison.h"
#include "render/render_context.h"

namespace velmora {

// The texts that tell how a node of the tree differs from the other
// version, `other` being that version's name. A tooltip gets them short (a
// value cut after a line's worth, the removed members on one line), the
// information panel whole.
enum class NoteLength { Short, Whole };

// An added item: "Not in OTHER". A changed one: "In OTHER:" followed by one
// line per changed value, "LABEL: OLD VALUE". Nothing for an item that is
// the same in both, as a type whose members alone differ is.
QStringList ItemNotes(const ItemDifference& item, std::string_view other, const RenderContext& ctx,
                      NoteLength length);

// For a node that opens into the members of a type that both versions have:
// "Members of TYPE: A added, R removed, C changed", then the removed ones
// (as the other version shows them) after "Only in OTHER:". Nothing when
// its members are the same.
QStringList MemberNotes(const TypeDifference& type, std::string_view other, const RenderContext& ctx,
                        const RenderContext& otherCtx, NoteLength length);

} // namespace velmora
