// File names relative to the program folder.
#pragma once
#include <filesystem>
#include <string_view>

namespace vcl {

// The folder all "./" names are relative to. Defaults to the current directory.
void SetProgramFolder(const std::filesystem::path& folder);
const std::filesystem::path& ProgramFolder();
// The folder that holds the running executable (from /proc/self/exe).
std::filesystem::path ExecutableFolder();

// Turns a program name ("./vm.cfg", "PRIVATE\\memo.txt", "FOTO/m31.jpg") into a path
// inside the program folder. "\" is a separator; an existing file or folder is found
// whatever the case of its name. A name that would leave the program folder (absolute,
// "..", or a link out of it) raises EInOutError.
std::filesystem::path ResolveName(std::string_view name);
// The same name's entry itself, for moving or replacing it: a link in its last part is taken
// as it is, wherever it leads (the folders on the way must stay inside the program folder).
std::filesystem::path ResolveEntry(std::string_view name);

// True when `path`, with every link in it followed, stays inside the program folder. For a
// path not there yet its nearest existing folder is what counts.
bool InsideProgramFolder(const std::filesystem::path& path);

bool FileExists(std::string_view name);
// Why `path` (the file `name`) cannot be read as a file: "File not found: name", "Is a directory,
// not a file: name" or "Not a regular file: name"; empty when it is a regular file.
std::string NotAFileReason(const std::filesystem::path& path, std::string_view name);
// The same for a name of the program folder (its errors of resolving included).
std::string NotAFileReason(std::string_view name);
bool DirectoryExists(std::string_view name);

}  // namespace vcl
