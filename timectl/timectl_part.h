// The time control's part of the main window: the typed-date form Panel64, the step panel
// Panel92, the time panel Panel357, the anchor panel Panel319, the navigation panel
// Panel274, the date bar Panel118, the digit date setter Panel436, the date picker Panel333
// and the stopwatch panel Panel14 with the side memo Memo1 that shows its log, with their
// controls bound to the handlers of TCelvoTimeControl.
//
// The main window derives from this class after vcl::TForm and constructs it with itself.
// Every control created here carries its name (Panel64, Edit27, Label161, Image291 ...) in
// Name and sits in the window's control tree; the controls by name (controls::SetText and
// controls::GetText: captions of labels and panels, texts of edits; controls::SetVisible,
// controls::IsVisible) reach them by that name. The window also binds its
// animation timer to Timer10Timer and switches its timers in SetTimerEnabled; the sky map's
// view commands, which the navigation panel runs, go by name through the command registry:
//
//   class TCelvo : public vcl::TForm, public TCelvoAstro, public TCelvoSkyMap, public TCelvoTime {
//       TCelvo() : TCelvoSkyMap(static_cast<vcl::TForm&>(*this)), TCelvoTime(static_cast<vcl::TForm&>(*this)) {
//           Timer[10]->OnTimer = [this] { Timer10Timer(); };
//       }
//       void SetTimerEnabled(int timer, bool enabled) override { Timer[timer]->SetEnabled(enabled); }
//   };
#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "timectl/model/time_control.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TCelvoTime : public TCelvoTimeControl {
public:
    // Creates the controls on the window's client area, hidden where the design hides them.
    explicit TCelvoTime(vcl::TForm& window);
    TCelvoTime(const TCelvoTime&) = delete;
    TCelvoTime& operator=(const TCelvoTime&) = delete;
    // Every control created here that carries a name.
    const std::vector<vcl::TControl*>& TimeControls() const { return controls_; }
    // The pictures painted here (the tiles with their glyphs, the compass) painted again: a
    // canvas paints in the display mode in force, and a tile painted by night would keep the
    // night's reds by day. A tile that a picture file shows is left as the file shows it.
    void PaintTimePictures();
    // After the button pictures are loaded: the painted tiles a picture file now shows.
    void TakeTimePictures(const std::function<bool(const std::string&)>& shownFromFile);

    // Rolls the navigation panel up or down (no redraw).
    void Image277Click();
    // A click on the shown date opens the typed-date form on it.
    void Label217Click() { ShowTypedDateForm(); }
    void Label218Click() { ShowTypedDateForm(); }
    // Panel389 and Panel390: the monthly calendar on or off, opened on the displayed date.
    void ToggleCalendar();

    // --- the typed-date form ---
    vcl::TPanel* Panel64 = nullptr;
    vcl::TLabel *Label152 = nullptr, *Label153 = nullptr;
    vcl::TLabel* LabelHeads[6] = {};  // Label154 .. Label159
    vcl::TEdit *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr, *Edit30 = nullptr, *Edit31 = nullptr,
               *Edit32 = nullptr;
    vcl::TLabel* Label161 = nullptr;
    vcl::TPanel* FieldButtons[12] = {};  // Panel65 .. Panel76
    vcl::TPanel *Panel77 = nullptr, *Panel78 = nullptr, *Panel79 = nullptr, *Panel80 = nullptr,
                *Panel81 = nullptr, *Panel84 = nullptr, *Panel110 = nullptr;

    // --- the step panel ---
    vcl::TPanel* Panel92 = nullptr;
    vcl::TLabel* Label183 = nullptr;
    vcl::TPanel *Panel93 = nullptr, *Panel94 = nullptr, *Panel102 = nullptr, *Panel104 = nullptr;
    vcl::TPanel* StepChoices[6] = {};  // Panel96 .. Panel101

    // --- the time panel ---
    vcl::TPanel* Panel357 = nullptr;
    vcl::TPanel* Panel358 = nullptr;

    // --- the anchor panel ---
    vcl::TPanel* Panel319 = nullptr;
    vcl::TLabel* Label511 = nullptr;

    // --- the navigation panel ---
    vcl::TPanel* Panel274 = nullptr;
    vcl::TPanel* Panel371 = nullptr;
    vcl::TLabel *Label690 = nullptr, *Label40 = nullptr, *Label251 = nullptr, *Label217 = nullptr,
                *Label218 = nullptr, *Label462 = nullptr, *Label465 = nullptr, *Label466 = nullptr,
                *Label490 = nullptr, *Label463 = nullptr, *Label464 = nullptr, *Label453 = nullptr,
                *Label458 = nullptr, *Label459 = nullptr, *Label460 = nullptr, *Label461 = nullptr,
                *Label580 = nullptr, *Label619 = nullptr, *Label581 = nullptr, *Label582 = nullptr,
                *Label620 = nullptr;
    vcl::TImage *Image395 = nullptr, *Image2 = nullptr, *Image277 = nullptr, *Image214 = nullptr;
    vcl::TPanel *Panel372 = nullptr, *Panel389 = nullptr, *Panel425 = nullptr, *Panel427 = nullptr;

    // --- the question whether to add the displayed instant to the user dates ---
    vcl::TPanel* Panel391 = nullptr;
    vcl::TLabel *Label616 = nullptr, *Label617 = nullptr, *Label618 = nullptr;

    // --- the clock panel of the top bar, which opens the navigation panel ---
    vcl::TPanel* Panel282 = nullptr;
    vcl::TLabel *Label494 = nullptr, *Label495 = nullptr;
    vcl::TPanel* Panel390 = nullptr;

    // --- the date bar (slid out from the left by the tab Panel143 of the function tiles) ---
    vcl::TPanel* Panel118 = nullptr;
    vcl::TLabel* BarFields[6] = {};  // Label202 .. Label207: year, month, day, hour, minute, second
    vcl::TLabel *Label253 = nullptr, *Label254 = nullptr;
    vcl::TShape* BarSpots[timectl::DateBarSpotCount] = {};  // in the order of timectl::DateBarSpots
    vcl::TPanel *Panel141 = nullptr, *Panel142 = nullptr, *Panel144 = nullptr, *Panel214 = nullptr;
    vcl::TLabel *Label353 = nullptr, *Label255 = nullptr, *Label256 = nullptr, *Label348 = nullptr;

    // --- the digit date setter ---
    vcl::TPanel* Panel436 = nullptr;
    vcl::TLabel *Label669 = nullptr, *Label670 = nullptr, *Label442 = nullptr;
    vcl::TImage* Digits[timectl::DateDigitCount] = {};  // in the order of timectl::DateDigitImages
    vcl::TImage *Image364 = nullptr, *Image366 = nullptr, *Image365 = nullptr, *Image363 = nullptr;

    // --- the list-box date picker (nothing opens it) ---
    vcl::TPanel* Panel333 = nullptr;
    vcl::TLabel *Label476 = nullptr, *Label505 = nullptr;
    vcl::TListBox *ListBox20 = nullptr, *ListBox21 = nullptr, *ListBox22 = nullptr, *ListBox23 = nullptr,
                  *ListBox24 = nullptr, *ListBox25 = nullptr;
    vcl::TPanel *Panel335 = nullptr, *Panel337 = nullptr;
    vcl::TImage* Image227 = nullptr;

    // --- the monthly calendar and the diary day view ---
    vcl::TPanel* Panel388 = nullptr;
    vcl::TImage *Image384 = nullptr, *Image393 = nullptr, *Image338 = nullptr;
    vcl::TLabel *Label689 = nullptr, *Label614 = nullptr;
    vcl::TMonthCalendar* MonthCalendar1 = nullptr;
    vcl::TCheckBox* CheckBox57 = nullptr;
    vcl::TPanel* Panel392 = nullptr;
    vcl::TLabel* Label621 = nullptr;
    vcl::TMemo* Memo23 = nullptr;
    vcl::TButton* Button132 = nullptr;
    vcl::TImage* Image340 = nullptr;

    // --- the whole-diary editor, the news panel and the question before changes are left ---
    vcl::TPanel* Panel412 = nullptr;
    vcl::TLabel* Label641 = nullptr;
    vcl::TMemo* Memo24 = nullptr;
    vcl::TButton* Button134 = nullptr;
    vcl::TImage* Image343 = nullptr;
    vcl::TPanel* Panel386 = nullptr;
    vcl::TLabel* Label611 = nullptr;
    vcl::TListBox* ListBox37 = nullptr;
    vcl::TMemo* Memo31 = nullptr;
    vcl::TButton* Button130 = nullptr;
    vcl::TImage* Image339 = nullptr;
    vcl::TPanel* PanelSaveQuestion = nullptr;
    vcl::TLabel *LabelSaveQuestion = nullptr, *LabelSaveYes = nullptr, *LabelSaveNo = nullptr,
                *LabelSaveCancel = nullptr;

    // --- the countdown panel of the top bar ---
    vcl::TPanel* Panel273 = nullptr;
    vcl::TImage* Image387 = nullptr;
    vcl::TLabel* Label688 = nullptr;

    // --- the user date list ---
    vcl::TPanel* Panel85 = nullptr;
    vcl::TLabel *Label668 = nullptr, *Label164 = nullptr, *Label385 = nullptr, *Label615 = nullptr;
    vcl::TListBox* ListBox10 = nullptr;
    vcl::TPanel *Panel86 = nullptr, *Panel134 = nullptr, *Panel135 = nullptr, *Panel133 = nullptr,
                *Panel247 = nullptr, *Panel87 = nullptr;
    vcl::TEdit* Edit43 = nullptr;
    // --- the stopwatch panel ---
    // A click on the panel itself makes it tall (564) or short (357); a redraw.
    void Panel14Click();
    vcl::TPanel* Panel14 = nullptr;
    vcl::TLabel *Label130 = nullptr, *Label127 = nullptr, *Label133 = nullptr;
    vcl::TLabel *Label128 = nullptr, *Label131 = nullptr, *Label132 = nullptr, *Label129 = nullptr,
                *Label41 = nullptr;
    vcl::TPanel *Panel15 = nullptr, *Panel16 = nullptr, *Panel19 = nullptr, *Panel20 = nullptr,
                *Panel21 = nullptr, *Panel17 = nullptr, *Panel18 = nullptr;
    // The side memo: the stopwatch's log, the notes; its double click saves it back.
    vcl::TMemo* Memo1 = nullptr;

    // The window's commands "LiftTimePanel", "PlaceTypedDateForm" and "PlaceUserDateList".
    void LiftTimePanel();
    void PlaceTypedDateForm();
    // The user date list, opened from the typed-date form, beside the form (right of it, or
    // above it where the window is too narrow), so that neither covers the other.
    void PlaceUserDateList();

protected:
    int32_t UserDateIndex() const override;
    void BringControlToFront(std::string_view control) override;
    void ChooseCalendarDay(int year, int month, int day) override { MonthCalendar1->SetDate(year, month, day); }

private:
    template <class T>
    T* Make(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int height);
    vcl::TPanel* Button(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                        int top, int width, int height, std::function<void()> click);
    vcl::TLabel* Text(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                      int top);
    vcl::TImage* Icon(vcl::TWinControl* parent, const std::string& name, const std::string& glyph, int left, int top,
                      std::function<void()> click);
    // Paints a picture with `paint`, kept to paint it again in the other display mode.
    void Paint(vcl::TImage* image, std::function<void(vcl::TCanvas&)> paint);
    void SmallCloseTile(vcl::TImage* image, int left, int top);
    // A row of icons, `step` pixels apart from `left` on; gives the left after the last.
    struct TIconSpec {
        const char* Name;
        const char* Glyph;
        void (TCelvoTimeControl::*Click)();
    };
    int IconRow(vcl::TWinControl* parent, std::span<const TIconSpec> icons, int left, int top, int step);
    // The four zoom icons (/3, /factor, *factor, *3) under the four names given.
    int ZoomIcons(vcl::TWinControl* parent, const char* const names[4], int left, int top);
    void CreateTypedDateForm();
    void CreateStepPanel();
    void CreateTimePanel();
    void CreateAnchorPanel();
    void CreateNavigationPanel();
    void CreateQuestionPanel();
    void CreateClockPanel();
    void CreateDateBar();
    void CreateDigitSetter();
    void CreateDatePicker();
    void CreateCalendar();
    void CreateCountdown();
    void CreateUserDateList();
    void CreateDiary();
    void CreatePassPanels();

    void CreateStopwatchPanel();
    void BindHints();

    vcl::TForm& form_;
    std::vector<vcl::TControl*> controls_;
    struct TPainted {
        vcl::TImage* Image;
        std::function<void(vcl::TCanvas&)> Paint;
        bool FromFile = false;  // a picture file shows it
    };
    std::vector<TPainted> painted_;
};
