// The key helps data/key_pol.txt and data/key_eng.txt, which F7 shows as they are: made from
// the command table's rows (each bound key with the row's help text), in Windows-1250 with
// CR LF, as the program ships them.
#pragma once
#include <string>
#include <vector>

#include "shell/interaction/model/interaction_commands.h"

namespace key_help {

// The name the help gives a key ("F7", "Strzałka w lewo" / "Left arrow", "Q"); empty for a
// key it has no name for.
std::string KeyName(uint16_t key, bool polish);

// The whole file, as bytes: the title, a blank line, one line per bound key (its name, then
// from one column for all lines the row's help text) and the mouse's lines. The keys stand
// in the help's order: the function keys, the keys that move the view and the presets (W
// beside Home), Space, Delete, Esc and Enter, the letters, the digits, the Windows keys.
// A bound key without a name or a help text in the language is std::logic_error naming its
// row, and so is a text Windows-1250 cannot store.
std::string KeyHelpFile(const std::vector<TCelvoInteractionCommands::TCommandRow>& rows, bool polish);

}  // namespace key_help
