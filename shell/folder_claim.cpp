#include "shell/folder_claim.h"

#include <QWidget>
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
        case vcl::TLockObstacle::None: break;
    }
    return {};
}

}  // namespace

TFolderClaim ClaimProgramFolder(const std::filesystem::path& folder) {
    vcl::TFolderLockResult lock = vcl::TakeFolderLock(folder);
    // A folder whose lock cannot even be made (a folder the user may not write) is not shared
    // through it: the program runs as before and each write says whether it can be made.
    if (lock.Held || (!lock.Error.empty() && lock.Obstacle == vcl::TLockObstacle::None)) return TFolderClaim::Own;
    // The box comes before the settings are read: their language line alone says which
    // language the user works in (Polish where the file does not say).
    const bool english = SettingsFileLanguage(folder) == "english";
    const std::filesystem::path lockFile = folder / vcl::FolderLockName;
    // While the box is shown the lock is tried again: when the other program ends (or the
    // thing in the lock's place is taken away) the box closes and this program starts.
    const auto lockFreed = [&folder] { return vcl::TakeFolderLock(folder).Held; };
    enum TAnswer { Forward, ReadOnly, Quit };
    const auto readOnly = [] {
        vcl::SetFolderReadOnly(true);
        return TFolderClaim::ReadOnly;
    };
    if (lock.Obstacle != vcl::TLockObstacle::None) {
        const std::string what = ObstacleText(lock.Obstacle, english);
        const std::string text =
            english ? "The lock of this folder is " + what + ":\n" + lockFile.string() +
                          "\nVelmora cannot tell whether another copy of it works in this folder."
                    : "W miejscu blokady tego folderu jest " + what + ":\n" + lockFile.string() +
                          "\nVelmora nie może sprawdzić, czy w tym folderze nie działa już inny jej egzemplarz.";
        const int k = vcl::AskQuestion(
            "Velmora", text, {english ? "Start read-only" : "Tylko do odczytu", english ? "Quit" : "Zakończ"}, lockFreed);
        if (k == vcl::QuestionWithdrawn) return TFolderClaim::Own;
        return k == 0 ? readOnly() : TFolderClaim::Quit;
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
        if (answer == ReadOnly) return readOnly();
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
