#include "vcl/runtime/loaded_files.h"

#include <mutex>
#include <set>
#include <string>
#include <system_error>

#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"

namespace fs = std::filesystem;

namespace vcl {
namespace {

std::mutex& Guard() {
    static std::mutex m;
    return m;
}

std::set<std::string>& Loaded() {
    static std::set<std::string> loaded;
    return loaded;
}

std::set<std::string>& Known() {
    static std::set<std::string> known;
    return known;
}

std::string Lower(std::string k) {
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

// One spelling per file: "./PRIVATE\\Horuser.txt" and "private/horuser.txt" are one file.
std::string Key(std::string_view name) {
    std::string k;
    for (char c : name) k += c == '\\' ? '/' : c;
    k = Lower(std::move(k));
    while (k.rfind("./", 0) == 0) k.erase(0, 2);
    return k;
}

// A path as a name relative to the program folder, in lower case ("private/memo.txt").
std::string PathKey(const fs::path& path) {
    const fs::path p = path.lexically_normal();
    const fs::path root = ProgramFolder().lexically_normal();
    fs::path rel = p.lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..") {
        std::error_code ec;
        const fs::path absRoot = fs::absolute(root, ec).lexically_normal();
        const fs::path absPath = fs::absolute(p, ec).lexically_normal();
        rel = absPath.lexically_relative(absRoot);
        if (rel.empty() || *rel.begin() == "..") return Lower(absPath.generic_string());
    }
    return Key(rel.generic_string());
}

// '*' stands for any run of characters within the name.
bool Matches(std::string_view pattern, std::string_view name) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == name;
    const std::string_view head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    return name.size() >= head.size() + tail.size() && name.substr(0, head.size()) == head &&
           name.substr(name.size() - tail.size()) == tail &&
           name.substr(head.size(), name.size() - head.size() - tail.size()).find('/') == std::string_view::npos;
}

// The user's files, relative to the program folder, in lower case: those whose new contents
// are the old ones changed (a list with a line added or taken out, settings read at start and
// edited). Slots that a save fills whole from what is shown (favourites, chart parameter sets
// and presets, colour sets) and lists made whole by a computation are overwritten by design;
// the colour sets and the main settings have their own guard (RequireLoaded); the horizon
// profile "horizon.txt" is made whole from the chosen site's file.
constexpr std::string_view UserFiles[] = {
    // settings and choices
    "vm.cfg", "prefazy.txt", "startmax.txt", "hd.txt", "pole_minuty.txt", "jezyk.txt", "tips.txt", "home_key.txt",
    "w_key.txt", "efem.cfg", "efemerydy_5.txt", "ccd_cfg.txt", "ccd.txt", "focus.txt", "teleskop.txt", "napisy.txt",
    "napisy_film.txt", "pamiec.txt", "azymuty_occ.txt", "iglica.txt", "net_link.txt", "links*.txt", "link_net*.txt",
    // sites and horizons
    "sites.txt", "hor_*.txt",
    // lists, diaries, card files, notebooks
    "private/*", "user_list.txt", "lista_dat.txt", "imieniny.txt", "notes.txt", "stoper.txt",
    "planetary_conjunction.txt", "soft00cmt.txt",
    // label files and chart settings
    "ngc_messier_ic_tot.txt", "opisy_gwiazd_tot.txt", "edyt.txt", "konf_kwadrat.txt", "ogran_mapa.txt",
};

// What the program writes for printing or showing: made whole every time, never read first.
// The card files' boards are made whole from their card file at every showing.
constexpr std::string_view MadeFiles[] = {"private/notes.txt", "private/plansza.txt", "private/plankart*.txt"};

}  // namespace

void MarkLoaded(std::string_view name) {
    std::lock_guard<std::mutex> lock(Guard());
    Loaded().insert(Key(name));
}

bool IsLoaded(std::string_view name) {
    std::lock_guard<std::mutex> lock(Guard());
    return Loaded().count(Key(name)) > 0;
}

void ForgetLoaded() {
    std::lock_guard<std::mutex> lock(Guard());
    Loaded().clear();
    Known().clear();
}

void RequireLoaded(std::string_view target, std::initializer_list<std::string_view> sources) {
    for (std::string_view source : sources)
        if (!IsLoaded(source))
            throw EInOutError("Not saved: " + std::string(target) + " (" + std::string(source) +
                              " was not read at start-up, so its values are not known; the file is kept as it was)");
}

bool IsUserFile(const fs::path& path) {
    const std::string key = PathKey(path);
    for (std::string_view made : MadeFiles)
        if (Matches(made, key)) return false;
    for (std::string_view pattern : UserFiles)
        if (Matches(pattern, key)) return true;
    return false;
}

// A known file is one file of one program folder (tests use many folders in one run).
std::string KnownKey(const fs::path& path) {
    std::error_code ec;
    return Lower(fs::absolute(path, ec).lexically_normal().generic_string());
}

void NoteKnown(const fs::path& path) {
    if (!IsUserFile(path)) return;
    const std::string key = KnownKey(path);
    std::lock_guard<std::mutex> lock(Guard());
    Known().insert(key);
}

bool IsKnown(const fs::path& path) {
    const std::string key = KnownKey(path), name = PathKey(path);
    std::lock_guard<std::mutex> lock(Guard());
    // A file marked loaded was read and taken in.
    return Known().count(key) > 0 || Loaded().count(name) > 0;
}

std::string UnknownUserFileReason(const fs::path& path, std::string_view name) {
    std::error_code ec;
    if (!IsUserFile(path) || !fs::exists(path, ec) || IsKnown(path)) return {};
    return "Not saved: " + std::string(name) +
           " (the file was not read in this run, so what it holds is not known; it is kept as it was)";
}

bool MaySave(std::string_view name) {
    try {
        return UnknownUserFileReason(ResolveName(name), name).empty();
    } catch (const EInOutError&) {
        return false;
    }
}

}  // namespace vcl
