/*
 * Gives the label and the value text for one field of a catalogue difference. The field's enum
 * value decides which label and which TLibentry member are used.
 */
#include "render/difference_text.h"

#include "render/member_text.h"

namespace velmora {

std::string_view FieldLabel(EntryField field, std::string_view name, const RenderContext& ctx)
{
    switch (field) {
    case EntryField::NameCase: return "name";
    case EntryField::IsMethod: return "method";
    case EntryField::ReturnsObject: return "returns an object";
    case EntryField::ReadOnly: return "read-only";
    // An enumeration constant keeps its value in ParamNames, so the same field is labelled "value"
    // for a constant.
    case EntryField::ParamNames: return IsEnumerationName(name, ctx.TypePrefix) ? "value" : "parameter names";
    case EntryField::ParamTypes: return "parameter types";
    case EntryField::OptionalCount: return "optional count";
    case EntryField::ResultType: return "result type";
    case EntryField::Description: return "description";
    }
    // An EntryField outside the listed cases gives an empty string.
    return "";
}

std::string FieldValue(EntryField field, std::string_view name, const TLibentry* entry)
{
    // A null entry is read as a default-constructed TLibentry, so text fields come out empty and
    // flags come out "no".
    static const TLibentry none;
    const TLibentry& e = entry ? *entry : none;
    auto flag = [](bool set) { return std::string(set ? "yes" : "no"); };
    switch (field) {
    case EntryField::NameCase: return std::string(name);
    case EntryField::IsMethod: return flag(e.IsMethod);
    case EntryField::ReturnsObject: return flag(e.ReturnsObject);
    case EntryField::ReadOnly: return flag(e.ReadOnly);
    case EntryField::ParamNames: return e.ParamNames;
    case EntryField::ParamTypes: return e.ParamTypes;
    case EntryField::OptionalCount: return std::to_string(e.OptionalCount);
    case EntryField::ResultType: return e.ResultType;
    case EntryField::Description: return e.Description;
    }
    return "";
}

} // namespace velmora
