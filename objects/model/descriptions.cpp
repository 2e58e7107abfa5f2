// Notes, descriptions and pictures of the objects listed in the information memo: the NGC
// and IC observing notes, the Messier notes, the Palomar and the Polish descriptions, the
// editor of one Polish description record, the photographs and the sky pictures.
#include <algorithm>

#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "objects/model/notes.h"
#include "objects/model/objects_commands.h"
#include "state/control_box.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/main_window_state.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"
#include "core/commands.h"

namespace {

// Characters (not bytes) of a UTF-8 text.
size_t Characters(std::string_view s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}

// A title line of `width` characters: the head, the words naming the sources, blanks, the tail.
std::string Title(std::string_view head, std::string_view sources, std::string_view tail, size_t width) {
    std::string line = std::string(head) + std::string(sources);
    const size_t used = Characters(line) + Characters(tail);
    if (used < width) line.append(width - used, ' ');
    return line + std::string(tail);
}

std::string Rule(size_t blanks, size_t hyphens) { return std::string(blanks, ' ') + std::string(hyphens, '-'); }

// The memo gets what was added so far also when a lookup ends with an error.
struct TMemo3Lines {
    std::vector<std::string> Lines;
    ~TMemo3Lines() { controls::SetLines("Memo3", Lines); }
    void Add(const std::vector<std::string>& more) { Lines.insert(Lines.end(), more.begin(), more.end()); }
};

// Brings the scratch copy of the listed objects up to date with Memo3. While the memo shows
// the notes or descriptions an earlier command put in place of the list, the copy keeps the
// list, so that the next command finds the same objects. The continuous mode's memo is its
// one object, rewritten by the timer, and a memo with no copy yet is the list as it stands.
void KeepListCopy(const std::vector<std::string>& memo) {
    if (objects::ListsObjects(memo) || InfoMode == 1 || !vcl::FileExists("./roboczy.txt"))
        vcl::WriteAnyLines("./roboczy.txt", memo);
}

// The listed objects: the copy brought up to date, read back.
std::vector<std::string> ListedLines() {
    KeepListCopy(controls::GetLines("Memo3"));
    return vcl::ReadAllLines("./roboczy.txt");
}

// The editor button's words before the designation, in the language in force; eight
// characters in either, as the opening takes the designation from the ninth on.
const char* EditorPrefix() { return UiLanguage == "english" ? "EDIT:   " : "EDYCJA: "; }

}  // namespace

void TCelvoObjectCommands::Button20Click() {
    TControls& c = Controls();
    c.SetVisible("Panel129", false);
    const bool listing = InfoMode == 2;
    TMemo3Lines memo{c.GetLines("Memo3")};
    if (listing) {
        KeepListCopy(memo.Lines);
        memo.Lines = {Title("       NGC - IC  objects info", "  (OpenNGC catalogue data, M. Verga, CC-BY-SA-4.0)",
                            "Turn-ON  NGC/IC", 123),
                      Rule(7, 116), std::string(6, ' ')};
    }
    const std::vector<std::string> listed = vcl::ReadAllLines("./roboczy.txt");
    for (const std::string& line : listed)
        if (objects::IsNgcLine(line)) {
            const auto blocks = objects::NoteBlocks("./sg_ngc_notes.txt", objects::NgcKey(line), objects::StarBlocks);
            if (listing) memo.Add(blocks);
        }
    for (const std::string& line : listed)
        if (objects::IsIcNotesLine(line)) {
            const auto blocks = objects::NoteBlocks("./sg_ic_notes.txt", objects::IcKey(line), objects::StarBlocks);
            if (listing) memo.Add(blocks);
        }
}

void TCelvoObjectCommands::Button21Click() {
    TControls& c = Controls();
    c.SetVisible("Panel129", false);
    const std::vector<std::string> listed = ListedLines();
    // The notes are Polish in either language; the title speaks the interface's and says so.
    TMemo3Lines memo{{UiLanguage == "english"
                          ? "                               MESSIER OBJECTS INFORMATION (notes in Polish) - OpenNGC "
                            "catalogue data"
                          : "                               INFORMACJE O OBIEKTACH MESSIERA - dane katalogu OpenNGC",
                      Rule(5, 116), std::string(6, ' ')}};
    for (const std::string& line : listed)
        if (objects::IsMessierLine(line))
            memo.Add(objects::NoteBlocks("./messier_notes.txt", objects::MessierKey(line), objects::MessierBlocks));
}

void TCelvoObjectCommands::Button24Click() {
    const std::vector<std::string> listed = ListedLines();
    const bool english = UiLanguage == "english";
    TMemo3Lines memo{{english ? Title("      INFORMATION on Palomar globular clusters (in Polish)",
                                      " - Harris catalogue data (1996, 1997 ed.)", "", 101)
                              : Title("      INFORMACJE o gr. kulistych kat. Palomar",
                                      " - dane katalogu Harrisa (1996, wyd. 1997)", "", 101),
                      Rule(6, 95), std::string(6, ' ')}};
    for (const std::string& line : listed)
        if (objects::IsPalomarLine(line))
            memo.Add(objects::NoteBlocks("./palomar_opis.txt", objects::PalomarKey(line), objects::StarBlocks));
}

void TCelvoObjectCommands::Button25Click() {
    TControls& c = Controls();
    const std::vector<std::string> listed = ListedLines();
    TMemo3Lines memo{{Title("     INFORMACJE O OBIEKTACH NGC, IC, Messiera i Palomar:",
                            " katalog OpenNGC (CC-BY-SA-4.0), katalog gromad kulistych Harrisa", "", 121),
                      Rule(5, 116), std::string(6, ' ')}};
    auto pass = [&](bool (*kind)(std::string_view), std::string (*key)(std::string_view), const char* file,
                    bool edits) {
        for (const std::string& line : listed) {
            if (!kind(line)) continue;
            const std::string k = key(line);
            if (edits) c.SetText("Panel40", EditorPrefix() + k);
            memo.Add(objects::NoteBlocks(file, k, objects::StarBlocks));
        }
    };
    pass(objects::IsNgcLine, objects::NgcKey, "./ngc_opisy_pol.txt", true);
    pass(objects::IsIcLine, objects::IcKey, "./ic_opisy_pol.txt", true);
    pass(objects::IsPalomarLine, objects::PalomarKey, "./palomar_opis.txt", false);
}

void TCelvoObjectCommands::Panel40Click() {
    TControls& c = Controls();
    c.SetVisible("Panel126", false);
    const std::string caption = c.GetText("Panel40");
    c.SetText("Edit25", caption.size() > 8 ? caption.substr(8) : std::string());
    Edit25Change();
    c.SetVisible("Panel40", false);
    RedrawSkyMap();
    Button26Click();
}

void TCelvoObjectCommands::Edit25Change() { controls::SetText("Label110", controls::GetText("Edit25")); }

void TCelvoObjectCommands::Button26Click() {
    TControls& c = Controls();
    c.SetVisible("Panel38", true);
    c.SetLines("Memo5", {});
    editFound_.clear();
    editRest_.clear();
    const std::string caption = c.GetText("Panel40");
    editFile_ = caption.substr(std::min<size_t>(8, caption.size()), 3) == "IC " ? "./ic_opisy_pol.txt"
                                                                                : "./ngc_opisy_pol.txt";
    // The rest of the file stays here until the save; the file itself is not touched.
    const std::string designation = c.GetText("Label110");
    objects::TEditedRecord r =
        objects::SplitForEditing(vcl::ReadAllLines(editFile_), objects::EditorKey(designation));
    editFound_ = r.Found;
    editRest_ = std::move(r.Rest);
    if (editFound_.empty()) r.Record = {designation + " - "};
    c.SetLines("Memo5", r.Record);
}

void TCelvoObjectCommands::Button27Click() {
    if (editFile_.empty()) return;  // no record loaded
    const std::vector<std::string> record = controls::GetLines("Memo5");
    // The file keeps its code page: a character it has no code for refuses the save before
    // anything is written, named without the line of the whole file the user does not see.
    for (const std::string& line : record) {
        std::string bad;
        if (!vcl::Cp1250CanStore(line, &bad))
            throw vcl::EConvertError("Cannot write file: " + editFile_ + ": the character '" + bad +
                                     "' has no Windows-1250 code");
    }
    const std::vector<std::string> saved = objects::JoinEdited(editRest_, record);
    vcl::WriteAllLines(editFile_, saved);
    // A second save replaces the record it has just written.
    editRest_ = objects::SplitForEditing(saved, objects::EditorKey(controls::GetText("Label110"))).Rest;
}

void TCelvoObjectCommands::Panel39Click() {
    Button27Click();
    controls::SetVisible("Panel38", false);
    RedrawSkyMap();
}

void TCelvoObjectCommands::Label112Click() {
    controls::SetVisible("Panel38", false);
    RedrawSkyMap();
}

void TCelvoObjectCommands::Panel38Click() {
    controls::SetVisible("Panel38", false);
    controls::SetVisible("Panel40", false);
    RedrawSkyMap();
}

void TCelvoObjectCommands::Button97Click() {
    TControls& c = Controls();
    vcl::WriteAnyLines("./roboczy2.txt", c.GetLines("Memo3"));
    for (const std::string& line : vcl::ReadAllLines("./roboczy2.txt")) {
        const objects::TPhotograph p = objects::PhotographOf(line);
        if (p.File.empty() || !vcl::FileExists(p.File)) continue;
        c.SetVisible("Panel126", false);
        if (p.Redraw) RedrawSkyMap();
        c.SetVisible("Panel360", true);
        c.SetPicture("Image278", p.File);
        c.SetText("Label574", p.Caption);
    }
}

void TCelvoObjectCommands::Button98Click() {
    // Every click on the map comes here: a list not written yet lists nothing. "F-foto" shows
    // exactly while the list holds an object with a photograph (shown for an earlier list, it
    // offered a photograph the list no longer had).
    const std::vector<std::string> listed =
        vcl::FileExists("./roboczy.txt") ? vcl::ReadAllLines("./roboczy.txt") : std::vector<std::string>{};
    vcl::WriteAnyLines("./roboczy2.txt", listed);
    bool photograph = false;
    for (const std::string& line : listed) {
        const objects::TPhotograph p = objects::PhotographOf(line);
        if (!p.File.empty() && vcl::FileExists(p.File)) photograph = true;
    }
    controls::SetVisible("Panel361", photograph);
}

void TCelvoObjectCommands::Button99Click() {
    SkyPhotoAvailable = 0;
    controls::SetVisible("Panel364", false);
    for (int32_t k = 1; k <= std::min(SkyPhotoCount, SkyPhotoCapacity); ++k) {
        const TSkyPhotoFrame& f = SkyPhotoFrames[k];
        if (objects::FrameContains(f.CentreRA, f.CentreDec, f.HalfWidth, f.HalfHeight, CentreRA, CentreDec))
            SkyPhotoAvailable = 1;
    }
}

void TCelvoObjectCommands::Panel364Click() {
    TControls& c = Controls();
    c.SetVisible("Panel365", false);
    Button99Click();
    for (int32_t k = 1; k <= std::min(SkyPhotoCount, SkyPhotoCapacity); ++k) {
        const TSkyPhotoFrame& f = SkyPhotoFrames[k];
        if (!objects::FrameContains(f.CentreRA, f.CentreDec, f.HalfWidth, f.HalfHeight, CentreRA, CentreDec)) continue;
        c.SetVisible("Panel365", true);
        c.SetPicture("Image279", objects::SkyPictureFile(k));
        // Below the top bar while it shows: the bar stays in front of the picture's backdrop.
        const TControlBox bar = c.GetBounds("Panel140");
        c.SetPosition("Image279", 50, c.IsVisible("Panel140") ? std::max(10, bar.Top + bar.Height + 2) : 10);
        const int width = c.GetBounds("Image279").Width, client = InformationClientWidth();
        if (width < client) c.SetLeft("Image279", static_cast<int>(vcl::Round((client - width) / 2.0L)));
    }
}
