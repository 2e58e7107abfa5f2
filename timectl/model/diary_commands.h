// The diary and the news of the day without Qt: the diary day editor Panel392 (opened by the
// monthly calendar), the whole-diary editor Panel412 (opened by the office menu), the news
// panel Panel386 with its anniversary editor Memo31, and the question "Zapisać zmiany?"
// asked before an editor with unsaved changes is left. Handlers keep the names of the
// controls that run them.
//
// Nothing the user typed is dropped without asking: leaving the day editor (closing it or
// opening another day) or the anniversary editor (closing the news panel, loading the file
// again) while it holds unsaved changes shows the question panel PanelSaveQuestion; "TAK"
// saves and goes on, "NIE" drops the changes and goes on, "Anuluj" stays in the editor
// (the calendar, whose click asked to open another day, going back to the editor's day).
// Saves go through timectl::SaveUserFile: text the file cannot hold is refused with a
// message, nothing written and the editor keeping its text.
#pragma once
#include <functional>
#include <string>


// MemoFileTag (state/startup_files.h): what the news panel's editable memo Memo31 holds, "rocznice"
// from "Edytuj ROCZNICE" until it is saved, then "aktu".
// The day the day editor Memo23 holds, "YYYY MM DD".
extern std::string DiaryDayKey;

class TCelvoDiary {
public:
    virtual ~TCelvoDiary() = default;

    // --- the diary day editor Panel392 ---
    // The day's notes (their text from column 13) into Memo23, the title Label621, Panel392
    // shown. A diary not written yet is an empty one. Asks first when Memo23 holds changes.
    void Image338Click(int year, int month, int day);
    // "Zapisz zmiany": the day's notes in the diary replaced by the lines of Memo23; the
    // whole-diary editor follows (its own unsaved changes kept). The editor stays open.
    void Button132Click();
    // Closes the day editor and redraws (asking first when it holds changes).
    void Image340Click();

    // --- the whole-diary editor Panel412 ---
    // "Zapisz zmiany i zamknij", a double click in Memo24, Image343: Memo24 saved whole to
    // the diary, Panel412 hidden.
    void Button134Click();
    void Memo24DblClick() { Button134Click(); }
    void Image343Click() { Button134Click(); }
    // The office menu's "Terminarz" entries: Panel412 shown, nothing loaded.
    void Label628Click();
    void Panel399Click() { Label628Click(); }
    void Image341Click() { Label628Click(); }

    // --- the news panel Panel386 ---
    // The news of the displayed date (DisplayedDateText) from "./aktu.txt", "./imieniny.txt",
    // "./lista_dat.txt" and the anniversaries, the title and captions by language, the day
    // editor hidden, the panel shown. A missing news, name-day or user-date file raises
    // vcl::EInOutError and the panel stays hidden; missing anniversaries are none.
    void Image337Click();
    // "Edytuj ROCZNICE": the anniversaries into Memo31 (asking first when it holds changes),
    // MemoFileTag "rocznice", Memo31 shown.
    void Button130Click();
    // A double click in Memo31: while it holds the anniversaries, saves them, MemoFileTag
    // "aktu", hides Panel386 and Memo31; otherwise nothing.
    void Memo31DblClick();
    // Closes the news panel and redraws (asking first when Memo31 holds changes). The panel
    // then opens on its list: Memo31 hidden and no longer holding the anniversaries.
    void Image339Click();
    void Panel386Click() { Image339Click(); }

    // --- the question panel ---
    void SaveQuestionYes();     // "TAK": save, then go on
    void SaveQuestionNo();      // "NIE": drop the changes, then go on
    void SaveQuestionCancel();  // "Anuluj": stay in the editor

protected:
    // The day chosen in the monthly calendar MonthCalendar1; without a window the stand-in
    // date of the calendar (TCelvoAstro::SetMonthCalendarDate).
    virtual void ChooseCalendarDay(int year, int month, int day);

private:
    enum class TEditor { Day, Anniversaries };
    bool Edited(TEditor editor) const;
    void Save(TEditor editor);
    void Discard(TEditor editor);
    // Runs `go` at once, or after the question when the editor holds unsaved changes; `stay`
    // runs when the question is answered "Anuluj".
    void Leave(TEditor editor, std::function<void()> go, std::function<void()> stay = nullptr);
    void LoadDay(const std::string& key);
    void CloseNewsPanel();
    // The news panel's list in front of Memo31, unless Memo31 holds unsaved changes.
    void ShowNewsList();

    TEditor asked_ = TEditor::Day;
    std::function<void()> pending_;
    std::function<void()> staying_;
};
