#include "vcl/runtime/textfile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>
#include <unistd.h>

#include "vcl/runtime/byte_block.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/system_errors.h"

namespace fs = std::filesystem;

namespace vcl {
namespace {

int writeFault = 0;  // tests: every write fails with this error number
std::atomic<bool> readOnlyFolder{false};  // another program holds the folder, or its lock cannot be taken
std::atomic<TReadOnlyCause> readOnlyCause{TReadOnlyCause::AnotherCopy};
std::atomic<long> filesWritten{0};          // tests: how many files were replaced

// The system's reason, in the words the error box turns into the language in force.
std::string Reason(int error) { return " (" + SystemErrorText(error) + ")"; }

// The refusal of a file far beyond what the program's lists take, at reading and at writing.
std::string TooBig(const char* what, const std::string& name, off_t size) {
    return what + name + " holds " + std::to_string(size / (1024 * 1024)) +
           " MB, far more than the program's lists take (" + std::to_string(UserFileSizeLimit / (1024 * 1024)) +
           " MB at most); the file is kept as it is and nothing is written to it";
}

// A file's bytes, read straight into a block of the file's size (not filled first) by as
// few reads as the system needs.
TByteBlock ReadBlock(const fs::path& path, const std::string& name) {
    std::error_code ec;
    if (const std::string why = NotAFileReason(path, name); !why.empty()) throw EInOutError(why);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EInOutError("Cannot read file: " + name + Reason(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw EInOutError("Cannot read file: " + name + Reason(errno));
    const bool userFile = IsUserFile(path);
    if (userFile && static_cast<std::uintmax_t>(st.st_size) > UserFileSizeLimit)
        throw EInOutError(TooBig("Not read: ", name, st.st_size));
    TByteBlock bytes(static_cast<size_t>(std::max<off_t>(st.st_size, 0)));
    size_t got = 0;
    auto readSome = [&](char* into, size_t room) {
        for (;;) {
            const ssize_t n = ::read(fd, into, room);
            if (n >= 0) return static_cast<size_t>(n);
            if (errno != EINTR) throw EInOutError("Cannot read file: " + name + Reason(errno));
        }
    };
    while (got < bytes.size()) {
        const size_t n = readSome(bytes.data() + got, bytes.size() - got);
        if (n == 0) break;
        got += n;
    }
    bytes.resize(got);
    // What a file that grew meanwhile has beyond its size.
    char more[4096];
    while (const size_t n = readSome(more, sizeof more)) bytes.append(std::string_view(more, n));
    if (userFile) NoteKnown(path);
    return bytes;
}

std::string ReadBytes(const fs::path& path, const std::string& name) {
    const TByteBlock bytes = ReadBlock(path, name);
    return std::string(bytes.view());
}

// A file's bytes as UTF-8 text. Bytes that are all ASCII (most of the catalogues) read the
// same in both and are kept in their own block rather than copied.
TByteBlock DecodedBlock(TByteBlock bytes) {
    if (IsAscii(bytes.view())) return bytes;
    // A file written whole in UTF-8 after a byte-order mark (WriteAnyLines) is read as it is.
    if (bytes.view().substr(0, 3) == "\xEF\xBB\xBF") {
        TByteBlock text(bytes.size() - 3);
        std::copy(bytes.data() + 3, bytes.data() + bytes.size(), text.data());
        return text;
    }
    TByteBlock text(Cp1250Utf8Length(bytes.view()));
    Cp1250ToUtf8(bytes.view(), text.data());
    return text;
}

// The lines of a file's bytes, decoded. The decoded text goes into an unfilled block (a
// string of its size would be zero-filled first, a few megabytes for the news file) and the
// lines are copied out of it.
std::vector<std::string> DecodedLines(TByteBlock bytes) {
    return SplitLines(DecodedBlock(std::move(bytes)).view());
}

constexpr std::string_view kTempMark = ".tmp";

// True when the file holds exactly `bytes` (its size already matches).
bool SameBytes(const fs::path& path, std::string_view bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string have(bytes.size(), '\0');
    in.read(have.data(), static_cast<std::streamsize>(have.size()));
    return static_cast<size_t>(in.gcount()) == bytes.size() && in.peek() == std::char_traits<char>::eof() &&
           have == bytes;
}

fs::path TempBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / ("." + target.filename().string() + std::string(kTempMark) +
                                   std::to_string(::getpid()) + "_" + std::to_string(counter++));
}

// Writes bytes to a temporary file beside `target`, flushes it to disk and renames it over.
// A file the user made read-only is not replaced; a replaced file keeps its permissions.
// Both the temporary file and the target must lie inside the program folder.
void ReplaceFile(const fs::path& target, std::string_view bytes, const std::string& name) {
    const std::string cannot = "Cannot write file: " + name;
    if (!InsideProgramFolder(target)) throw EInOutError("File name outside the program folder: " + name);
    RefuseWhenReadOnly(name);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) throw EInOutError(cannot + " (not a file)");
        if ((old.st_mode & 0222) == 0) throw EInOutError(cannot + " (the file is write-protected)");
        if (::access(target.c_str(), W_OK) != 0) throw EInOutError(cannot + Reason(errno));
        const std::string unknown = UnknownUserFileReason(target, name);
        if (!unknown.empty()) throw EInOutError(unknown);
        // Whatever the program rewrites holds what its lists and tables take: a file far
        // beyond that was read in part at most, and is never cut down to that part.
        if (static_cast<std::uintmax_t>(old.st_size) > UserFileSizeLimit && bytes.size() < static_cast<size_t>(old.st_size))
            throw EInOutError(TooBig("Not saved: ", name, old.st_size));
    }
    if (writeFault) throw EInOutError(cannot + Reason(writeFault));
    // A file that already holds these bytes is left alone: nothing changed, nothing is written.
    if (exists && static_cast<size_t>(old.st_size) == bytes.size() && SameBytes(target, bytes)) {
        NoteKnown(target);
        return;
    }
    const fs::path temp = TempBeside(target);
    if (!InsideProgramFolder(temp.parent_path()))
        throw EInOutError("File name outside the program folder: " + name);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) throw EInOutError(cannot + Reason(errno));
    int error = 0;
    for (size_t done = 0; done < bytes.size() && !error;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) error = n < 0 ? errno : ENOSPC;
        else done += static_cast<size_t>(n);
    }
    if (!error && exists && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temp.c_str());
        throw EInOutError(cannot + Reason(error));
    }
    NoteKnown(target);
    ++filesWritten;
}

// The bytes of lines as they are written: Windows-1250, each ended with CR LF. A character
// the code page has not is refused (it would come back as "?").
std::string EncodeLines(const std::vector<std::string>& lines, const std::string& name, size_t firstLine = 1) {
    std::string bytes;
    for (size_t k = 0; k < lines.size(); ++k) {
        std::string bad;
        if (!Cp1250CanStore(lines[k], &bad))
            throw EConvertError("Cannot write file: " + name + ", line " + std::to_string(firstLine + k) +
                                ": the character '" + bad + "' has no Windows-1250 code");
        bytes += Utf8ToCp1250(lines[k]);
        bytes += "\r\n";
    }
    return bytes;
}

// The one append: the whole file read, a last line that lacks its line end ended, the new
// bytes added, and the whole written through the safe rewrite. A failure part way leaves
// the file as it was.
void AppendBytes(const fs::path& path, const std::string& name, std::string_view added) {
    std::string bytes = ReadBytes(path, name);
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    bytes += added;
    ReplaceFile(path, bytes, name);
}

bool IsOurTemporary(const std::string& file, pid_t& pid) {
    // "." + name + ".tmp" + pid + "_" + counter
    if (file.size() < 2 || file[0] != '.') return false;
    const size_t mark = file.rfind(kTempMark);
    const size_t under = file.rfind('_');
    if (mark == std::string::npos || mark < 2 || under == std::string::npos || under < mark + kTempMark.size() + 1)
        return false;
    const std::string digits = file.substr(mark + kTempMark.size(), under - mark - kTempMark.size());
    const std::string count = file.substr(under + 1);
    auto allDigits = [](const std::string& t) {
        return !t.empty() && t.size() < 10 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!allDigits(digits) || !allDigits(count)) return false;
    pid = static_cast<pid_t>(std::stol(digits));
    return true;
}

}  // namespace

void SetWriteFaultForTests(int error) { writeFault = error; }

void SetFolderReadOnly(bool readOnly, TReadOnlyCause cause) {
    readOnlyCause = cause;
    readOnlyFolder = readOnly;
}

void RefuseWhenReadOnly(std::string_view name) {
    if (!readOnlyFolder) return;
    throw EInOutError("Not saved: " + std::string(name) +
                      (readOnlyCause == TReadOnlyCause::NoLock
                           ? " (the folder's lock cannot be taken; this copy of the program only reads its files)"
                           : " (another copy of the program runs on this folder; this one only reads its files)"));
}
long FilesWrittenForTests() { return filesWritten; }
bool FolderReadOnly() { return readOnlyFolder; }

int RemoveStaleTemporaries() {
    int removed = 0;
    if (readOnlyFolder) return 0;
    std::error_code ec;
    const fs::path root = ProgramFolder();
    // The program folder and its folders, without following links out of it.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it.depth() > 3) it.disable_recursion_pending();
        pid_t pid = 0;
        if (!it->is_regular_file(ec) || it->is_symlink(ec) || !IsOurTemporary(it->path().filename().string(), pid))
            continue;
        // A temporary of a program still running (this one or another copy) is in use.
        if (pid == ::getpid() || (::kill(pid, 0) == 0 || errno == EPERM)) continue;
        std::error_code rm;
        if (fs::remove(it->path(), rm)) ++removed;
    }
    return removed;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    // Room for every line at once (a file ended by CR alone grows the list as it goes).
    lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    ForEachTextLine(text, [&](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

TextFile::~TextFile() { Discard(); }

void TextFile::Fail(const char* what) const { throw EInOutError(std::string(what) + ": " + name_); }

void TextFile::Discard() {
    pending_.clear();
    lines_.clear();
    next_ = 0;
    pastEnd_ = 0;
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
    lines_ = DecodedLines(ReadBlock(path_, name_));
    next_ = 0;
    mode_ = Mode::Read;
}

void TextFile::Rewrite() {
    Discard();
    if (name_.empty()) Fail("File not assigned");
    path_ = ResolveName(name_);
    std::error_code ec;
    if (fs::is_directory(path_, ec)) Fail("Is a directory, not a file");
    if (!fs::is_directory(path_.parent_path(), ec)) Fail("Folder not found for file");
    mode_ = Mode::Write;
}

void TextFile::Append() {
    Discard();
    if (name_.empty()) Fail("File not assigned");
    path_ = ResolveName(name_);
    if (const std::string why = NotAFileReason(path_, name_); !why.empty()) throw EInOutError(why);
    mode_ = Mode::Append;
}

std::string TextFile::ReadLn() {
    if (mode_ != Mode::Read) Fail("File not open for input");
    if (next_ >= lines_.size()) {
        ++pastEnd_;
        return {};
    }
    return std::move(lines_[next_++]);  // each line is read once, front to back
}

void TextFile::Write(std::string_view text) {
    if (mode_ != Mode::Write && mode_ != Mode::Append) Fail("File not open for output");
    std::string bad;
    if (!Cp1250CanStore(text, &bad))
        throw EConvertError("Cannot write file: " + name_ + ": the character '" + bad +
                            "' has no Windows-1250 code");
    pending_ += Utf8ToCp1250(text);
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
    // The new contents reach the disk only here, whole or not at all.
    if (mode_ == Mode::Write || mode_ == Mode::Append) {
        const std::string bytes = std::move(pending_);
        const Mode mode = mode_;
        Discard();
        if (mode == Mode::Write) ReplaceFile(path_, bytes, name_);
        else AppendBytes(path_, name_, bytes);
    }
    Discard();
}

std::vector<std::string> ReadAllLines(std::string_view name) {
    return DecodedLines(ReadBlock(ResolveName(name), std::string(name)));
}

std::vector<std::string> ReadEditedLines(std::string_view name) {
    TByteBlock bytes = ReadBlock(ResolveName(name), std::string(name));
    const std::string_view raw = bytes.view();
    if (raw.substr(0, 3) == "\xEF\xBB\xBF") return SplitLines(raw.substr(3));
    if (!IsAscii(raw) && IsUtf8(raw)) return SplitLines(raw);
    return DecodedLines(std::move(bytes));
}

std::string ReadDecodedText(std::string_view name) {
    const TByteBlock bytes = ReadBlock(ResolveName(name), std::string(name));
    return IsAscii(bytes.view()) ? std::string(bytes.view()) : Cp1250ToUtf8(bytes.view());
}

TByteBlock ReadDecodedBlock(std::string_view name) {
    return DecodedBlock(ReadBlock(ResolveName(name), std::string(name)));
}

void WriteAllLines(std::string_view name, const std::vector<std::string>& lines) {
    const std::string n(name);
    ReplaceFile(ResolveName(name), EncodeLines(lines, n), n);
}

namespace {

// The lines in Windows-1250 when every one fits it, else whole in UTF-8 after a byte-order
// mark; `name` is the file as messages name it.
void WriteLinesWhole(const fs::path& path, const std::vector<std::string>& lines, const std::string& name) {
    if (std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return Cp1250CanStore(l); }))
        return ReplaceFile(path, EncodeLines(lines, name), name);
    std::string bytes = "\xEF\xBB\xBF";
    for (const std::string& line : lines) bytes += line + "\r\n";
    ReplaceFile(path, bytes, name);
}

}  // namespace

void WriteAnyLines(std::string_view name, const std::vector<std::string>& lines) {
    WriteLinesWhole(ResolveName(name), lines, std::string(name));
}

void AppendLines(std::string_view name, const std::vector<std::string>& lines) {
    const std::string n(name);
    const fs::path path = ResolveName(name);
    AppendBytes(path, n, EncodeLines(lines, n));
}

void WriteFileSafely(const fs::path& path, std::string_view bytes) {
    ReplaceFile(path, bytes, path.filename().string());
}

std::vector<std::string> LoadTextLines(const fs::path& path) {
    TByteBlock block = ReadBlock(path, path.filename().string());
    const std::string_view raw = block.view();
    auto u8 = [](std::string_view s) { return SplitLines(s); };
    if (raw.size() >= 3 && raw.substr(0, 3) == "\xEF\xBB\xBF") return u8(raw.substr(3));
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
    return DecodedLines(std::move(block));
}

void SaveTextLines(const fs::path& path, const std::vector<std::string>& lines) {
    const std::string name = path.filename().string();
    ReplaceFile(path, EncodeLines(lines, name), name);
}

void SaveTextLinesWhole(const fs::path& path, const std::vector<std::string>& lines) {
    WriteLinesWhole(path, lines, path.filename().string());
}

}  // namespace vcl
