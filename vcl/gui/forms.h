// Forms, the application object, timers and the font dialog.
//
// Forms
//   - A window class derives from TForm, creates its controls in its constructor (with
//     `new TXxx(this)` or on a panel) and binds its handlers there. Set a control's
//     design state (Checked, Text) before binding its handler: setting it later runs
//     the handler as the user's change would.
//   - Left, Top, Width, Height are the outer window (Width and Height include the
//     frame once the window system has framed the window); ClientWidth/ClientHeight
//     the inner area the controls and the canvas use.
//   - OnActivate runs every time the form becomes the program's active window: when it
//     is first shown, when a modal window opened from it closes, and when the error box
//     closes (an error escaping the activation handler itself does not run it again, so
//     a failing loader cannot loop). It does not run when the user switches to another
//     program and back, nor after the font dialog.
//   - ShowModal shows the form, runs OnActivate, blocks until Close() or
//     SetModalResult(r != mrNone) and returns the result (Close gives mrCancel); before
//     it returns, the window that opened it is active again (its OnActivate has run).
//   - Key events: OnKeyDown(key, shift) with Windows virtual-key codes. With KeyPreview
//     on, the form sees every key before the focused control (setting key to 0 keeps it
//     from the control); with it off only keys that reach the form itself. A field that
//     takes typed text keeps its keys from the form whatever the key preview, but for F1 to
//     F12, which type nothing, and Esc, which leaves the field for the form.
//   - Mouse on the form's own area (not on a control): OnMouseDown/Up/Move and OnClick as
//     for controls; the wheel over the form's own area (the pictures, shapes and labels
//     placed on the form itself included) gives one OnMouseWheelUp or OnMouseWheelDown per
//     notch (x, y in client pixels); over a panel or another control it is that control's
//     alone (it scrolls, or does nothing).
//   - Canvas(): drawing on the window's surface, below its controls; what is drawn stays
//     until drawn over (it is kept in an image of the client size).
//   - OnResize runs after the client area changed size (a layout handler reads the new
//     ClientWidth/ClientHeight).
//   - Caption, Color (the client area's background), Cursor, FormStyle (fsStayOnTop keeps
//     the window above others; switching keeps it shown), BorderStyle (bsNone: no frame;
//     bsToolWindow: a tool window; bsDialog: a window the user cannot resize, held at the
//     size the code gives it, though the code may still maximise it), WindowState
//     (minimised, maximised), ShowHint.
//   - Close(): a modal window ends its ShowModal; the main window ends Run (nothing is
//     saved here); another window hides. The window's close box does the same, after
//     asking OnCloseQuery when it is set: false, or an error (shown in the error box),
//     keeps the window open.
//
// A handler is never interrupted. A modal window, the error box and the font dialog run
// a message loop of their own, in which timers tick and other events arrive, as they do
// on the original platform.
//
// Application
//   `Application` is the one TApplication; create it before any form. CreateForm<T>(ref)
//   creates a form, stores it in `ref` and runs its OnCreate; the first form created is
//   the main form. Run() shows the main form, activates it and runs the message loop
//   until the main form closes. The application owns the forms it created.
//       vcl::TApplication app(argc, argv);
//       app.CreateForm(Celvo);       // TCelvo* Celvo, the main window
//       app.CreateForm(Efemerydy);   // ... the others, in their order
//       app.Run();
//   It installs the desktop's opener and beep (desktop.h) as vcl::Opener()/vcl::Sound().
//   An error escaping any handler ends that handler and is shown in the standard error
//   box (title = Application->Title, the error's message); tests install a
//   RecordingErrorBox, which records instead of showing. The program runs on. While the
//   box is open a further error (a timer's) is written to the standard error stream
//   instead of opening a second box.
//
// Timers run their OnTimer every Interval milliseconds while Enabled; ticks arrive only
// between handlers (never inside one). Fire() runs one tick at once, for tests.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/gui/controls.h"
#include "vcl/gui/graphics.h"

class QEventLoop;
class QTimer;
class QImage;
class QLocale;
class QMessageBox;
class QApplication;
class QKeyEvent;
class QWheelEvent;

namespace vcl {

class TApplication;
namespace detail {
class FormWidget;
class EventRouter;
}

class TForm : public TWinControl, private detail::CanvasTarget {
public:
    TForm();
    ~TForm() override;

    int Width() const override;
    int Height() const override;
    void SetBounds(int left, int top, int width, int height) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    // Whether a field holds the keyboard: one that takes typed text has the focus (or the
    // user clicked a disabled one). Its keys then stay with it, but for F1 to F12 and Esc.
    bool FieldHoldsKeys() const;

    void SetVisible(bool visible) override;  // Show()/Hide(); showing activates the form
    // The form took the window ShowStartWindow showed: it is on the screen before Run.
    bool ShownAtStart() const { return shownAtStart_; }
    TModalResult ShowModal();
    void Close();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);
    bool Modal() const { return modalLoop_ != nullptr; }
    bool Active() const;

    TCanvas& Canvas();

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;
    std::function<bool()> OnCloseQuery;
    TNotifyEvent OnResize;
    TKeyEvent OnKeyDown;
    TWheelEvent OnMouseWheelUp;
    TWheelEvent OnMouseWheelDown;
    // The pointer moved over one of the form's controls (a move over the form itself goes to
    // OnMouseMove), at x, y of the form's client area, besides the control's own OnMouseMove.
    TMouseMoveEvent OnControlMouseMove;

    // For the layer.
    bool CustomPainted() const override { return true; }
    void Paint(QPainter& painter) override;
    void Resized();
    // The window moved, took another size or another frame on the screen.
    void FrameChanged();
    // Holds a dialog window's client area at the size its code gave it (the window system's
    // state changes call it too).
    void HoldSize();
    // The window system (or the code) took the window into or out of the maximised state.
    void WindowStateChanged(bool wasMaximised, bool maximised);
    void CloseRequested();
    void RunActivate();
    // A key as the form receives it: runs OnKeyDown at the event boundary.
    void KeyDown(uint16_t& key, TShiftState shift);
    // Wheel rotation in eighths of a degree (120 = one notch up).
    void Wheel(int delta, TShiftState shift, int x, int y);

private:
    QImage* CanvasImage() override;
    void CanvasDrawn() override;
    TColor CanvasBackground() const override { return Color(); }
    void UpdateFlags();
    void ApplyColor() override;
    void ShowWindow();

    // The frame's widths around the client area.
    struct TFrame {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;
        bool operator==(const TFrame&) const = default;
    };
    // The frame the window system reports now (none for a hidden window).
    TFrame ReportedFrame() const;
    // The frame the outer bounds are measured with: the reported one, but while a restore
    // from the maximised state is on its way the frame of the normal state.
    TFrame Frame() const;
    void WatchRestore();
    void ResizeHeld(int clientWidth, int clientHeight);

    friend class TApplication;
    detail::FormWidget* form_ = nullptr;
    std::string caption_;
    TFormStyle formStyle_ = fsNormal;
    TFormBorderStyle borderStyle_ = bsSizeable;
    bool keyPreview_ = false;
    TModalResult modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
    std::unique_ptr<QImage> surface_;
    std::unique_ptr<TCanvas> canvas_;
    int wheelAccumulator_ = 0;
    bool shownAtStart_ = false;
    // The client size the code gave last, and whether the window is held at it.
    int setWidth_ = 0, setHeight_ = 0;
    bool sizeHeld_ = false;
    bool maximiseAsked_ = false;  // the state the code asked for last is the maximised one
    bool maximisedSeen_ = false;  // the window system has shown it maximised since
    bool settingState_ = false;   // inside the code's own change of state
    // The frame last seen around the window in its normal state, and, from the moment a
    // restore from the maximised state is asked for until the window system reports another
    // frame, the maximised frame it still reports.
    std::optional<TFrame> normalFrame_;
    std::optional<TFrame> restoringFrom_;
    // The bounds last asked for while that restore is on its way, and the frame they were
    // measured with.
    struct TAskedBounds {
        int Left, Top, Width, Height;
        TFrame Frame;
    };
    std::optional<TAskedBounds> askedWhileRestoring_;
    QTimer* restoreWatch_ = nullptr;  // the window's child
    int restoreLooks_ = 0;
};

// The work area of the primary screen (without panels and docks), in pixels: what a window
// may take. 1920 x 1080 when there is no screen.
void ScreenWorkArea(int& width, int& height);

// The colours of the display mode the program is in: message boxes take its text and ground,
// and by night every picture is shown in shades of the night text colour (red only), so that
// nothing on the screen is brighter or bluer than the night palette. Setting it repaints
// every window.
struct TDisplayPalette {
    bool Night = false;
    TColor Text = clBlack;
    TColor Ground = clWhite;
};
void SetDisplayPalette(const TDisplayPalette& palette);
// The marks of focus and selection of the display mode the program is about to show, set on
// the application before its windows are made, so that every widget is born with them and
// SetDisplayPalette, when it sets that mode, has no widget left to mark. Controls made after it
// show their colours through that mode (and drop-downs and boxes take its grounds) at once;
// SetDisplayPalette still decides the mode. Widgets that exist take
// the marks where they have none of their own (the day's, when a start-up that stopped early
// gives the windows back the style's marks).
void PrepareDisplayMarks(bool night, TColor text);
const TDisplayPalette& DisplayPalette();
// The colour a window shows for a colour it was given: itself by day; by night its place in
// the night palette (a text the night text, a ground a dark red, a line, mark or fill the night
// red at its brightness). Every control, window ground and canvas draws through these, so
// that nothing drawn by night leaves the palette, whatever colour its code names.
TColor ShownInk(TColor ink);
TColor ShownGround(TColor ground);
TColor ShownShade(TColor colour);
// A picture as the display mode shows it: itself by day, by night its brightness in shades
// of the night text colour.
QImage ShownPicture(const QImage& picture);

// The language of the messages the error box shows: the layer's own messages (file errors)
// are written in English and shown in Polish while the Polish display is in force.
// The same language names the months and weekdays of every calendar.
void SetMessagesInPolish(bool polish);
// The locale of the language in force, for the calendars' names only (numbers keep the
// program's own format).
QLocale InterfaceLocale();
// A message as the error box shows it in the language in force.
std::string ShownMessage(const std::string& message);

// The standard error box, in the colours of the display mode (not shown: the caller runs it).
std::unique_ptr<QMessageBox> MakeErrorBox(const std::string& title, const std::string& text, QWidget* parent);

// The standard error box; tests replace it.
class IErrorBox {
public:
    virtual ~IErrorBox() = default;
    // kind: "EInOutError", "EConvertError", "EListError" or "Exception".
    virtual void Show(const std::string& title, const std::string& kind, const std::string& message) = 0;
};

class RecordingErrorBox : public IErrorBox {
public:
    struct Entry {
        std::string kind, message;
    };
    std::vector<Entry> entries;
    void Show(const std::string&, const std::string& kind, const std::string& message) override {
        entries.push_back({kind, message});
    }
};

class TApplication {
public:
    // Creates the Qt application unless one exists already (tests create their own).
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    template <class T>
    T* CreateForm(T*& ref) {
        auto form = std::make_unique<T>();
        ref = form.get();
        AdoptForm(std::move(form));
        return ref;
    }
    void Run();
    // Ends the message loop of Run (closing any modal window); nothing outside Run.
    void Terminate();
    bool Terminated() const { return terminated_; }

    TForm* MainForm() const { return main_; }
    // The application's window that carries that instance name (TForm::Name), the first
    // made when two do; nullptr when none does (and for an empty name).
    TForm* FormNamed(std::string_view name) const;
    // The application's windows in the order they were made.
    std::vector<TForm*> Forms() const;
    TForm* ActiveForm() const { return active_; }
    // True while the activation that follows the end of a modal window runs (not the one
    // after the error box).
    bool ActivatingAfterModal() const { return afterModal_; }
    std::string Title = "Velmora";

    // nullptr restores the standard box.
    void SetErrorBox(IErrorBox* box) { errorBox_ = box; }
    // Shows an error as the event boundary does. `then` runs once the box is closed (at once
    // when the box cannot be shown, or under a test's box, once it has recorded the error).
    void ShowException(const std::string& kind, const std::string& message, std::function<void()> then = {});

    // For the layer.
    void ActivateForm(TForm* form);
    void WindowSystemActivated(TForm* form);
    void FormHidden(TForm* form);
    void ModalEnded(TForm* form, TForm* previous);
    void MainFormClosed();
    void ForgetForm(TForm* form);
    TForm* ActivatingForm() const { return activating_; }
    void SetActivatingForm(TForm* form) { activating_ = form; }
    std::vector<TForm*> modalStack;

private:
    void AdoptForm(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> ownApp_;
    std::unique_ptr<detail::EventRouter> router_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* main_ = nullptr;
    TForm* active_ = nullptr;
    TForm* activating_ = nullptr;
    IErrorBox* errorBox_ = nullptr;
    bool inErrorBox_ = false;
    bool afterModal_ = false;
    bool running_ = false;
    bool terminated_ = false;
};

// The application object (nullptr until a TApplication exists).
extern TApplication* Application;

// The main window at once. Making the program's windows takes a while; before that, a window
// is shown and painted with the main window's caption, place and size and one line of text
// over its client area ("Loading..."). The first form made afterwards takes that window as its
// own (the same window on the screen, never a second one), and the line stays over the form's
// controls until HideStartLine, when the start-up has drawn the window's contents.
struct TStartWindowLook {
    std::string Caption;
    std::string Line;
    TColor Background = clBlack;
    TColor Text = clWhite;
    bool Maximised = false;
    int Left = 0, Top = 0, Width = 640, Height = 480;  // the outer bounds when not maximised
};
// Returns when the window has been painted, or after a quarter of a second when the window
// system is slower than that.
void ShowStartWindow(const TStartWindowLook& look);
bool StartLineShown();
void HideStartLine();
// The wall-clock instant of the start window's first paint, seconds since the epoch (0 if none).
double StartWindowPaintedAt();

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);  // restarts a running timer
    // A precise timer keeps to the millisecond and never ticks early; an ordinary one may
    // tick up to 5 % of its interval early or late, to share wake-ups with other timers.
    void SetPrecise(bool precise);

    TNotifyEvent OnTimer;

    // One tick now, at the event boundary, as the running timer gives it. Nothing
    // happens (false) when the timer is disabled, its interval is 0 or it has no handler.
    bool Fire();

private:
    void Update();
    std::unique_ptr<QTimer> timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};

// The font dialog. It keeps its last font: Execute opens it on Font (its family, size
// and the style the font really has) and, when the user accepts, puts the choice
// into Font (name, size, style; the colour stays) and returns true.
class TFontDialog : public TComponent {
public:
    explicit TFontDialog(TComponent* owner);
    TFont Font;
    bool Execute();

    // Tests: answer instead of showing the dialog (the function edits the font and
    // returns whether it was accepted). An empty function restores the real dialog.
    using Runner = std::function<bool(TFont& font)>;
    static void SetRunner(Runner runner);
};

// The Windows virtual-key code of a Qt key (0 when it has none). The window system's own code
// of the key (QKeyEvent::nativeVirtualKey) tells the right Windows key from the left one,
// which X11 hands over as the one Qt::Key_Meta for both.
uint16_t VirtualKeyFromQt(int qtKey, bool keypad, uint32_t nativeKey = 0);

}  // namespace vcl
