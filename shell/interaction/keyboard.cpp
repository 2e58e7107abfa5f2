// The window's key events: the key table.
#include "shell/interaction/interaction_part.h"

void TCelvoInteraction::BindKeys() {
    // The window previews its keys only while nothing the user types into is shown (it is
    // decided afresh before each key). While a panel with fields is open, a key that no field
    // takes belongs to the panel, not to the map: of the table only the keys the panels
    // answer themselves still work, Esc closing them and Enter accepting a shown warning or
    // tip.
    window_.OnKeyDown = [this](uint16_t& key, vcl::TShiftState shift) {
        if (!window_.KeyPreview() && key != vcl::VK_ESCAPE && key != vcl::VK_RETURN) return;
        FormKeyDown(key, shift);
    };
}
