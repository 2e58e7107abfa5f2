#include "vcl/runtime/textfile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "vcl/runtime/codepage.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"

namespace fs = std::filesystem;

namespace vcl {
namespace {

std::string ReadBytes(const fs::path& path, const std::string& name) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw EInOutError("File not found: " + name);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EInOutError("Cannot read file: " + name);
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw EInOutError("Cannot read file: " + name);
    return ss.str();
}

fs::path TempBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() /
           ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "_" +
            std::to_string(counter++));
}

// Writes bytes to a temporary file beside `target`, flushes it to disk and renames it over.
void ReplaceFile(const fs::path& target, std::string_view bytes, const std::string& name) {
    const fs::path temp = TempBeside(target);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) throw EInOutError("Cannot write file: " + name + " (" + std::strerror(errno) + ")");
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (::fsync(::fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (ok) fs::rename(temp, target, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        throw EInOutError("Cannot write file: " + name);
    }
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

TextFile::~TextFile() { Discard(); }

void TextFile::Fail(const char* what) const { throw EInOutError(std::string(what) + ": " + name_); }

void TextFile::Discard() {
    if (out_) {
        std::fclose(out_);
        out_ = nullptr;
    }
    if (!temp_.empty()) {
        std::error_code ec;
        fs::remove(temp_, ec);
        temp_.clear();
    }
    lines_.clear();
    next_ = 0;
    mode_ = Mode::Closed;
}

void TextFile::Assign(std::string_view name) {
    Discard();
    name_ = std::string(name);
    path_.clear();
}

void TextFile::Reset() {
    Discard();
    if (name_.empty()) Fail("File not assigned");
    path_ = ResolveName(name_);
    lines_ = SplitLines(Cp1250ToUtf8(ReadBytes(path_, name_)));
    next_ = 0;
    mode_ = Mode::Read;
}

void TextFile::Rewrite() {
    Discard();
    if (name_.empty()) Fail("File not assigned");
    path_ = ResolveName(name_);
    std::error_code ec;
    if (fs::is_directory(path_, ec)) Fail("Cannot write file");
    if (!fs::is_directory(path_.parent_path(), ec)) Fail("Folder not found for file");
    temp_ = TempBeside(path_);
    out_ = std::fopen(temp_.c_str(), "wb");
    if (!out_) {
        temp_.clear();
        Fail("Cannot write file");
    }
    mode_ = Mode::Write;
}

void TextFile::Append() {
    Discard();
    if (name_.empty()) Fail("File not assigned");
    path_ = ResolveName(name_);
    std::error_code ec;
    if (!fs::is_regular_file(path_, ec)) Fail("File not found");
    out_ = std::fopen(path_.c_str(), "ab");
    if (!out_) Fail("Cannot write file");
    mode_ = Mode::Append;
}

std::string TextFile::ReadLn() {
    if (mode_ != Mode::Read) Fail("File not open for input");
    if (next_ >= lines_.size()) return {};
    return lines_[next_++];
}

void TextFile::Write(std::string_view text) {
    if (mode_ != Mode::Write && mode_ != Mode::Append) Fail("File not open for output");
    const std::string bytes = Utf8ToCp1250(text);
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) Fail("Cannot write file");
}

void TextFile::WriteLn(std::string_view text) {
    Write(text);
    Write("\r\n");
}

bool TextFile::Eof() const {
    if (mode_ != Mode::Read) Fail("File not open for input");
    return next_ >= lines_.size();
}

void TextFile::Close() {
    if (mode_ == Mode::Write) {
        bool ok = std::fflush(out_) == 0;
        ok = (::fsync(::fileno(out_)) == 0) && ok;
        ok = (std::fclose(out_) == 0) && ok;
        out_ = nullptr;
        std::error_code ec;
        if (ok) fs::rename(temp_, path_, ec);
        if (!ok || ec) {
            Discard();
            Fail("Cannot write file");
        }
        temp_.clear();
    } else if (mode_ == Mode::Append) {
        const bool ok = std::fclose(out_) == 0;
        out_ = nullptr;
        if (!ok) {
            Discard();
            Fail("Cannot write file");
        }
    }
    Discard();
}

std::vector<std::string> ReadAllLines(std::string_view name) {
    const std::string n(name);
    return SplitLines(Cp1250ToUtf8(ReadBytes(ResolveName(name), n)));
}

void WriteAllLines(std::string_view name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += Utf8ToCp1250(line);
        bytes += "\r\n";
    }
    ReplaceFile(ResolveName(name), bytes, std::string(name));
}

void WriteFileSafely(const fs::path& path, std::string_view bytes) {
    ReplaceFile(path, bytes, path.filename().string());
}

std::vector<std::string> LoadTextLines(const fs::path& path) {
    const std::string raw = ReadBytes(path, path.filename().string());
    auto u8 = [](std::string_view s) { return SplitLines(s); };
    if (raw.size() >= 3 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) return u8(std::string_view(raw).substr(3));
    const bool le = raw.size() >= 2 && raw[0] == '\xFF' && raw[1] == '\xFE';
    const bool be = raw.size() >= 2 && raw[0] == '\xFE' && raw[1] == '\xFF';
    if (le || be) {
        std::string out;
        for (size_t i = 2; i + 1 < raw.size(); i += 2) {
            const auto lo = static_cast<unsigned char>(raw[le ? i : i + 1]);
            const auto hi = static_cast<unsigned char>(raw[le ? i + 1 : i]);
            uint32_t cp = lo | (hi << 8);
            if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < raw.size()) {
                const auto lo2 = static_cast<unsigned char>(raw[le ? i + 2 : i + 3]);
                const auto hi2 = static_cast<unsigned char>(raw[le ? i + 3 : i + 2]);
                const uint32_t low = lo2 | (hi2 << 8);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                }
            }
            if (cp < 0x80) out += static_cast<char>(cp);
            else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
            else if (cp < 0x10000) { out += static_cast<char>(0xE0 | (cp >> 12)); out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
            else { out += static_cast<char>(0xF0 | (cp >> 18)); out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F)); out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
        }
        return u8(out);
    }
    return SplitLines(Cp1250ToUtf8(raw));
}

void SaveTextLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += Utf8ToCp1250(line);
        bytes += "\r\n";
    }
    ReplaceFile(path, bytes, path.filename().string());
}

}  // namespace vcl
