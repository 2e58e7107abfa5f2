// The window's key events: the key table.
#include "shell/interaction/interaction_part.h"

void TCelvoInteraction::BindKeys() {
    window_.OnKeyDown = [this](uint16_t& key, vcl::TShiftState shift) { FormKeyDown(key, shift); };
}
