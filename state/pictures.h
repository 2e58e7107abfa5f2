// A picture a control shows, as the control store sets it and the button loader lists it.
#pragma once
#include <string>

// One image control and the picture file it shows ("Image71", "./vm_buttons/group_01/im_71.jpg").
// A control of another window carries that window's name ("Annular.Image41").
struct TPictureRow {
    std::string control;
    std::string file;
};
