// One program per program folder: the start of the program takes the folder's lock
// (vcl/runtime/folder_lock.h). When another program holds it, the user chooses: bring that
// one forward (this one ends), start this one read-only (it writes nothing in the folder),
// or end. Where the lock cannot be taken at all (something else in its place, a folder whose
// top may not be written) the program never writes without it: read-only, or end.
#pragma once
#include <filesystem>

namespace shell {

enum class TFolderClaim { Own, ReadOnly, Quit };

// Takes the folder, or asks as above (the answers come through vcl::AskQuestion). With
// ReadOnly every write of the program's files is refused from here on.
TFolderClaim ClaimProgramFolder(const std::filesystem::path& folder);

// The holder of the folder brings its main window forward when a later program asks.
void AnswerLaterPrograms(const std::filesystem::path& folder);

}  // namespace shell
