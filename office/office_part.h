// The office part of the main window: the office panel Panel394 ("BIURO - pomoc podręczna")
// with its backdrop Panel406 and its tiles, and the links panel Panel359 with its ten set
// buttons and 24 link buttons. The controls carry their names and run the handlers of
// TCelvoOfficeCommands (office/model); this part opens the two office windows. The main
// window binds the close handlers of other parts' panels (BindOffice) once they exist.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "office/model/office_commands.h"
#include "state/startup_files.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TCelvoOffice : public TCelvoOfficeCommands {
public:
    explicit TCelvoOffice(vcl::TForm& window);
    TCelvoOffice(const TCelvoOffice&) = delete;
    TCelvoOffice& operator=(const TCelvoOffice&) = delete;

    // The picture panels of the objects part and the message panels of the time and
    // settings parts, bound to the office's close handlers.
    void BindOffice();
    // After the pictures are loaded: the notebooks' tile keeps the symbol of its picture.
    void TakeOfficePictures();
    // The pictures the office paints itself (the headers and the close icon), painted again:
    // a canvas paints in the display mode in force.
    void PaintOfficePictures();

    vcl::TPanel *Panel406 = nullptr, *Panel394 = nullptr;
    vcl::TImage *Image390 = nullptr, *Image397 = nullptr;
    vcl::TLabel* Label629 = nullptr;
    vcl::TPanel *Panel395 = nullptr, *Panel397 = nullptr, *Panel396 = nullptr, *Panel401 = nullptr,
                *Panel399 = nullptr;
    vcl::TPanel* Panel359 = nullptr;
    vcl::TImage *Image398 = nullptr, *Image275 = nullptr;
    vcl::TLabel* Label642 = nullptr;
    vcl::TButton *Button115 = nullptr, *Button116 = nullptr;
    std::array<vcl::TButton*, 10> SetButtons{};   // Button120 .. Button129
    std::array<vcl::TButton*, LinkCount> LinkButtons{};  // link k at [k - 1]
    vcl::TPanel* Panel320 = nullptr;  // the link editing panel, never shown

protected:
    // The window's commands "ShowCardFileWindow" and "ShowNotebookWindow": the card files
    // and the notebooks, modally.
    void ShowCardFileWindow();
    void ShowNotebookWindow();

private:
    vcl::TPanel* Tile(const std::string& name, const std::string& caption, int left, int top, const char* picture,
                      const char* label, const char* icon, int iconLeft, int iconWidth, std::function<void()> entry);
    void CreateOfficePanel();
    void CreateLinksPanel();
    vcl::TForm& form_;
};
