// Which files of the program folder the program knows the contents of in this run. A save
// writes a file only from values it has: a file rewritten from values never loaded (a file
// missing or damaged at start-up, or a start-up that stopped before reading it) would put
// defaults, zeros or an empty list over the user's own.
#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vcl {

// The file's values are known: read whole and taken in, or written whole from what the
// program holds. Loaders whose values feed several files mark them here.
void MarkLoaded(std::string_view name);
bool IsLoaded(std::string_view name);
void ForgetLoaded();  // a new run (tests): forgets the marks and the files read

// Refuses (EInOutError) to write `target` unless every file its values come from was
// loaded; the message names the target and the first file that was not.
void RequireLoaded(std::string_view target, std::initializer_list<std::string_view> sources);

// The user's own files: settings, lists, diaries, card files, notebooks, site and horizon
// files, label files, chart presets. The text-file layer notes every one it reads whole or
// writes, and refuses to replace one that exists on disk and was neither read nor written in
// this run (its contents are not known, so the save would put a list that was never filled
// over the user's). A missing one may be created. Appending keeps what the file holds and
// needs no reading first.
bool IsUserFile(const std::filesystem::path& path);
void NoteKnown(const std::filesystem::path& path);
bool IsKnown(const std::filesystem::path& path);
// The refusal the text-file layer raises; empty when the write may go ahead.
std::string UnknownUserFileReason(const std::filesystem::path& path, std::string_view name);
// True when a save of the program file `name` would go ahead (for saves made on their own,
// such as the one at each redraw, which keep quiet rather than raise at every frame).
bool MaySave(std::string_view name);

// The largest user file the program reads: its lists hold a small part of it. A larger one
// is refused at reading (EInOutError naming it) and, not read, is never written.
inline constexpr std::uintmax_t UserFileSizeLimit = 10u * 1024 * 1024;

// While another copy of the program holds the program folder (folder_lock.h), or the folder's
// lock cannot be taken at all, this one only reads: every write of the text-file layer raises
// EInOutError naming the file and the cause, temporaries are left alone, and nothing in the
// folder changes.
enum class TReadOnlyCause { AnotherCopy, NoLock };
void SetFolderReadOnly(bool readOnly, TReadOnlyCause cause = TReadOnlyCause::AnotherCopy);
bool FolderReadOnly();
// Raises that refusal for `name` while the folder is read-only (for the program's own folder
// making and file removing, which do not go through the text-file layer).
void RefuseWhenReadOnly(std::string_view name);

// Tests: how many files this process has written (replaced or appended to) so far.
long FilesWrittenForTests();

}  // namespace vcl
