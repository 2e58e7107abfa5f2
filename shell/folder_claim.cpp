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

TFolderClaim ClaimProgramFolder(const std::filesystem::path& folder) {
    const vcl::TFolderLockResult lock = vcl::TakeFolderLock(folder);
    // A folder whose lock cannot even be opened is not shared through it: the program runs as
    // before and each write says whether it can be made.
    if (lock.Held || !lock.Error.empty()) return TFolderClaim::Own;
    const std::string who = lock.OtherPid > 0 ? " (" + std::to_string(lock.OtherPid) + ")" : std::string();
    // The box comes before the settings are read: their language line alone says which
    // language the user works in (Polish where the file does not say).
    const bool english = SettingsFileLanguage(folder) == "english";
    const std::string text =
        english ? "Velmora is already running on this folder" + who + ":\n" + folder.string() +
                      "\nTwo programs saving the same files would lose records."
                : "Velmora już działa w tym folderze" + who + ":\n" + folder.string() +
                      "\nDwa programy zapisujące te same pliki gubiłyby zapisy.";
    const std::string silent = english ? "That program does not answer." : "Tamten program nie odpowiada.";
    enum TAnswer { Forward, ReadOnly, Quit };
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
        const int k = vcl::AskQuestion("Velmora", forwardFailed ? text + "\n\n" + silent : text, answers);
        const TAnswer answer = k >= 0 && static_cast<size_t>(k) < meaning.size() ? meaning[static_cast<size_t>(k)] : Quit;
        if (answer == Forward) {
            if (vcl::AskHolderToComeForward(folder)) return TFolderClaim::Quit;
            forwardFailed = true;
            continue;
        }
        if (answer == ReadOnly) {
            vcl::SetFolderReadOnly(true);
            return TFolderClaim::ReadOnly;
        }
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
