#include "objects/model/notes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

#include "state/columns.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace objects {

namespace {

std::string ZeroFilled(int32_t number, size_t digits) {
    std::string s = std::to_string(number);
    if (s.size() < digits) s.insert(0, digits - s.size(), '0');
    return s;
}

// The suffix letter of column 10, a blank where the line is shorter.
char Suffix(std::string_view line) {
    const char c = shell::Col(line, 10);
    return c == '\0' ? ' ' : c;
}

std::string Trimmed(std::string_view s, bool leading, bool trailing) {
    size_t a = 0, b = s.size();
    if (leading)
        while (a < b && s[a] == ' ') ++a;
    if (trailing)
        while (b > a && s[b - 1] == ' ') --b;
    return std::string(s.substr(a, b - a));
}

bool IsEndLine(std::string_view line, std::string_view end) { return shell::Cols(line, 3, 7) == end; }

// One file as read, with an index of its lines by their first characters (one index per
// key width, made when first asked).
struct TNoteFile {
    struct stat Stamp {};
    std::vector<std::string> Lines;
    std::map<size_t, std::unordered_map<std::string, std::vector<size_t>>> ByPrefix;

    const std::vector<size_t>* Starting(std::string_view key) {
        auto [at, made] = ByPrefix.try_emplace(key.size());
        if (made)
            for (size_t i = 0; i < Lines.size(); ++i)
                if (Lines[i].size() >= key.size()) at->second[Lines[i].substr(0, key.size())].push_back(i);
        const auto hit = at->second.find(std::string(key));
        return hit == at->second.end() ? nullptr : &hit->second;
    }
};

bool SameStamp(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

std::map<std::string, std::unique_ptr<TNoteFile>>& Kept() {
    static std::map<std::string, std::unique_ptr<TNoteFile>> kept;
    return kept;
}

TNoteFile& NoteFile(std::string_view name) {
    const std::string path = vcl::ResolveName(name).string();
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0 || !S_ISREG(now.st_mode)) {
        Kept().erase(path);
        vcl::ReadAllLines(name);  // raises the input/output error naming the file
        throw vcl::EInOutError("Cannot read " + std::string(name));
    }
    std::unique_ptr<TNoteFile>& file = Kept()[path];
    if (!file || !SameStamp(file->Stamp, now)) {
        auto fresh = std::make_unique<TNoteFile>();
        fresh->Lines = vcl::ReadAllLines(name);
        fresh->Stamp = now;
        file = std::move(fresh);
    }
    return *file;
}

// Adds the block whose header is line `i` to `out`; returns the index after its end line.
size_t AddBlock(const std::vector<std::string>& lines, size_t i, const TBlockStyle& style,
                std::vector<std::string>& out) {
    if (!style.Messier) out.push_back(lines[i]);
    for (size_t j = i + 1; j < lines.size(); ++j) {
        const bool last = IsEndLine(lines[j], style.End);
        out.push_back(last && style.Messier ? std::string(71, '-') : lines[j]);
        if (last) return j + 1;
    }
    return lines.size();
}

}  // namespace

bool IsNgcLine(std::string_view line) { return shell::Cols(line, 2, 4) == "NGC"; }
bool IsIcLine(std::string_view line) { return shell::Cols(line, 2, 3) == "IC"; }
bool IsIcNotesLine(std::string_view line) { return shell::Cols(line, 1, 4) == " IC "; }
bool IsMessierLine(std::string_view line) { return shell::Cols(line, 1, 8) == " Messier"; }
bool IsMessierPhotoLine(std::string_view line) { return shell::Cols(line, 2, 11) == "Messier: M"; }
bool IsPalomarLine(std::string_view line) { return shell::Cols(line, 2, 8) == "Palomar"; }
bool ListsObjects(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return IsNgcLine(line) || IsIcNotesLine(line) || IsMessierLine(line) || IsPalomarLine(line);
    });
}

std::string MessierDigits(std::string_view line) {
    const auto blank = [&](size_t c) { const char ch = shell::Col(line, c); return ch == ' ' || ch == '\0'; };
    size_t last = 14;
    if (blank(13) && blank(14)) last = 12;
    else if (blank(14)) last = 13;
    return std::string(shell::Cols(line, 12, last));
}

std::string NgcKey(std::string_view line) {
    return "NGC " + ZeroFilled(shell::IntField(shell::Cols(line, 6, 9)), 4) + Suffix(line);
}
std::string IcKey(std::string_view line) {
    return "IC " + ZeroFilled(shell::IntField(shell::Cols(line, 6, 9)), 4) + Suffix(line);
}
std::string MessierKey(std::string_view line) { return ZeroFilled(shell::IntField(MessierDigits(line)), 3); }
std::string PalomarKey(std::string_view line) {
    return "Palomar " + ZeroFilled(shell::IntField(shell::Cols(line, 10, 11)), 2);
}

const std::vector<std::string>& NoteFileLines(std::string_view name) { return NoteFile(name).Lines; }

void ForgetNoteFiles() { Kept().clear(); }

std::vector<std::string> NoteBlocks(std::string_view file, std::string_view key, const TBlockStyle& style) {
    TNoteFile& f = NoteFile(file);
    std::vector<std::string> out;
    const std::vector<size_t>* starts = f.Starting(key);
    if (!starts) return out;
    size_t next = 0;  // a header inside a block already shown belongs to that block
    for (size_t i : *starts)
        if (i >= next) next = AddBlock(f.Lines, i, style, out);
    return out;
}

std::string EditorKey(std::string_view designation) {
    const size_t width = designation.substr(0, 3) == "IC " ? 8 : 9;
    std::string key(designation.substr(0, width));
    key.resize(width, ' ');
    return key;
}

TEditedRecord SplitForEditing(const std::vector<std::string>& file, std::string_view key) {
    TEditedRecord r;
    for (size_t i = 0; i < file.size(); ++i) {
        if (std::string_view(file[i]).substr(0, key.size()) != key || file[i].size() < key.size()) {
            r.Rest.push_back(file[i]);
            continue;
        }
        if (r.Found.empty()) r.Found = file[i];
        r.Record.push_back(file[i]);
        while (++i < file.size() && !IsEndLine(file[i], "*****")) r.Record.push_back(file[i]);
    }
    return r;
}

std::vector<std::string> JoinEdited(const std::vector<std::string>& rest, const std::vector<std::string>& record) {
    std::vector<std::string> out = rest;
    out.insert(out.end(), record.begin(), record.end());
    out.push_back(std::string(66, '*'));
    return out;
}

TPhotograph PhotographOf(std::string_view line) {
    TPhotograph p;
    if (IsMessierPhotoLine(line)) {
        p.File = "./FOTO/m" + Trimmed(shell::Cols(line, 12, 14), false, true) + ".jpg";
        p.Caption = std::string(shell::Cols(line, 1, 14));
    } else if (IsNgcLine(line) || IsIcLine(line)) {
        p.File = std::string(IsNgcLine(line) ? "./FOTO/ngc" : "./FOTO/ic") +
                 Trimmed(shell::Cols(line, 6, 9), true, false) + ".jpg";
        p.Caption = std::string(shell::Cols(line, 1, 9));
        p.Redraw = true;
    }
    return p;
}

bool FrameContains(double frameRA, double frameDec, double halfWidth, double halfHeight, long double ra,
                   long double dec) {
    if (!(dec > frameDec - halfHeight && dec < frameDec + halfHeight)) return false;
    // The centre as it stands, or a turn later or earlier: a frame that does not reach over
    // 0 h holds only the first.
    for (long double r : {ra, ra + 24.0L, ra - 24.0L})
        if (r > frameRA - halfWidth && r < frameRA + halfWidth) return true;
    return false;
}

std::string SkyPictureFile(int32_t k) { return "./IMAGE/s" + ZeroFilled(k, 4) + ".jpg"; }

}  // namespace objects
