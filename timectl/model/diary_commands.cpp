// The diary day editor, the whole-diary editor, the news panel with its anniversary editor
// and the question asked before unsaved changes are left: the handlers of TCelvoDiary.
#include "timectl/model/diary_commands.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "state/control_bounds.h"
#include "state/control_lines.h"
#include "state/edited_memos.h"
#include "state/startup_files.h"
#include "timectl/model/diary.h"
#include "timectl/model/user_date_list.h"
#include "vcl/runtime/textfile.h"
#include "core/commands.h"
#include "state/control_text.h"
#include "state/control_visibility.h"

std::string DiaryDayKey;

namespace {

bool DiaryEnglish() { return UiLanguage == "english"; }

void Show(const char* control, bool visible) { controls::SetVisible(control, visible); }

// The year, month and day of a day key "YYYY MM DD"; false for any other text.
bool ReadDayKey(const std::string& key, int& year, int& month, int& day) {
    auto field = [&key](size_t at, size_t length, int& value) {
        const char* first = key.data() + at;
        const auto [end, error] = std::from_chars(first, first + length, value);
        return error == std::errc() && end == first + length;
    };
    return key.size() == 10 && key[4] == ' ' && key[7] == ' ' && field(0, 4, year) && field(5, 2, month) &&
           field(8, 2, day) && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

// --- leaving an editor -------------------------------------------------------------------------

bool TCelvoDiary::Edited(TEditor editor) const {
    if (editor == TEditor::Day) return MemoEdited("Memo23");
    return MemoFileTag == "rocznice" && MemoEdited("Memo31");
}

void TCelvoDiary::Leave(TEditor editor, std::function<void()> go, std::function<void()> stay) {
    if (!Edited(editor)) {
        pending_ = nullptr;
        staying_ = nullptr;
        go();
        return;
    }
    asked_ = editor;
    pending_ = std::move(go);
    staying_ = std::move(stay);
    const bool en = DiaryEnglish();
    controls::SetText("LabelSaveQuestion", en ? "Save changes?" : "Zapisać zmiany?");
    controls::SetText("LabelSaveYes", en ? "YES" : "TAK");
    controls::SetText("LabelSaveNo", en ? "NO" : "NIE");
    controls::SetText("LabelSaveCancel", en ? "Cancel" : "Anuluj");
    // Over the middle of the editor's panel.
    const char* panel = editor == TEditor::Day ? "Panel392" : "Panel386";
    Show(panel, true);
    const TControlBox over = controls::GetBounds(panel), box = controls::GetBounds("PanelSaveQuestion");
    controls::SetPosition("PanelSaveQuestion", over.Left + (over.Width - box.Width) / 2,
                           over.Top + (over.Height - box.Height) / 2);
    Show("PanelSaveQuestion", true);
}

void TCelvoDiary::SaveQuestionYes() {
    Show("PanelSaveQuestion", false);
    std::function<void()> go = std::move(pending_);
    pending_ = nullptr;
    staying_ = nullptr;
    Save(asked_);  // a refused save ends here: the editor keeps its text and stays
    if (go) go();
}

void TCelvoDiary::SaveQuestionNo() {
    Show("PanelSaveQuestion", false);
    std::function<void()> go = std::move(pending_);
    pending_ = nullptr;
    staying_ = nullptr;
    Discard(asked_);
    if (go) go();
}

void TCelvoDiary::SaveQuestionCancel() {
    Show("PanelSaveQuestion", false);
    std::function<void()> stay = std::move(staying_);
    pending_ = nullptr;
    staying_ = nullptr;
    if (stay) stay();
}

void TCelvoDiary::Save(TEditor editor) {
    if (editor == TEditor::Day) Button132Click();
    else Memo31DblClick();
}

void TCelvoDiary::Discard(TEditor editor) {
    const char* memo = editor == TEditor::Day ? "Memo23" : "Memo31";
    controls::SetLines(memo, MemoSavedLines(memo));
}

// --- the diary day editor ----------------------------------------------------------------------

void TCelvoDiary::Image338Click(int year, int month, int day) {
    const std::string key = timectl::DateKey(year, month, day);
    // The calendar's click has already chosen the new day: staying in the editor puts the
    // calendar back on the day it holds, where a save goes.
    Leave(TEditor::Day, [this, key] { LoadDay(key); },
          [this] {
              int y = 0, m = 0, d = 0;
              if (ReadDayKey(DiaryDayKey, y, m, d)) ChooseCalendarDay(y, m, d);
          });
}

void TCelvoDiary::ChooseCalendarDay(int year, int month, int day) {
    if (TCelvoAstro* astro = Astro())
        astro->SetMonthCalendarDate(static_cast<uint16_t>(year), static_cast<uint16_t>(month),
                                    static_cast<uint16_t>(day));
}

void TCelvoDiary::LoadDay(const std::string& key) {
    const std::vector<std::string> diary = timectl::ReadUserFile(timectl::DiaryFileName);
    controls::SetLines("Memo23", timectl::DiaryDayLines(diary, key));
    MarkMemoSaved("Memo23");
    DiaryDayKey = key;
    controls::SetText("Label621", (UiLanguage == "english" ? "Diary :    " : "Terminarz :    ") + key);
    Show("Panel392", true);
}

void TCelvoDiary::Button132Click() {
    if (DiaryDayKey.empty()) return;  // no day opened yet
    const std::vector<std::string> editor = controls::GetLines("Memo23");
    const std::vector<std::string> diary =
        timectl::ReplaceDayNotes(timectl::ReadUserFile(timectl::DiaryFileName), DiaryDayKey, editor);
    timectl::SaveUserFile(timectl::DiaryFileName, diary, DiaryEnglish());
    MarkMemoSaved("Memo23");
    // The whole-diary editor follows the file: with unsaved changes of its own the same
    // replacement is made in it, otherwise it shows the file as it is now.
    if (MemoEdited("Memo24"))
        controls::SetLines("Memo24", timectl::ReplaceDayNotes(controls::GetLines("Memo24"), DiaryDayKey, editor));
    else
        controls::SetLines("Memo24", diary);
    SetMemoSavedLines("Memo24", diary);
}

void TCelvoDiary::Image340Click() {
    Leave(TEditor::Day, [] {
        Show("Panel392", false);
        RedrawSkyMap();
    });
}

// --- the whole-diary editor --------------------------------------------------------------------

void TCelvoDiary::Button134Click() {
    timectl::SaveUserFile(timectl::DiaryFileName, controls::GetLines("Memo24"), DiaryEnglish());
    MarkMemoSaved("Memo24");
    Show("Panel412", false);
}

void TCelvoDiary::Label628Click() { Show("Panel412", true); }

// --- the news panel ----------------------------------------------------------------------------

void TCelvoDiary::Image337Click() {
    const bool en = DiaryEnglish();
    controls::SetLines("ListBox37", {});
    controls::SetText("Label611", (en ? " AstroNews for a day:        " : "AKTUALNOŚCI na dzień:        ") +
                                            DisplayedDateText);
    controls::SetText("Button130", en ? "Edit private dates" : "Edytuj ROCZNICE");
    Show("Panel392", false);
    timectl::TNewsSources sources;
    sources.News = vcl::ReadAllLines(timectl::NewsFile);
    sources.NameDays = vcl::ReadAllLines(timectl::NameDayFile);
    sources.UserDates = vcl::ReadAllLines(timectl::UserDatesFile);
    sources.Anniversaries = timectl::ReadUserFile(timectl::AnniversaryFile);
    controls::SetLines("ListBox37", timectl::NewsOfDay(sources, DisplayedDateText, en));
    ShowNewsList();
    Show("Panel386", true);
}

void TCelvoDiary::ShowNewsList() {
    // Typed anniversaries left behind by a way out that does not ask stay in front.
    if (MemoFileTag == "rocznice" && MemoEdited("Memo31")) return;
    Show("Memo31", false);
    // Not armed any more: a double click there writes nothing until "Edytuj ROCZNICE" loads
    // the file again.
    if (MemoFileTag == "rocznice") MemoFileTag = "aktu";
}

void TCelvoDiary::Button130Click() {
    Leave(TEditor::Anniversaries, [] {
        MemoFileTag = "rocznice";
        controls::SetLines("Memo31", timectl::ReadUserFile(timectl::AnniversaryFile));
        MarkMemoSaved("Memo31");
        Show("Memo31", true);
    });
}

void TCelvoDiary::Memo31DblClick() {
    if (MemoFileTag != "rocznice") return;
    timectl::SaveUserFile(timectl::AnniversaryFile, controls::GetLines("Memo31"), DiaryEnglish());
    MarkMemoSaved("Memo31");
    MemoFileTag = "aktu";
    Show("Panel386", false);
    Show("Memo31", false);
}

void TCelvoDiary::Image339Click() {
    Leave(TEditor::Anniversaries, [this] { CloseNewsPanel(); });
}

void TCelvoDiary::CloseNewsPanel() {
    Show("Panel386", false);
    ShowNewsList();
    RedrawSkyMap();
}
