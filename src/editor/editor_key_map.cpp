/*
 * Turns a key reported by Qt into the editor's US-layout key code. Letters and digits keep their
 * Qt codes. F1 to F24 are mapped arithmetically, and every other key is looked up in the kKeys
 * table. A shifted character found in the table also sets Shift, even when Qt reports no Shift
 * modifier. For example, Key_Colon gives Semicolon (186) with Shift true. A key found nowhere
 * keeps the code KeyCode::None and carries only its modifiers.
 */
#include "editor/editor_key_map.h"

#include <QKeyEvent>

namespace velmora {

namespace {

// One row pairs a Qt key with its editor code. Two rows may share a code: one for the plain
// character and one for the shifted character.
struct KeyRow {
    int qtKey;
    int code;
    bool shifted;  // the character is the key's Shift character
};

// The keys whose Qt code is not the US key code: punctuation and shifted
// characters, and the keys that type no character.
constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, KeyCode::Backspace, false},
    {Qt::Key_Tab, 9, false},
    {Qt::Key_Backtab, 9, true},
    {Qt::Key_Return, 13, false},
    {Qt::Key_Enter, 13, false},
    {Qt::Key_Shift, KeyCode::Shift, false},
    {Qt::Key_Control, KeyCode::Control, false},
    {Qt::Key_Alt, KeyCode::Alt, false},
    {Qt::Key_AltGr, KeyCode::Alt, false},
    {Qt::Key_Pause, 19, false},
    {Qt::Key_CapsLock, KeyCode::CapsLock, false},
    {Qt::Key_Escape, 27, false},
    {Qt::Key_Space, KeyCode::Space, false},
    {Qt::Key_PageUp, 33, false},
    {Qt::Key_PageDown, 34, false},
    {Qt::Key_End, KeyCode::End, false},
    {Qt::Key_Home, 36, false},
    {Qt::Key_Left, KeyCode::Left, false},
    {Qt::Key_Up, 38, false},
    {Qt::Key_Right, KeyCode::Right, false},
    {Qt::Key_Down, 40, false},
    {Qt::Key_Insert, 45, false},
    {Qt::Key_Delete, 46, false},
    {Qt::Key_ParenRight, KeyCode::Digit0, true},
    {Qt::Key_Exclam, 49, true},
    {Qt::Key_At, 50, true},
    {Qt::Key_NumberSign, 51, true},
    {Qt::Key_Dollar, 52, true},
    {Qt::Key_Percent, 53, true},
    {Qt::Key_AsciiCircum, 54, true},
    {Qt::Key_Ampersand, 55, true},
    {Qt::Key_Asterisk, 56, true},
    {Qt::Key_ParenLeft, KeyCode::Digit9, true},
    {Qt::Key_Meta, KeyCode::Meta, false},
    {Qt::Key_NumLock, KeyCode::NumLock, false},
    {Qt::Key_ScrollLock, KeyCode::ScrollLock, false},
    {Qt::Key_Semicolon, KeyCode::Semicolon, false},
    {Qt::Key_Colon, KeyCode::Semicolon, true},
    {Qt::Key_Equal, KeyCode::Equals, false},
    {Qt::Key_Plus, KeyCode::Equals, true},
    {Qt::Key_Comma, 188, false},
    {Qt::Key_Less, 188, true},
    {Qt::Key_Minus, 189, false},
    {Qt::Key_Underscore, 189, true},
    {Qt::Key_Period, KeyCode::Period, false},
    {Qt::Key_Greater, KeyCode::Period, true},
    {Qt::Key_Slash, 191, false},
    {Qt::Key_Question, 191, true},
    {Qt::Key_QuoteLeft, 192, false},
    {Qt::Key_AsciiTilde, 192, true},
    {Qt::Key_BracketLeft, KeyCode::OpenBracket, false},
    {Qt::Key_BraceLeft, KeyCode::OpenBracket, true},
    {Qt::Key_Backslash, 220, false},
    {Qt::Key_Bar, 220, true},
    {Qt::Key_BracketRight, KeyCode::CloseBracket, false},
    {Qt::Key_BraceRight, KeyCode::CloseBracket, true},
    {Qt::Key_Apostrophe, 222, false},
    {Qt::Key_QuoteDbl, 222, true},
};

} // namespace

EditorKey EditorKeyOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    EditorKey key;
    key.Shift = modifiers & Qt::ShiftModifier;
    key.Ctrl = modifiers & Qt::ControlModifier;
    // Letters and digits have the same codes in both tables.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        // The match is immediate, so the table below is never searched for these keys.
        key.Code = qtKey;
        return key;
    }
    // The Qt codes for F1 to F24 are consecutive, so an offset maps them. For example, Key_F12
    // becomes 112 + 11 = 123.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        key.Code = 112 + (qtKey - Qt::Key_F1);
        return key;
    }
    // The search is linear and stops at the first row for the Qt key. Each Qt key appears in one
    // row only.
    for (const KeyRow& row : kKeys) {
        if (row.qtKey != qtKey) continue;
        key.Code = row.code;
        // Shift is combined, never replaced, so a Shift modifier that was really held stays set on
        // an unshifted row.
        key.Shift = key.Shift || row.shifted;
        return key;
    }
    // Unmapped keys return with Code None, which IsModifierKey does not count as a modifier.
    return key;
}

EditorKey EditorKeyOf(const QKeyEvent& event)
{
    return EditorKeyOf(event.key(), event.modifiers());
}

} // namespace velmora
