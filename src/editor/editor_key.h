#pragma once

namespace velmora {

// The editor's keys are told apart by the code each key has on a US keyboard
// layout, whatever Shift does to the character it types: ":" is the ";" key
// and acts as ";", "+" acts as "=". Only the digits 9 and 0 mean something
// else with Shift: "(" and ")".
namespace KeyCode {
inline constexpr int None = 0;  // a key without a code of its own
inline constexpr int Backspace = 8;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int CapsLock = 20;
inline constexpr int Space = 32;
inline constexpr int End = 35;
inline constexpr int Left = 37;
inline constexpr int Right = 39;
inline constexpr int Digit0 = 48;  // ")" with Shift
inline constexpr int Digit9 = 57;  // "(" with Shift
inline constexpr int Meta = 91;
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
inline constexpr int Semicolon = 186;     // ";" and ":"
inline constexpr int Equals = 187;        // "=" and "+"
inline constexpr int Period = 190;        // "." and ">"
inline constexpr int OpenBracket = 219;   // "[" and "{"
inline constexpr int CloseBracket = 221;  // "]" and "}"
} // namespace KeyCode

// A key going down in the editor, with the modifiers the handler tests.
struct EditorKey {
    int Code = KeyCode::None;
    bool Shift = false;
    bool Ctrl = false;
};

// Keys that only modify others; pressed alone they leave the tree alone.
constexpr bool IsModifierKey(int code)
{
    return code == KeyCode::Shift || code == KeyCode::Control || code == KeyCode::Alt ||
           code == KeyCode::CapsLock || code == KeyCode::Meta || code == KeyCode::NumLock ||
           code == KeyCode::ScrollLock;
}

} // namespace velmora
