// The main window's part of mouse, keyboard, timers, menus and the hover hint line: the
// top bar with its hint line, the icon bar, the MENU and FUNKCJE panels, the function tiles
// and a few notices, with the window's own mouse, wheel and key
// events and its timers bound to the handlers of TCelvoInteractionCommands.
//
// The main window derives from this class after vcl::TForm and the other parts, constructs
// it with itself and the time control's timer ticks (the other parts' commands it runs by
// name), and once it has made its timers and its own controls binds them:
//
//   class TCelvo : public vcl::TForm, ..., public TCelvoInteraction {
//       TCelvo() : ..., TCelvoInteraction(static_cast<vcl::TForm&>(*this), *this) {
//           ... Timer[1..12] created, own controls created ...
//           BindWindow(Timer);
//       }
//       void SetTimerEnabled(int timer, bool enabled) override { Timer[timer]->SetEnabled(enabled); }
//   };
//
// Every control created here carries its name (Panel140, Label349, Image138 ...) in Name and
// sits in the window's control tree, so Controls() reaches it by that name.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/interaction/model/interaction_commands.h"
#include "timectl/model/timer_ticks.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TWindowControls;

class TCelvoInteraction : public TCelvoInteractionCommands {
public:
    TCelvoInteraction(vcl::TForm& window, TTimeTicks& timeTicks);
    ~TCelvoInteraction() override;
    TCelvoInteraction(const TCelvoInteraction&) = delete;
    TCelvoInteraction& operator=(const TCelvoInteraction&) = delete;

    // The twelve timers get their intervals, their state at design and their ticks; the
    // hover hints go onto every control of the window that has one (those of the other
    // parts too); the notices of other parts that close on a click get their click.
    void BindWindow(vcl::TTimer* const (&timers)[13]);

    // --- controls of this part ---
    vcl::TPanel* Panel140 = nullptr;  // the top bar
    vcl::TLabel* Label252 = nullptr;  // its status text
    vcl::TLabel* Label349 = nullptr;  // its hint
    vcl::TPanel* Panel275 = nullptr;  // the icon bar
    vcl::TPanel* Panel276 = nullptr;  // "Graphs": slides the icon bar
    vcl::TPanel* Panel339 = nullptr;  // MENU
    vcl::TPanel* Panel318 = nullptr;  // FUNKCJE
    vcl::TPanel* Panel350 = nullptr;  // the variable-star choice
    vcl::TPanel* Panel103 = nullptr;  // thanks
    vcl::TPanel* Panel248 = nullptr;  // "Kliknij tutaj          Click here"
    vcl::TMemo* Memo25 = nullptr;     // the night-mode notice
    vcl::TPanel* Panel105 = nullptr;  // "MENU" of the object layers

    // The menu icons that the button loader has just given a picture keep it as their
    // ground and write their caption beside the picture's symbol (not those whose picture
    // file is among the loader's missing ones).
    void TakeIconPictures(const std::vector<std::string>& missingPictures);
    // Paints the menu and icon bar entries again when the language or the display mode has
    // changed: at once when either is applied, so a menu opens in it.
    void RepaintIcons();

protected:
    int WindowClientWidth() const override { return window_.ClientWidth(); }
    int WindowClientHeight() const override { return window_.ClientHeight(); }
    int WindowWidth() const override { return window_.Width(); }
    void SetKeyPreview(bool on) override { window_.SetKeyPreview(on); }
    void SetMapCursor(bool cross) override;
    void MinimiseWindow() override;
    void RepeatPointerMove() override;
    void ShowSaturnWindow() override;
    void ShowChartGenerator() override;

private:
    vcl::TControl* Find(std::string_view name) const;
    // Builders: a captioned panel that acts as a button, a picture tile with its caption.
    vcl::TPanel* Tile(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                      int top, int width, int height, std::function<void()> click);
    vcl::TImage* Icon(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                      int top, int width, int height, std::function<void()> click);
    // A picture button with a caption in each language, painted in UiLanguage's.
    vcl::TImage* MenuIcon(vcl::TWinControl* parent, const std::string& name, const char* polish, const char* english,
                          int left, int top, std::function<void()> click);
    void CreateTopBar();       // menus.cpp
    void CreateCentreReadOuts();  // menus.cpp
    void CreateMenuPanels();   // menus.cpp
    void CreateIconBar();      // menus.cpp
    void CreateTiles();        // menus.cpp
    void CreatePanels();       // menus.cpp: thanks, notices
    void CreateHintLine();     // hint_line.cpp
    void BindHints();          // hint_line.cpp
    void BindMouse();          // mouse.cpp
    void BindKeys();           // keyboard.cpp
    void BindTimers(vcl::TTimer* const (&timers)[13]);  // timers.cpp

    vcl::TForm& window_;
    TTimeTicks& timeTicks_;
    std::unique_ptr<TWindowControls> controls_;
    struct TMenuIcon {
        vcl::TImage* Image;
        const char* Polish;
        const char* English;
        std::shared_ptr<vcl::TBitmap> Picture{};  // the button picture under the caption, once loaded
    };
    std::vector<TMenuIcon> icons_;
    std::string iconLook_;  // the language and display mode the icons were painted in
};
