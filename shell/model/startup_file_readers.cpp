#include "shell/model/startup_file_readers.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "appearance/model/camera_frame.h"
#include "state/colours.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "appearance/model/film_settings.h"
#include "state/site_files.h"
#include "core/clock.h"
#include "core/date_texts.h"
#include "state/columns.h"
#include "state/controls.h"
#include "state/edited_memos.h"
#include "shell/model/settings_file.h"
#include "state/ephemeris_tracks.h"
#include "state/startup_files.h"
#include "state/user_list.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace shell {
namespace {

// Reads exactly `count` lines (lines past the end read as empty).
std::vector<std::string> FirstLines(const std::string& name, int count) {
    vcl::TextFile f;
    f.Assign(name);
    f.Reset();
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(f.ReadLn());
    f.Close();
    return lines;
}

bool Flag(const std::string& line) { return line == "1"; }

// The number on line `line` (1-based) of a file read by FirstLines, within lo .. hi; an error
// names the file and the line.
int32_t IntAt(const std::vector<std::string>& lines, const char* file, int line, int32_t lo = INT32_MIN,
              int32_t hi = INT32_MAX) {
    return vcl::FileInt(lines[static_cast<size_t>(line - 1)], file, line, lo, hi);
}
long double RealAt(const std::string& text, const char* file, long line, long double lo, long double hi) {
    if (text.find('.') != std::string::npos)  // data files write the decimal comma
        throw vcl::EConvertError("'" + text + "' is not a valid floating point value" + vcl::FileLineText(file, line));
    return vcl::FileFloat(text, file, line, lo, hi);
}

void LoadControl(const std::string& control, const std::string& file) {
    controls::SetLines(control, vcl::LoadTextLines(vcl::ResolveName(file)));
}

void LoadFlags(const std::string& file, const char* const boxes[20]) {
    const auto lines = FirstLines(file, 20);
    for (int i = 0; i < 20; ++i) controls::SetChecked(boxes[i], Flag(lines[static_cast<size_t>(i)]));
}

// The start-up needs no write: in a folder it may not write to (a program installed for all
// users) these writes are left out and the start-up goes on with what it read.
template <typename F>
void WriteIfPossible(F&& write) {
    try {
        write();
    } catch (const vcl::EInOutError&) {
    }
}

}  // namespace

void EmptyIssFile() {
    WriteIfPossible([] { vcl::WriteAllLines("iss.txt", {}); });
}

void WriteFilmCaptionDefaults() {
    if (!vcl::FileExists(appearance::FilmFreeTextFile))
        WriteIfPossible([] { vcl::WriteAllLines(appearance::FilmFreeTextFile, appearance::FilmFreeTextDefaults()); });
    if (!vcl::FileExists(appearance::FilmSettingsFile))
        WriteIfPossible([] {
            vcl::WriteAllLines(appearance::FilmSettingsFile, appearance::FilmSettingsLines(appearance::FilmSettingsDefaults()));
        });
}

void ReadFilmCaptions() {
    // Where the defaults could not be written (a read-only folder) they are shown as they
    // are. The whole file is checked before the panel changes.
    const appearance::TFilmSettings settings =
        vcl::FileExists(appearance::FilmSettingsFile)
            ? appearance::ParseFilmSettings(FirstLines(appearance::FilmSettingsFile, appearance::FilmSettingsLineCount))
            : appearance::FilmSettingsDefaults();
    appearance::ShowFilmSettings(Controls(), settings);
}

void LoadDiary() {
    const auto path = vcl::ResolveName("./PRIVATE/memo.txt");
    const auto lines = vcl::LoadTextLines(path);
    controls::SetLines("ListBox38", lines);
    // The list is saved back in the 8-bit code page. A diary written elsewhere (with a
    // byte-order mark) may hold characters that code page has not: it is then left as it is
    // rather than having them turned into question marks.
    const bool representable = std::all_of(lines.begin(), lines.end(), [](const std::string& l) {
        return vcl::Cp1250ToUtf8(vcl::Utf8ToCp1250(l)) == l;
    });
    // Written back only when the list changed what it holds (its order): a diary read as it
    // is stays untouched on disk, line ends included.
    const std::vector<std::string> listed = controls::GetLines("ListBox38");
    if (representable && listed != lines) WriteIfPossible([&path, &listed] { vcl::SaveTextLines(path, listed); });
    LoadDiaryEditor();
}

void LoadDiaryEditor() {
    // Changes typed into the whole-diary editor and not saved yet are never loaded over.
    if (MemoEdited("Memo24")) return;
    if (vcl::FileExists("./PRIVATE/memo.txt")) LoadControl("Memo24", "./PRIVATE/memo.txt");
    else controls::SetLines("Memo24", {});
    MarkMemoSaved("Memo24");
}

void ShowDiary() {
    if (vcl::FileExists("./PRIVATE/memo.txt")) return LoadDiary();
    controls::SetLines("ListBox38", {});
    LoadDiaryEditor();
}

void ColourOfficeTiles() {
    static const struct {
        const char* panel;
        int entry;
    } tiles[] = {{"Panel395", 101}, {"Panel396", 104}, {"Panel398", 112}, {"Panel401", 110}, {"Panel397", 108},
                 {"Panel399", 111}, {"Panel394", 109}, {"Panel406", 109}, {"Panel412", 111}};
    for (const auto& t : tiles) controls::SetColour(t.panel, static_cast<uint32_t>(ColourTable[t.entry]));
}

void NormaliseNews() {
    std::vector<std::string> memo = vcl::ReadAllLines("./aktu.txt");
    // A line with '-' in column 11 gets a space there; any such line changes the file.
    bool changed = false;
    for (std::string& line : memo) {
        if (Col(line, 11) != '-') continue;
        line = std::string(Cols(line, 1, 10)) + " " + std::string(Cols(line, 12, line.size()));
        changed = true;
    }
    // The usual file, with nothing to change, hands its lines over without a copy.
    if (!changed) return controls::SetLines("Memo18", std::move(memo));
    controls::SetLines("Memo18", memo);
    WriteIfPossible([&memo] { vcl::WriteAllLines("./aktu.txt", memo); });
}

void LoadEphemerisTracks() {
    const char* name = "./efemerydy_5.txt";
    vcl::TextFile f;
    f.Assign(name);
    f.Reset();
    const char* edits[] = {"", "Edit97", "Edit98", "Edit99", "Edit100", "Edit101"};
    for (int s = 1; s <= EphemerisTrackSlots; ++s) {
        TEphemerisTrack& t = EphemerisTrack[s];
        t.Name = f.ReadLn();
        controls::SetText(edits[s], t.Name);
        auto number = [&f, name](int32_t lo, int32_t hi) {
            const std::string line = f.ReadLn();
            return vcl::FileInt(line, name, f.LineNumber(), lo, hi);
        };
        auto real = [&f, name] {
            const std::string line = f.ReadLn();
            return static_cast<double>(RealAt(line, name, f.LineNumber(), -1e12L, 1e12L));
        };
        // A slot holds at most 10,000 points, 20 x Steps + 1 of them: Steps up to 499. A
        // computation with Steps below 0 stores none.
        t.Steps = number(-1000000, 1000000);
        if (t.Steps > (EphemerisPointCapacity - 1) / 20) TooLong(name, EphemerisPointCapacity);
        t.StepDays = number(-1000000, 1000000);
        t.LabelEvery = number(-1000000, 1000000);
        const long points = 20L * std::max<int32_t>(t.Steps, 0);
        t.PointCount = 0;
        for (long i = 1; i <= points; ++i) {
            TEphemerisPoint& p = t.Points[static_cast<size_t>(i)];
            p.JD = real();
            p.RaHours = real();
            p.DecDegrees = real();
            p.Value = real();
        }
        // The file keeps 20 x Steps points per slot (not the last point of a track).
        t.PointCount = static_cast<int32_t>(points);
    }
    f.Close();
}

void LoadSiteSlots() {
    const TSiteSlots slots = ReadSiteSlots();
    const char* panels[] = {"", "Panel413", "Panel414", "Panel415", "Panel420", "Panel419", "Panel418"};
    for (int i = 1; i <= SiteSlotCount; ++i) controls::SetText(panels[i], slots.Caption[static_cast<size_t>(i)]);
    controls::SetValue("SpinEdit18", slots.InfoFieldSize);
    controls::SetValue("SpinEdit19", slots.InfoFieldHeight);
}

void LoadKeyPresets() {
    static const char* const home[20] = {"CheckBox30", "CheckBox31", "CheckBox32", "CheckBox33", "CheckBox34",
                                         "CheckBox35", "CheckBox36", "CheckBox37", "CheckBox38", "CheckBox39",
                                         "CheckBox41", "CheckBox42", "CheckBox43", "CheckBox44", "CheckBox45",
                                         "CheckBox46", "CheckBox47", "CheckBox48", "CheckBox49", "CheckBox50"};
    static const char* const w[20] = {"CheckBox58", "CheckBox59", "CheckBox60", "CheckBox61", "CheckBox67",
                                      "CheckBox62", "CheckBox63", "CheckBox64", "CheckBox65", "CheckBox66",
                                      "CheckBox68", "CheckBox69", "CheckBox70", "CheckBox71", "CheckBox72",
                                      "CheckBox73", "CheckBox74", "CheckBox75", "CheckBox76", "CheckBox77"};
    LoadFlags("./home_key.txt", home);
    LoadFlags("./w_key.txt", w);
}

void LoadSatellitePassFiles() {
    controls::SetLines("Memo20", {});
    LoadControl("Memo20", "./iridium.txt");
    auto link = [](const char* file, const char* edit, const char* button) {
        const auto l = FirstLines(file, 2);  // line 2 is read and not used
        controls::SetText(edit, l[0]);
        controls::SetEnabled(button, !l[0].empty());
    };
    link("./link_net.txt", "Edit96", "Button118");
    controls::SetLines("Memo32", {});
    LoadControl("Memo32", "./iss.txt");
    link("./link_net2.txt", "Edit114", "Button143");
}

void LoadChooserLists() {
    LoadControl("ListBox29", "./konstelacje_languages.txt");
    LoadControl("ListBox33", "./ccd.txt");
}

void LoadNetLinks() {
    const auto l = FirstLines("./net_link.txt", 3);
    controls::SetText("Edit89", l[0]);
    controls::SetText("Edit90", l[1]);
    controls::SetText("Edit91", l[2]);
}

void LoadCcdConfig() {
    appearance::ReadCcdConfig(FirstLines("./ccd_cfg.txt", 4), "./ccd_cfg.txt", CcdFrame);
    controls::SetText("Label549", CcdFrame.ChipName);
    controls::SetValue("SpinEdit4", static_cast<int32_t>(vcl::Round(CcdFrame.FocalLength)));
    controls::SetText("ComboBox2", vcl::FloatToStr(CcdFrame.FocalLength));
    controls::SetText("Label547", appearance::CcdFrameLine(CcdFrame.ChipWidth, CcdFrame.FrameWidth));
    controls::SetText("Label548", appearance::CcdFrameLine(CcdFrame.ChipHeight, CcdFrame.FrameHeight));
}

void LoadMenuOffset() {
    const auto l = FirstLines("./corvax.txt", 2);
    const int32_t x = IntAt(l, "./corvax.txt", 1, -kWindowSizeLimit, kWindowSizeLimit);
    MenuPanelOffset.Y = IntAt(l, "./corvax.txt", 2, -kWindowSizeLimit, kWindowSizeLimit);
    MenuPanelOffset.X = x;
}

void LoadTipsFlag() {
    const auto l = FirstLines("./tips.txt", 1);
    TipsAtStart = IntAt(l, "./tips.txt", 1, 0, 99);
    controls::SetChecked("CheckBox28", Flag(l[0]));
}

void LoadWheelAndHomeAzimuth() {
    const char* name = "./prefazy.txt";
    const auto l = FirstLines(name, 2);
    const double azimuth = static_cast<double>(vcl::FileFloat(l[0], name, 1, -720, 720));
    // The spin edit holds 102 .. 130 per cent; the factor is what it shows.
    const int32_t percent = std::clamp(vcl::FileInt(l[1], name, 2, -1000000, 1000000), 102, 130);
    SiteHomeAzimuth = azimuth;
    vcl::MarkLoaded(name);
    controls::SetValue("SpinEdit6", percent);
    WheelZoomFactor = controls::GetValue("SpinEdit6") / 100.0;
}

namespace {

// "./hd.txt": its lines and the four numbers of them.
std::vector<std::string> ReadHdSizes(int32_t (&values)[4]) {
    auto hd = FirstLines("./hd.txt", 4);
    int32_t read[4];
    for (int i = 0; i < 4; ++i)
        read[i] = vcl::FileInt(hd[static_cast<size_t>(i)], "./hd.txt", i + 1, -kWindowSizeLimit, kWindowSizeLimit);
    std::copy(std::begin(read), std::end(read), values);
    return hd;
}

TWindowGeometry ReadSavedWindowGeometry() {
    const char* name = "./celvo2.txt";
    const auto g = FirstLines(name, 4);
    auto at = [&](int i) {
        return vcl::FileInt(g[static_cast<size_t>(i)], name, i + 1, -kWindowSizeLimit, kWindowSizeLimit);
    };
    return TWindowGeometry{at(0), at(1), at(2), at(3)};
}

}  // namespace

void LoadHdSizes() {
    const auto hd = ReadHdSizes(HdValues);
    controls::SetText("Edit102", hd[0]);
    controls::SetText("Edit103", hd[1]);
}

void LoadSavedWindowGeometry() { SavedWindowGeometry = ReadSavedWindowGeometry(); }

void LoadWindowSizes() {
    LoadHdSizes();
    LoadSavedWindowGeometry();
}

TWindowGeometry FitToScreen(const TWindowGeometry& g, int screenWidth, int screenHeight) {
    TWindowGeometry f = g;
    f.Width = std::clamp(g.Width, std::min(kSmallestWindow, screenWidth), screenWidth);
    f.Height = std::clamp(g.Height, std::min(kSmallestWindow, screenHeight), screenHeight);
    f.Left = std::clamp(g.Left, 0, screenWidth - f.Width);
    f.Top = std::clamp(g.Top, 0, screenHeight - f.Height);
    return f;
}

TStartWindowPlace StartWindowPlace(const int32_t (&flags)[10], const TWindowGeometry& saved, const int32_t (&hd)[4],
                                   int screenWidth, int screenHeight) {
    TStartWindowPlace place;
    place.Maximised = flags[4] != 0;
    if (flags[5]) {
        place.Placed = true;
        place.Bounds = FitToScreen(saved, screenWidth, screenHeight);
    }
    if (flags[6]) {
        place.Placed = true;
        place.Bounds = FitToScreen({hd[0], hd[1], 0, 0}, screenWidth, screenHeight);
        place.Maximised = false;
    }
    if (!place.Placed && !place.Maximised) {
        place.Placed = true;
        place.Bounds = FitToScreen(kOwnWindowPlace, screenWidth, screenHeight);
    }
    return place;
}

namespace {

// The display mode lines 1 to 3 of the start choices give, from `mode` (office, then day,
// then night; the later line wins). The start-up's mode cycle advances it once afterwards.
int32_t ModeOfStartChoices(const int32_t (&flags)[10], int32_t mode) {
    if (flags[1]) mode = 1;
    if (flags[2]) mode = 1;
    if (flags[3]) mode = 2;
    return mode;
}

void ReadStartChoices(int32_t (&flags)[10]) {
    const auto l = FirstLines("./startmax.txt", 9);
    for (int i = 1; i <= 9; ++i) flags[i] = Flag(l[static_cast<size_t>(i - 1)]) ? 1 : 0;
}

}  // namespace

void LoadStartChoices() { ReadStartChoices(StartMaxFlags); }

void ApplyStartModeChoices() {
    auto& c = Controls();
    auto office = [&](bool shown) {
        // The backdrop first: the office panel opened after it lies on it.
        c.SetVisible("Panel406", shown);
        c.SetVisible("Panel394", shown);
    };
    DisplayMode = ModeOfStartChoices(StartMaxFlags, DisplayMode);
    if (StartMaxFlags[1]) {
        office(true);
        c.SetChecked("RadioButton28", true);
    }
    if (StartMaxFlags[2]) {
        office(false);
        c.SetChecked("RadioButton29", true);
    }
    if (StartMaxFlags[3]) {
        office(false);
        c.SetChecked("RadioButton30", true);
    }
}

namespace {

// The start choices as the start-up will take them (read here, nothing set): kept as they
// stand when the file cannot be read.
void ReadStartChoicesAhead(int32_t (&flags)[10]) {
    std::copy(std::begin(StartMaxFlags), std::end(StartMaxFlags), flags);
    std::string unread;
    vcl::CatchFileErrors([&flags] { ReadStartChoices(flags); }, unread);
}

}  // namespace

bool StartsByNight() {
    int32_t flags[10];
    ReadStartChoicesAhead(flags);
    // The start-up then steps the display's cycle once (the appearance's mode switch).
    return NextDisplayMode(ModeOfStartChoices(flags, DisplayMode)) != 2;
}

TStartWindowPlace StartWindowPlaceInFiles(int screenWidth, int screenHeight) {
    int32_t flags[10];
    ReadStartChoicesAhead(flags);
    TWindowGeometry saved = SavedWindowGeometry;
    int32_t hd[4];
    std::copy(std::begin(HdValues), std::end(HdValues), hd);
    std::string unread;
    // Only the files the choices name: a start that is not placed reads neither.
    if (flags[5]) vcl::CatchFileErrors([&saved] { saved = ReadSavedWindowGeometry(); }, unread);
    if (flags[6]) vcl::CatchFileErrors([&hd] { ReadHdSizes(hd); }, unread);
    return StartWindowPlace(flags, saved, hd, screenWidth, screenHeight);
}

void LoadConstellationLanguage() {
    ForEachLine("./jezyk.txt", [](const std::string& line, long) {
        ConstellationLanguage = line;
        return true;
    });
    controls::SetText("Label515", ConstellationLanguage);
}

void BuildTimeStepTable() {
    static const struct {
        double days;
        const char* caption;
    } steps[TimeStepCount] = {
        {5 / 86400.0, "5 sec"}, {15 / 86400.0, "15 sec"}, {30 / 86400.0, "30 sec"}, {1 / 1440.0, "1 min"},
        {2 / 1440.0, "2 min"},  {5 / 1440.0, "5 min"},    {15 / 1440.0, "15 min"},  {30 / 1440.0, "30 min"},
        {1 / 24.0, "1 h"},      {2 / 24.0, "2 h"},        {6 / 24.0, "6 h"},        {12 / 24.0, "12 h"},
        {1, "1 d"},             {2, "2 d"},               {7, "7 d"},               {14, "14 d"},
        {30, "30 d"},           {365, "1 y"},             {3652, "10 y"},           {18263, "50 y"}};
    for (int k = 1; k <= TimeStepCount; ++k) {
        TimeStepTable[k] = steps[k - 1].days;
        TimeStepCaptions[k] = steps[k - 1].caption;
    }
    TimeStepIndex = 7;
}

void LoadOfficeLinks() {
    const char* name = "./links.txt";
    static const char* const labels[OfficeLinkCount] = {"Label491", "Label492", "Label493", "Label497", "Label498",
                                                        "Label499", "Label500", "Label501", "Label502", "Label503"};
    vcl::TextFile f;
    f.Assign(name);
    f.Reset();
    int groups = 0;
    while (!f.Eof()) {
        // One group of ten caption and address pairs: a second group has nowhere to go.
        if (++groups > 1) TooLong(name, 2 * OfficeLinkCount);
        for (int i = 0; i < OfficeLinkCount; ++i) {
            controls::SetText(labels[i], f.ReadLn());
            PanelLinkUrls[i] = f.ReadLn();
        }
    }
    f.Close();
}

void LoadLandmarkAndConjunctions() {
    const auto l = FirstLines("./iglica.txt", 2);
    controls::SetText("Edit57", l[0]);
    controls::SetText("Edit58", l[1]);
    LoadControl("ListBox16", "./conjunctions.txt");
}

void LoadSiteTitles() {
    FillSiteChoiceFromSiteFiles();
    controls::SetLines("ListBox13", SiteChoiceItems);
}

void LoadUserList() {
    const std::vector<std::string> lines = vcl::LoadTextLines(vcl::ResolveName("./user_list.txt"));
    controls::SetLines("ListBox11", lines);
    // What the file holds needs no writing until the list changes.
    userlist::NoteUserListOnDisk(lines);
}

void LoadDateLists() {
    controls::SetLines("ListBox17", {});
    LoadControl("ListBox17", "./planetary_conjunction.txt");
    LoadControl("ListBox10", "./lista_dat.txt");
}

void LoadStopwatchMemory() { StopwatchMemory = IntAt(FirstLines("./pamiec.txt", 1), "./pamiec.txt", 1, 0, 1000000000); }

void LoadFovCircles() {
    const auto l = FirstLines("./pole_minuty.txt", 3);
    int32_t arcmin[3];
    // The settings panel stores a negative size as typed and the map draws it as its
    // absolute value: such a file reads back as it was saved.
    for (int i = 0; i < 3; ++i) arcmin[i] = IntAt(l, "./pole_minuty.txt", i + 1, -100000, 100000);
    for (int i = 0; i < 3; ++i) FovCircleArcmin[i + 1] = arcmin[i];
}

void ShowTodaysAlarm() {
    for (const auto& line : vcl::ReadAllLines("./PRIVATE/memo.txt")) {
        if (Cols(line, 1, 4) == Cols(TodayText, 1, 4) && Cols(line, 6, 7) == Cols(TodayText, 6, 7) &&
            Cols(line, 9, 10) == Cols(TodayText, 9, 10) && Cols(line, 13, 17) == "ALARM") {
            controls::SetVisible("Panel416", true);
            controls::SetText("Panel416", std::string(Cols(line, 13, line.size())));
        }
    }
}

}  // namespace shell
