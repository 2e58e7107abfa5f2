#include "shell/folder_claim.h"

#include <QWidget>
#include <cerrno>
#include <string>
#include <vector>

#include "shell/model/settings_file.h"
#include "vcl/gui/desktop.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/questions.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/folder_lock.h"
#include "vcl/runtime/textfile.h"

namespace shell {

namespace {

// What stands in the lock's place, in the box's language.
std::string ObstacleText(vcl::TLockObstacle obstacle, bool english) {
    switch (obstacle) {
        case vcl::TLockObstacle::Directory: return english ? "a directory" : "katalog";
        case vcl::TLockObstacle::Link: return english ? "a symbolic link" : "dowiązanie symboliczne";
        case vcl::TLockObstacle::NotAFile: return english ? "not a regular file" : "plik specjalny (nie zwykły plik)";
        case vcl::TLockObstacle::OtherUser: return english ? "a file of another user" : "plik innego użytkownika";
        case vcl::TLockObstacle::NotWritable: return english ? "a file you may not write" : "plik bez prawa zapisu";
        case vcl::TLockObstacle::HardLink:
            return english ? "a file with more than one name (a hard link)" : "plik o kilku nazwach (dowiązanie twarde)";
        case vcl::TLockObstacle::None: break;
    }
    return {};
}

// Why the lock file could not be made, in the box's language.
std::string LockErrorText(const vcl::TFolderLockResult& lock, bool english) {
    switch (lock.ErrorNumber) {
        case EACCES:
        case EPERM: return english ? "the folder may not be written" : "folderu nie wolno zapisywać";
        case EROFS: return english ? "the disk is read-only" : "dysk jest tylko do odczytu";
        default: return lock.Error;
    }
}

}  // namespace

TFolderClaim ClaimProgramFolder(const std::filesystem::path& folder) {
    vcl::TFolderLockResult lock = vcl::TakeFolderLock(folder);
    if (lock.Held) return TFolderClaim::Own;
    // The box comes before the settings are read: their language line alone says which
    // language the user works in (Polish where the file does not say).
    const bool english = SettingsFileLanguage(folder) == "english";
    const std::filesystem::path lockFile = folder / vcl::FolderLockName;
    // While the box is shown the lock is tried again: when the other program ends (or the
    // thing in the lock's place is taken away) the box closes and this program starts.
    const auto lockFreed = [&folder] { return vcl::TakeFolderLock(folder).Held; };
    enum TAnswer { Forward, ReadOnly, Quit };
    const auto readOnly = [](vcl::TReadOnlyCause cause) {
        vcl::SetFolderReadOnly(true, cause);
        return TFolderClaim::ReadOnly;
    };
    // Something in the lock's place, or a lock that cannot be made (a folder whose top the user
    // may not write, whose other folders may still be): without the lock the program cannot
    // know it is the only one writing the folder's files, so it runs read-only or not at all.
    if (lock.Obstacle != vcl::TLockObstacle::None || !lock.Error.empty()) {
        const std::string cannotTell =
            english ? "\nVelmora cannot tell whether another copy of it works in this folder."
                    : "\nVelmora nie może sprawdzić, czy w tym folderze nie działa już inny jej egzemplarz.";
        std::string text;
        if (lock.Obstacle != vcl::TLockObstacle::None) {
            const std::string what = ObstacleText(lock.Obstacle, english);
            text = english ? "The lock of this folder is " + what + ":\n" + lockFile.string()
                           : "W miejscu blokady tego folderu jest " + what + ":\n" + lockFile.string();
        } else {
            const std::string why = LockErrorText(lock, english);
            text = english ? "Velmora cannot make the lock of this folder (" + why + "):\n" + lockFile.string()
                           : "Velmora nie może założyć blokady tego folderu (" + why + "):\n" + lockFile.string();
        }
        const int k = vcl::AskQuestion("Velmora", text + cannotTell,
                                       {english ? "Start read-only" : "Tylko do odczytu", english ? "Quit" : "Zakończ"},
                                       lockFreed);
        if (k == vcl::QuestionWithdrawn) return TFolderClaim::Own;
        return k == 0 ? readOnly(vcl::TReadOnlyCause::NoLock) : TFolderClaim::Quit;
    }
    const std::string who = lock.OtherPid > 0 ? " (" + std::to_string(lock.OtherPid) + ")" : std::string();
    const std::string text =
        english ? "Velmora is already running on this folder" + who + ":\n" + folder.string() +
                      "\nTwo programs saving the same files would lose records."
                : "Velmora już działa w tym folderze" + who + ":\n" + folder.string() +
                      "\nDwa programy zapisujące te same pliki gubiłyby zapisy.";
    const std::string silent = english ? "That program does not answer." : "Tamten program nie odpowiada.";
    bool forwardFailed = false;
    for (;;) {
        std::vector<std::string> answers;
        std::vector<TAnswer> meaning;
        if (!forwardFailed) {
            answers.push_back(english ? "Bring it forward" : "Pokaż działający");
            meaning.push_back(Forward);
        }
        answers.push_back(english ? "Start read-only" : "Tylko do odczytu");
        meaning.push_back(ReadOnly);
        answers.push_back(english ? "Quit" : "Zakończ");
        meaning.push_back(Quit);
        const int k = vcl::AskQuestion("Velmora", forwardFailed ? text + "\n\n" + silent : text, answers, lockFreed);
        if (k == vcl::QuestionWithdrawn) return TFolderClaim::Own;
        const TAnswer answer = k >= 0 && static_cast<size_t>(k) < meaning.size() ? meaning[static_cast<size_t>(k)] : Quit;
        if (answer == Forward) {
            if (vcl::AskHolderToComeForward(folder)) return TFolderClaim::Quit;
            // The holder may have ended meanwhile.
            if (lockFreed()) return TFolderClaim::Own;
            forwardFailed = true;
            continue;
        }
        if (answer == ReadOnly) return readOnly(vcl::TReadOnlyCause::AnotherCopy);
        return TFolderClaim::Quit;
    }
}

void AnswerLaterPrograms(const std::filesystem::path& folder) {
    vcl::ListenForLaterPrograms(folder, [] {
        if (!vcl::Application || !vcl::Application->MainForm()) return;
        QWidget* w = vcl::Application->MainForm()->Widget();
        if (w->isMinimized()) w->showNormal();
        w->show();
        w->raise();
        w->activateWindow();
    });
}

}  // namespace shell
