// The reading matter of the objects listed in the information memo: the keys that name an
// object in the note and description files, the blocks of those files, the description
// editor's record, the photographs and the sky pictures. Pure functions on lines and small
// values; the files are read through NoteFileLines, which parses each file once and reads
// it again only when it has changed on disk.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace objects {

// --- kinds and numbers of the information lines (columns 1-based) ---------------------------
bool IsNgcLine(std::string_view line);           // columns 2-4 "NGC"
bool IsIcLine(std::string_view line);            // columns 2-3 "IC"
bool IsIcNotesLine(std::string_view line);       // columns 1-4 " IC "
bool IsMessierLine(std::string_view line);       // columns 1-8 " Messier"
bool IsMessierPhotoLine(std::string_view line);  // columns 2-11 "Messier: M"
bool IsPalomarLine(std::string_view line);       // columns 2-8 "Palomar"
// Whether memo lines list objects of the kinds above, rather than the notes or descriptions
// a command put in place of the list (whose lines never start that way).
bool ListsObjects(const std::vector<std::string>& lines);

// The Messier number's digits from columns 12-14: 12-14 when 14 is not blank, 12-13 when
// 13 is not blank and 14 is, else 12 alone.
std::string MessierDigits(std::string_view line);

// Block keys. A number field that is not a whole number raises vcl::EConvertError.
std::string NgcKey(std::string_view line);      // "NGC " + columns 6-9 zero-filled + suffix (9)
std::string IcKey(std::string_view line);       // "IC " + columns 6-9 zero-filled + suffix (8)
std::string MessierKey(std::string_view line);  // the number zero-filled to 3 digits
std::string PalomarKey(std::string_view line);  // "Palomar " + columns 10-11 zero-filled (10)

// --- note and description files --------------------------------------------------------------
// How a file marks and shows its blocks.
struct TBlockStyle {
    std::string_view End;  // what columns 3-7 of an end line hold
    bool Messier = false;  // header not shown, end line shown as a rule of 71 hyphens
};
inline constexpr TBlockStyle StarBlocks{"*****", false};
inline constexpr TBlockStyle MessierBlocks{"#####", true};

// The lines of a notes or description file of the program folder, read once and again only
// when the file changed (size, time or the file itself). A missing or unreadable file raises
// vcl::EInOutError. The reference stays valid until the next call for the same file.
const std::vector<std::string>& NoteFileLines(std::string_view name);
// Forgets every kept file (tests, a new program folder).
void ForgetNoteFiles();

// Every block of a file of the program folder whose header line begins with `key`, in file
// order, as shown: the header (unless Messier), the lines after it up to and including the
// end line (a Messier end line as 71 hyphens); the end of the file also ends a block. The
// headers are found through an index of the file's lines by their first characters.
std::vector<std::string> NoteBlocks(std::string_view file, std::string_view key, const TBlockStyle& style);

// --- the description editor -------------------------------------------------------------------
// The key the editor looks for: the designation of Label110 cut to its key width (8 for an
// IC designation, else 9) and filled with blanks to it.
std::string EditorKey(std::string_view designation);
// A description file split for editing: the record of `key` (every header line beginning
// with it and the lines after it, up to its end line, which is left out; the end of the file
// ends it too) and the rest of the file as it stands. Found is the first header line, empty
// when there is none.
struct TEditedRecord {
    std::vector<std::string> Record;
    std::vector<std::string> Rest;
    std::string Found;
};
TEditedRecord SplitForEditing(const std::vector<std::string>& file, std::string_view key);
// The file as saved: the rest, then the record, then a line of 66 asterisks.
std::vector<std::string> JoinEdited(const std::vector<std::string>& rest, const std::vector<std::string>& record);

// --- photographs -------------------------------------------------------------------------------
// The photograph of a listed object and the caption it gets; empty File for a line of
// another kind. Messier: "./FOTO/m" + the Messier digits; NGC / IC: "./FOTO/ngc" / "./FOTO/ic"
// + columns 6-9 without leading blanks; ".jpg".
struct TPhotograph {
    std::string File;
    std::string Caption;  // columns 1-14 (Messier) or 1-9 (NGC, IC) of the line
    bool Redraw = false;  // the NGC and IC photographs redraw the map before they show
};
TPhotograph PhotographOf(std::string_view line);

// --- sky pictures ------------------------------------------------------------------------------
// Whether a frame (centre RA hours, Dec degrees, half width hours, half height degrees)
// holds the direction strictly inside it; right ascensions compare across 0 h / 24 h.
bool FrameContains(double frameRA, double frameDec, double halfWidth, double halfHeight, long double ra,
                   long double dec);
// "./IMAGE/s" + k zero-filled to 4 digits + ".jpg".
std::string SkyPictureFile(int32_t k);

}  // namespace objects
