// The program's own message boxes: the error box's preparation and the questions.
//
// Every box shows its text and buttons in the style's standard colours whatever the windows
// behind it use (the night palette of the main window never reaches it), and is laid out and
// sized to its text before it is shown. The error box of TApplication::ShowException opens
// from the message loop once the event that failed is done, never inside a window system's
// event (where a box can be mapped and never painted).
#pragma once
#include <functional>
#include <string>
#include <vector>

class QMessageBox;

namespace vcl {

void PrepareMessageBox(QMessageBox& box);

// A question with a button for each answer, the first one the default (given by Enter and
// Escape too); returns the index of the answer chosen, or -1 when the box was closed without
// one. Tests answer through SetQuestionAnswerer instead (the GUI test main answers 0).
int AskQuestion(const std::string& title, const std::string& text, const std::vector<std::string>& answers);
// The same question, withdrawn when `withdraw` (asked twice a second while the box is shown)
// says so: the box closes by itself and the result is QuestionWithdrawn. Under a test's
// answerer, `withdraw` is asked once the answer is given (as if it had fired just before).
inline constexpr int QuestionWithdrawn = -2;
int AskQuestion(const std::string& title, const std::string& text, const std::vector<std::string>& answers,
                const std::function<bool()>& withdraw);
// Yes (true) or no, with the answers in the program's language ("Nie"/"Tak" or "No"/"Yes",
// "no" first).
bool AskYesNo(const std::string& title, const std::string& text, bool english);
using TQuestionAnswerer = std::function<int(const std::string& text, const std::vector<std::string>& answers)>;
void SetQuestionAnswerer(TQuestionAnswerer answerer);  // empty: the real box again

}  // namespace vcl
