// The window's key events: the key table.
#include "shell/interaction/interaction_part.h"

void TCelvoInteraction::BindKeys() {
    // The window decides before each key whether it is the table's: what a focused field
    // takes stays in the field (F1 to F12 and Esc excepted); every other key is the table's,
    // whatever panel shows.
    window_.OnKeyDown = [this](uint16_t& key, vcl::TShiftState shift) { FormKeyDown(key, shift); };
}
