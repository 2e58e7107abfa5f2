#include "state/text_catalogues.h"

#include <algorithm>
#include <cstring>

#include "core/orbit_files.h"
#include "core/window_globals.h"
#include "state/columns.h"
#include "state/control_lines.h"
#include "state/control_visibility.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/parallel.h"
#include "vcl/runtime/textfile.h"

TLineTable BrightStarLines[2];
std::vector<TStarRecord> BrightStars[2];
int32_t BrightStarCount = 0;

std::string StarZoneFileNames[StarZoneCount + 1];
std::string StarZoneFileNames12[StarZoneCount + 1];
TLineBlock StarZoneLines[StarZoneCount + 1];
std::vector<TStarRecord> StarZones[StarZoneCount + 1];
int32_t StarZoneLineCount[StarZoneCount + 1];
TLineBlock StarZoneLines12[StarZoneCount + 1];
std::vector<TStarRecord> StarZones12[StarZoneCount + 1];
int32_t StarZoneLineCount12[StarZoneCount + 1];
bool FaintStarZonesLoaded = false;

TLineTable MiraLines;
std::vector<std::string> AlgolMinimumLines;
std::vector<std::string> SheliakMinimumLines;
int32_t MiraCount = 0;
TLineTable MeteorShowerLines;
int32_t MeteorShowerCount = 0;
TLineTable CometLines;
int32_t CometCount = 0;

namespace {
uint64_t cometGeneration = 1;
}  // namespace

uint64_t CometElementsGeneration() { return cometGeneration; }

const std::vector<TCometElements>& CometElements() {
    static TLineTable lines(1);
    static std::vector<TCometElements> comets(1);
    const int32_t held = static_cast<int32_t>(CometLines.size()) - 1;
    const size_t n = static_cast<size_t>(std::max<int32_t>(0, std::min<int32_t>(CometCount, held)));
    bool same = comets.size() == n + 1;
    for (size_t k = 1; same && k <= n; ++k) same = CometLines[k] == lines[k];
    if (!same) {
        ++cometGeneration;
        lines.assign(1, std::string());
        comets.assign(1, TCometElements{});
        for (size_t k = 1; k <= n; ++k) {
            lines.push_back(CometLines[k]);
            comets.push_back(orbits::ParseCometLine(lines[k]));
        }
    }
    return comets;
}
TLineTable GrsTransitLines;
int32_t GrsTransitCount = 0;
TLineTable HintTable;
TLineTable TipLinesPol;
int32_t TipCountPol = 0;
TLineTable TipLinesEng;
int32_t TipCountEng = 0;
TLineTable AsterismCaptions;
std::string ConstellationAbbrevs[ConstellationCount + 1];

TBoundaryPoint ConstellationBoundaries[BoundaryOutlineCapacity + 1][BoundaryPointCapacity + 1];
int32_t BoundaryPointCount[BoundaryOutlineCapacity + 1];
int32_t BoundaryOutlineCount = 0;

TSkyPhotoFrame SkyPhotoFrames[SkyPhotoCapacity + 1];
int32_t SkyPhotoCount = 0;
int32_t SkyPhotoAvailable = 0;

TEclipseSpan LunarTotalEclipses[LunarTotalEclipseCapacity + 1];
int32_t LunarTotalEclipseCount = 0;
TEclipseSpan SolarTotalEclipses[SolarTotalEclipseCapacity + 1];
std::string EclipseTexts[SolarTotalEclipseCapacity + 1];
int32_t SolarTotalEclipseCount = 0;
TEclipseSpan LunarPartialEclipses[LunarPartialEclipseCapacity + 1];
int32_t LunarPartialEclipseCount = 0;
long double SolarPartialEclipses[SolarPartialEclipseCapacity + 1];
int32_t SolarPartialEclipseCount = 0;

bool TLineBlock::AppendText(vcl::TByteBlock text, size_t capacity) {
    const size_t kept = ends_.size();
    // Room for every line at once: one per LF (a text ended by CR alone grows as it goes).
    ends_.reserve(kept + static_cast<size_t>(std::count(text.data(), text.data() + text.size(), '\n')) + 1);
    size_t length = 0;
    bool fits = true;
    vcl::ForEachTextLine(text.view(), [&](std::string_view line) {
        if (ends_.size() - 1 >= capacity) return fits = false;
        // Lines only move towards the front, over line ends already passed.
        std::memmove(text.data() + length, line.data(), line.size());
        length += line.size();
        ends_.push_back(static_cast<uint32_t>(text_.size() + length));
        return true;
    });
    if (!fits) {
        ends_.resize(kept);
        return false;
    }
    text.resize(length);
    if (text_.empty()) text_ = std::move(text);
    else text_.append(text.view());
    return true;
}

bool TLineBlock::AppendText(std::string_view text, size_t capacity) {
    vcl::TByteBlock copy(text.size());
    if (!text.empty()) std::memcpy(copy.data(), text.data(), text.size());
    return AppendText(std::move(copy), capacity);
}

void TLineBlock::shrink_to_fit() {
    text_.shrink_to_fit();
    // A line end or so of slack is not worth copying the table for.
    if (ends_.capacity() - ends_.size() > 1) ends_.shrink_to_fit();
}

namespace shell {
namespace {

// Zone names: 70, 65 .. 00 north (zones 1-15), then 00 .. 70 south (zones 16-30).
std::string ZoneName(int zone, const char* set) {
    const bool north = zone <= 15;
    const int degrees = north ? 70 - 5 * (zone - 1) : 5 * (zone - 16);
    char buf[40];
    std::snprintf(buf, sizeof buf, "./sort_cc%c%02d_mod_%s.txt", north ? 'p' : 'm', degrees, set);
    return buf;
}

struct ZoneNamesInit {
    ZoneNamesInit() {
        for (int k = 1; k <= StarZoneCount; ++k) {
            StarZoneFileNames[k] = ZoneName(k, "99");
            StarZoneFileNames12[k] = ZoneName(k, "12");
        }
    }
} zoneNamesInit;

template <class Lines>
int32_t Count(const Lines& t) {
    return static_cast<int32_t>(t.size()) - 1;
}

template <class Lines>
std::vector<TStarRecord> ParseStars(const Lines& lines, int spectralColumn) {
    std::vector<TStarRecord> out(lines.size());
    for (size_t i = 1; i < lines.size(); ++i) out[i] = ParseStarLine(lines[i], spectralColumn);
    return out;
}

// The lines of a file after those of the table, refusing more than `capacity` lines.
template <class Table>
void AppendLines(Table& t, const std::string& name, long capacity) {
    ForEachLine(name, [&](std::string& line, long k) {
        if (k > capacity) TooLong(name, capacity);
        t.push_back(std::move(line));
        return true;
    });
}

long double Number(vcl::TextFile& f) {
    const std::string line = f.ReadLn();
    try {
        return NumField(line);
    } catch (const vcl::EConvertError& e) {
        throw vcl::EConvertError(e.what() + vcl::FileLineText(f.Name(), f.LineNumber()));
    }
}

}  // namespace

void LoadControl(const std::string& control, const std::string& file) {
    controls::SetLines(control, vcl::LoadTextLines(vcl::ResolveName(file)));
}

void LoadColumnList(const std::string& control, const std::string& file, size_t a, size_t b) {
    std::vector<std::string> items;
    ForEachLine(file, [&](const std::string& line, long) {
        items.emplace_back(Cols(line, a, b));
        return true;
    });
    controls::SetLines(control, items);
}

TLineTable ReadLineTable(const std::string& name, long capacity) {
    TLineTable t(1);
    AppendLines(t, name, capacity);
    return t;
}

TLineBlock ReadLineBlock(const std::string& name, long capacity) {
    // The whole file in one buffer, its lines kept where they lie.
    TLineBlock t;
    if (!t.AppendText(vcl::ReadDecodedBlock(name), static_cast<size_t>(std::max(capacity, 0L))))
        TooLong(name, capacity);
    t.shrink_to_fit();
    return t;
}

TStarRecord ParseStarLine(std::string_view line, int spectralColumn) {
    TStarRecord r;
    long double ra = 0, dec = 0, mag = 0;
    r.Valid = TryNumField(Cols(line, 1, 12), ra) && TryNumField(Cols(line, 14, 25), dec) &&
              TryNumField(Cols(line, 27, 31), mag);
    if (r.Valid) {
        r.RaHours = static_cast<double>(ra);
        r.DecDegrees = static_cast<double>(dec);
        r.Magnitude = static_cast<double>(mag / 1000);
    }
    const char c = Col(line, static_cast<size_t>(spectralColumn));
    r.Spectral = c ? c : ' ';
    return r;
}

void LoadBrightStars() {
    BrightStarLines[0] = ReadLineTable("./cat_mis_65.txt", BrightStarCapacity);
    BrightStars[0] = ParseStars(BrightStarLines[0], 49);
    BrightStarCount = Count(BrightStarLines[0]);
    BrightStarLines[1] = ReadLineTable("./cat_mis_65_eng.txt", BrightStarCapacity);
    BrightStars[1] = ParseStars(BrightStarLines[1], 49);
    BrightStarCount = Count(BrightStarLines[1]);
}

namespace {

// The thirty zone files of one set do not depend on each other: they are read and parsed on
// worker threads, then taken into the tables in file order, so a file that cannot be read
// stops the loading where reading them one after another would, with the same error. Four
// threads take the start from over a second to about 0,7 s; more add memory, not speed.
void LoadZoneSet(bool faint) {
    struct TZone {
        TLineBlock Lines;
        std::vector<TStarRecord> Stars;
        std::exception_ptr Error;
    };
    std::vector<TZone> zones(StarZoneCount);
    vcl::RunParallel(zones.size(), 4, [&zones, faint](size_t i) {
        const int k = static_cast<int>(i) + 1;
        TZone& z = zones[i];
        try {
            z.Lines = faint ? ReadLineBlock(StarZoneFileNames12[k], StarZoneCapacity12)
                            : ReadLineBlock(StarZoneFileNames[k], StarZoneCapacity);
            z.Stars = ParseStars(z.Lines, 41);
        } catch (...) {
            z.Error = std::current_exception();
        }
    });
    for (size_t i = 0; i < zones.size(); ++i) {
        TZone& z = zones[i];
        if (z.Error) std::rethrow_exception(z.Error);
        const int k = static_cast<int>(i) + 1;
        (faint ? StarZoneLines12 : StarZoneLines)[k] = std::move(z.Lines);
        (faint ? StarZones12 : StarZones)[k] = std::move(z.Stars);
        (faint ? StarZoneLineCount12 : StarZoneLineCount)[k] = Count((faint ? StarZoneLines12 : StarZoneLines)[k]);
    }
}

}  // namespace

void LoadStarZones() {
    // A start (or a new program folder): the faint set is read again when asked for.
    FaintStarZonesLoaded = false;
    LoadZoneSet(false);
}

void LoadFaintStarZones() {
    FaintStarZonesLoaded = false;
    LoadZoneSet(true);
    FaintStarZonesLoaded = true;
}

void NeedFaintStarZones() {
    if (!FaintStarZonesLoaded) LoadFaintStarZones();
}

void LoadMiraLines() {
    MiraLines = ReadLineTable("./mirydy.txt", MiraCapacity);
    MiraCount = Count(MiraLines);
}

void LoadMeteorShowers() {
    MeteorShowerLines = ReadLineTable("./meteory.txt", MeteorShowerCapacity);
    MeteorShowerCount = Count(MeteorShowerLines);
}

void LoadComets() {
    CometLines = ReadLineTable("./Soft00Cmt.txt", CometCapacity);
    CometCount = Count(CometLines);
}

void LoadGrsTransits() {
    GrsTransitLines = ReadLineTable("./WCP2.txt", GrsTransitCapacity);
    GrsTransitCount = Count(GrsTransitLines);
}

void LoadHintTable(const std::string& language) {
    // Lines 1 to n of the file replace entries 1 to n; the entries above keep their texts,
    // so a shorter file of one language leaves the other language's higher hints.
    const TLineTable lines = ReadLineTable(language == "english" ? "./hinty_eng.txt" : "./hinty_pol.txt", HintCapacity);
    if (HintTable.size() < lines.size()) HintTable.resize(lines.size());
    std::copy(lines.begin() + 1, lines.end(), HintTable.begin() + 1);
}

void LoadTips() {
    TipLinesPol = ReadLineTable("./tips_pol.txt", TipCapacity);
    TipCountPol = Count(TipLinesPol);
    TipLinesEng = ReadLineTable("./tips_eng.txt", TipCapacity);
    TipCountEng = Count(TipLinesEng);
}

void LoadAsterismCaptions() { AsterismCaptions = ReadLineTable("./asteryzmy_pol.txt", AsterismCaptionCapacity); }

void LoadConstellationAbbrevs() {
    const char* name = "./konstelacje.txt";
    ForEachLine(name, [&](const std::string& line, long k) {
        if (k > ConstellationCount) TooLong(name, ConstellationCount);
        ConstellationAbbrevs[k] = std::string(Cols(line, 39, 41));
        return true;
    });
}

void LoadConstellationBoundaries() {
    const char* name = "./vm_gran_kon_2000.txt";
    vcl::TextFile f;
    f.Assign(name);
    f.Reset();
    auto separator = [](const std::string& line) { return Cols(line, 2, 3) == "--"; };
    int b = 0, p = 0;
    if (!f.Eof()) try {
        std::string line = f.ReadLn();
        for (;;) {
            if (separator(line)) {
                line = f.ReadLn();
                if (p > 0) BoundaryPointCount[b] = p;
                if (separator(line)) break;
                if (++b > BoundaryOutlineCapacity) TooLong(name, BoundaryOutlineCapacity);
                p = 0;
            }
            // A right ascension, then its declination.
            const long double ra = NumField(line);
            const long double dec = NumField(f.ReadLn());
            if (++p > BoundaryPointCapacity) TooLong(name, BoundaryPointCapacity);
            ConstellationBoundaries[b][p] = {static_cast<double>(ra), static_cast<double>(dec)};
            line = f.ReadLn();
        }
    } catch (const vcl::EConvertError& e) {
        throw vcl::EConvertError(e.what() + vcl::FileLineText(name, f.LineNumber()));
    }
    f.Close();
    BoundaryOutlineCount = b;
}

void LoadSkyPhotoFrames() {
    const char* name = "./IMAGE/s_opis.txt";
    long n = 0;
    ForEachLine(name, [&](const std::string& line, long k) {
        if (k > SkyPhotoCapacity) TooLong(name, SkyPhotoCapacity);
        TSkyPhotoFrame& fr = SkyPhotoFrames[k];
        fr.CentreRA = static_cast<double>(NumField(Cols(line, 7, 8)) + NumField(Cols(line, 10, 11)) / 60);
        long double dec = NumField(Cols(line, 14, 15)) + NumField(Cols(line, 17, 18)) / 60;
        if (Col(line, 13) == '-') dec = -dec;
        fr.CentreDec = static_cast<double>(dec);
        fr.HalfWidth = static_cast<double>(NumField(Cols(line, 20, 22)) / 30);
        fr.HalfHeight = static_cast<double>(NumField(Cols(line, 24, 25)) * 2);
        n = k;
        return true;
    });
    SkyPhotoCount = static_cast<int32_t>(n);
}

void LoadEclipseTables() {
    // Each table: groups of lines read whole while the file is not at its end.
    auto spans = [](const char* name, TEclipseSpan* table, long capacity, int32_t& count,
                    std::string* texts) {
        vcl::TextFile f;
        f.Assign(name);
        f.Reset();
        long k = 0;
        while (!f.Eof()) {
            if (++k > capacity) TooLong(name, capacity);
            table[k].BeginJD = Number(f);
            table[k].EndJD = Number(f);
            if (texts) texts[k] = f.ReadLn();
        }
        f.Close();
        count = static_cast<int32_t>(k);
    };
    spans("./lunecl_tot_JD.txt", LunarTotalEclipses, LunarTotalEclipseCapacity, LunarTotalEclipseCount, nullptr);
    spans("./solecl_total.txt", SolarTotalEclipses, SolarTotalEclipseCapacity, SolarTotalEclipseCount, EclipseTexts);
    spans("./lunecl_partial_JD.txt", LunarPartialEclipses, LunarPartialEclipseCapacity, LunarPartialEclipseCount,
          nullptr);
    const char* name = "./solecl_partial.txt";
    long n = 0;
    ForEachLine(name, [&](const std::string& line, long k) {
        if (k > SolarPartialEclipseCapacity) TooLong(name, SolarPartialEclipseCapacity);
        SolarPartialEclipses[k] = NumField(line);
        n = k;
        return true;
    });
    SolarPartialEclipseCount = static_cast<int32_t>(n);
}

void LoadVariableStarLists() {
    LoadControl("ListBox26", "./algol.txt");
    AlgolMinimumLines = controls::GetLines("ListBox26");
    LoadControl("ListBox27", "./sheliak.txt");
    SheliakMinimumLines = controls::GetLines("ListBox27");
    LoadControl("ListBox28", "./mirydy.txt");
    LoadControl("ListBox30", "./cefeidy.txt");
    LoadControl("ListBox31", "./var_ecl.txt");
}

void LoadEphemerisHelp() {
    if (UiLanguage == "polski") {
        controls::SetLines("Memo12", {});
        LoadControl("Memo12", "./efemer_help_pol.txt");
    } else if (UiLanguage == "english") {
        controls::SetLines("Memo12", {});
        LoadControl("Memo12", "./efemer_help_eng.txt");
    } else {
        controls::SetLines("Memo12", {});
    }
}

void LoadLanguageLists() {
    controls::SetLines("ListBox34", {});
    controls::SetLines("ListBox35", {});
    if (UiLanguage == "polski") {
        LoadColumnList("ListBox34", "./gromady_galaktyk.txt", 24, 49);
        LoadColumnList("ListBox35", "./asteryzmy_pol.txt", 24, 50);
    } else if (UiLanguage == "english") {
        LoadColumnList("ListBox34", "./gromady_galaktyk_eng.txt", 24, 49);
        LoadColumnList("ListBox35", "./asteryzmy_eng.txt", 24, 50);
    }
}

void LoadHelpTexts() {
    if (UiLanguage == "polski") {
        LoadControl("Memo4", "./help.txt");
        LoadControl("Memo29", "./pomoc_vm_pol.txt");
    } else if (UiLanguage == "english") {
        LoadControl("Memo4", "./help_eng.txt");
        LoadControl("Memo29", "./pomoc_vm_eng.txt");
    }
}

void LoadHelpTextsWithFallback() {
    controls::SetLines("Memo4", {});
    LoadControl("Memo4", "./help.txt");
    if (UiLanguage == "english") LoadControl("Memo4", "./help_eng.txt");
    controls::SetLines("Memo26", {});
    LoadControl("Memo29", "./pomoc_vm_pol.txt");
    if (UiLanguage == "english") LoadControl("Memo29", "./pomoc_vm_eng.txt");
}

void LoadHorizonEditHelp() {
    controls::SetVisible("Memo13", false);
    LoadControl("Memo13", "./hor_edit_pol.txt");
}

}  // namespace shell
