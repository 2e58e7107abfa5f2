// Line-oriented text files with the semantics the program's loaders rely on.
//   - Reset on a missing file raises EInOutError; Append to a missing file too.
//   - ReadLn gives whole lines without the line end (CR LF or LF); past the end it
//     gives empty lines and Eof stays true.
//   - WriteLn ends lines with CR LF.
//   - On disk Windows-1250, in memory UTF-8.
//   - Rewrite and Append collect what is written; CloseFile writes the whole new file to a
//     temporary file beside the target and renames it over the target. A file left
//     unclosed (an exception on the way) is discarded, so a failed rewrite or append
//     leaves the old file whole. Append first ends a last line that lacks its line end.
//   - Every write stays inside the program folder (links out refused), never replaces a
//     file the user made read-only, keeps the old file's permissions and says why it failed.
//   - A character Windows-1250 has not is refused (EConvertError), never written as "?".
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/runtime/byte_block.h"

namespace vcl {

class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    void Assign(std::string_view name);  // AssignFile
    void Reset();                         // open for reading
    void Rewrite();                       // create / replace (safely, on close)
    void Append();                        // open an existing file for appending
    std::string ReadLn();
    void WriteLn(std::string_view text = {});
    void Write(std::string_view text);
    bool Eof() const;
    // Of the line read last; a read past the end counts as a line, so a reader that wanted
    // one more line names the line the file lacks.
    long LineNumber() const { return static_cast<long>(next_ + pastEnd_); }
    void Close();                         // CloseFile
    bool IsOpen() const { return mode_ != Mode::Closed; }
    const std::string& Name() const { return name_; }

private:
    enum class Mode { Closed, Read, Write, Append };
    void Fail(const char* what) const;
    void Discard();

    std::string name_;
    std::filesystem::path path_;
    Mode mode_ = Mode::Closed;
    std::vector<std::string> lines_;  // read mode: the whole file, decoded
    size_t next_ = 0;
    size_t pastEnd_ = 0;              // reads past the last line
    std::string pending_;             // write modes: the bytes to add or to write
};

// Free-function spellings, as the handlers are written.
inline void AssignFile(TextFile& f, std::string_view name) { f.Assign(name); }
inline void Reset(TextFile& f) { f.Reset(); }
inline void Rewrite(TextFile& f) { f.Rewrite(); }
inline void Append(TextFile& f) { f.Append(); }
inline void ReadLn(TextFile& f, std::string& line) { line = f.ReadLn(); }
inline void WriteLn(TextFile& f, std::string_view text = {}) { f.WriteLn(text); }
inline bool Eof(const TextFile& f) { return f.Eof(); }
inline void CloseFile(TextFile& f) { f.Close(); }

// Gives each line of text to `each` (a view into `text`), split at CR LF, LF or CR; a last
// line without its end counts. `each` returns false to stop.
template <typename F>
void ForEachTextLine(std::string_view text, F each) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            if (!each(text.substr(start, i - start))) return;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < text.size()) each(text.substr(start));
}

// Splits text into lines at CR LF, LF or CR; a last line without its end counts.
std::vector<std::string> SplitLines(std::string_view text);

// Whole-file helpers (Windows-1250 on disk, CR LF written).
std::vector<std::string> ReadAllLines(std::string_view name);
// The same for a file the user edits with the system's editor (which may save UTF-8): a
// UTF-8 byte-order mark, or bytes that are well-formed UTF-8, read as UTF-8; any other file
// as Windows-1250.
std::vector<std::string> ReadEditedLines(std::string_view name);
// The whole file decoded as one text, as TextFile and ReadAllLines read it.
std::string ReadDecodedText(std::string_view name);
// The same text in a block of its own: an ASCII file's bytes as read, without a copy.
TByteBlock ReadDecodedBlock(std::string_view name);
// Writes the lines beside the target and renames over it: a failure leaves the old file.
void WriteAllLines(std::string_view name, const std::vector<std::string>& lines);
// The same for a work file of lines the program shows (the information list), which may hold
// a character Windows-1250 lacks: such a file is written whole in UTF-8 after a byte-order
// mark, which ReadAllLines reads back unchanged.
void WriteAnyLines(std::string_view name, const std::vector<std::string>& lines);
// Adds lines at the end of an existing file (a missing one raises EInOutError): the whole
// file is written anew beside it and renamed over, after ending a last line that lacks its
// line end. Every append of the program goes through here (or TextFile::Append).
void AppendLines(std::string_view name, const std::vector<std::string>& lines);
// Raw bytes, same safe replacement (for pictures and other binary output).
void WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

// Memo and list contents: a UTF-8 or UTF-16 (LE/BE) byte-order mark is recognised,
// otherwise Windows-1250. Lines split on CR LF, LF or CR.
std::vector<std::string> LoadTextLines(const std::filesystem::path& path);
// Saves as Windows-1250 with CR LF, safely.
void SaveTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
// The same for text the user typed or pasted: Windows-1250 when it holds every character,
// otherwise UTF-8 after a byte-order mark (which LoadTextLines recognises), so that no
// character is lost or refused.
void SaveTextLinesWhole(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Removes the temporary files that writes of this program left behind when it was killed
// part way (".vm.cfg.tmp<pid>_<n>" of a process no longer running), in the program folder
// and its folders. Returns how many; a file that cannot be removed is left.
int RemoveStaleTemporaries();

// Tests: every write fails with this error number (0: writes work again), as on a full disk
// or a read-only folder.
void SetWriteFaultForTests(int error);

}  // namespace vcl
