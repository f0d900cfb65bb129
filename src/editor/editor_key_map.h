#pragma once

#include <Qt>

#include "editor/editor_key.h"

class QKeyEvent;

namespace velmora {

// The editor's key for a key Qt reports. Qt names a key by the character it
// typed ("(" is Key_ParenLeft, Shift+";" is Key_Colon); the editor wants the
// key itself, as a US keyboard has it, so both characters of a key give its
// one code, and a shifted character counts as Shift held. Keys of the
// numeric keypad count as the keys that type the same character.
EditorKey EditorKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
EditorKey EditorKeyOf(const QKeyEvent& event);

} // namespace velmora
