// The objects' part of the main window: the GoTo icon panel Panel317 with its search
// sub-panels (the catalogue numbers Panel332, the Bayer letters Panel329, the constellations
// Panel327 with the description memo Memo17, the star names Panel330, the pulsars Panel331,
// the asteroid and comet searches, the comet entry Panel307 and the reference lists), and the
// search panel Panel3 with the body entries. The controls carry their names and run the
// handlers of TCelvoObjectCommands (objects/model).
//
// The main window derives from this class after vcl::TForm and constructs it with itself; it
// switches its timers in SetTimerEnabled, which this class shares with the other parts.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objects/model/objects_commands.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TCelvoObjects : public TCelvoObjectCommands {
public:
    explicit TCelvoObjects(vcl::TForm& window);
    TCelvoObjects(const TCelvoObjects&) = delete;
    TCelvoObjects& operator=(const TCelvoObjects&) = delete;
    const std::vector<vcl::TControl*>& ObjectControls() const { return controls_; }
    // The close handlers of the map's small read-out panels, whichever part made them: the
    // data-description help Panel375 (with Image357, Memo29), Label622 on Panel119, the
    // coordinate read-out Panel116 and the distance panel Panel11 with its labels. Run once
    // every part has made its controls; a control not made is left out.
    void BindReadOuts();

    vcl::TPanel *Panel317 = nullptr, *Panel332 = nullptr, *Panel329 = nullptr, *Panel327 = nullptr,
                *Panel330 = nullptr, *Panel331 = nullptr, *Panel324 = nullptr, *Panel325 = nullptr,
                *Panel376 = nullptr, *Panel377 = nullptr, *Panel378 = nullptr, *Panel3 = nullptr;
    vcl::TPanel *Panel120 = nullptr, *Panel35 = nullptr, *Panel433 = nullptr;
    vcl::TEdit *Edit3 = nullptr, *Edit5 = nullptr, *Edit12 = nullptr, *Edit15 = nullptr, *Edit22 = nullptr,
               *Edit87 = nullptr, *Edit88 = nullptr, *Edit16 = nullptr, *Edit85 = nullptr, *Edit111 = nullptr,
               *Edit4 = nullptr, *Edit13 = nullptr, *Edit84 = nullptr, *Edit33 = nullptr, *Edit24 = nullptr;
    vcl::TListBox *ListBox1 = nullptr, *ListBox2 = nullptr, *ListBox3 = nullptr, *ListBox4 = nullptr,
                  *ListBox5 = nullptr, *ListBox8 = nullptr, *ListBox9 = nullptr;
    vcl::TMemo* Memo17 = nullptr;
    // The object information along the bottom of the map, the user-list hand-over panel, the
    // description editor with its button, and the photograph and sky-picture panels.
    vcl::TPanel *Panel126 = nullptr, *Panel127 = nullptr, *Panel38 = nullptr, *Panel40 = nullptr,
                *Panel360 = nullptr, *Panel364 = nullptr, *Panel365 = nullptr;
    vcl::TMemo *Memo3 = nullptr, *Memo5 = nullptr;
    vcl::TMemo* Memo19 = nullptr;  // on Panel126 above Memo3: what the fields of a star's line mean
    vcl::TListBox* ListBox12 = nullptr;
    vcl::TEdit* Edit25 = nullptr;
    vcl::TImage *Image278 = nullptr, *Image279 = nullptr;
    vcl::TPanel* Panel340 = nullptr;
    vcl::TEdit* Edit86 = nullptr;
    vcl::TCheckBox *CheckBox40 = nullptr, *CheckBox56 = nullptr;
    vcl::TMemo* Memo14 = nullptr;
    vcl::TEdit *Edit93 = nullptr, *Edit94 = nullptr, *Edit95 = nullptr;
    vcl::TListBox *ListBox34 = nullptr, *ListBox35 = nullptr, *ListBox36 = nullptr;
    // The asteroid and comet searches and the comet entry.
    vcl::TPanel* Panel307 = nullptr;
    vcl::TLabel* Label387 = nullptr;
    vcl::TEdit *Edit53 = nullptr, *Edit56 = nullptr, *Edit68 = nullptr;
    vcl::TListBox *ListBox15 = nullptr, *ListBox18 = nullptr;
    vcl::TMemo* Memo11 = nullptr;
    // The variable-star lists (Algol and Sheliak minima, Miras, Cepheids, eclipsing stars and
    // the next extrema), the Mira light-curve panel and the brightness calculator.
    vcl::TListBox *ListBox26 = nullptr, *ListBox27 = nullptr, *ListBox28 = nullptr, *ListBox30 = nullptr,
                  *ListBox31 = nullptr, *ListBox32 = nullptr;
    vcl::TPanel *Panel341 = nullptr, *Panel210 = nullptr;
    vcl::TEdit *Edit51 = nullptr, *Edit52 = nullptr;
    vcl::TSpinEdit *SpinEdit12 = nullptr, *SpinEdit13 = nullptr;
    vcl::TLabel* Label334 = nullptr;
    // The titles of the office, diary and news panels run the text search too. Run once the
    // parts that make them have made their controls (again whenever one is made later); a
    // title not made is left out.
    void BindSearchTitles();
    // The user's object list and the entry panel of a typed object.
    vcl::TPanel *Panel106 = nullptr, *Panel266 = nullptr;
    vcl::TListBox* ListBox11 = nullptr;
    // The GoTo panel's search icons in a language: the button pictures they share with the
    // map's layer switches carry Polish captions, so the English display writes its caption
    // over the picture's (beside the symbol); the Polish display shows the pictures as loaded.
    // Keep the pictures after every load of the button pictures, then show the captions (the
    // reference panels' go pictures, painted only, take the word of the language too).
    void TakeSearchIconPictures();
    void ShowSearchIconCaptions(bool english);

protected:
    int ListBoxItemIndex(std::string_view listBox) override;
    bool EditsRunChangeHandlers() override { return true; }
    void SetWindowKeyPreview(bool on) override { form_.SetKeyPreview(on); }
    int InformationClientWidth() override { return form_.ClientWidth(); }
    int InformationClientHeight() override { return form_.ClientHeight(); }

private:
    struct TSearchIcon {
        vcl::TImage* Image;
        const char* Polish;   // drawn where no picture was loaded
        const char* English;
        std::shared_ptr<vcl::TBitmap> Loaded;  // the picture as loaded (none: the part's own drawing)
        std::shared_ptr<vcl::TBitmap> Shown;   // the picture as the captions of a language left it
    };
    // The English caption written over a search icon's picture, beside its symbol.
    static void WriteCaptionOver(vcl::TImage& image, const char* caption);
    std::vector<TSearchIcon> searchIcons_;
    // The go pictures of the galaxy-cluster, asterism and dictionary panels: no picture file
    // covers them, so their painted word follows the language with the search icons.
    struct TPaintedWord {
        vcl::TImage* Image;
        const char* Polish;
        const char* English;
    };
    std::vector<TPaintedWord> paintedWords_;
    // A control of the part, named and placed (the part's files make every kind through it).
    template <class T>
    T* Make(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int height) {
        T* control = vcl::MakeControl<T>(parent, name, left, top, width, height);
        controls_.push_back(control);
        return control;
    }
    vcl::TPanel* SubPanel(const std::string& name, int height);
    // A panel of the window, hidden until opened, in the objects' colours.
    vcl::TPanel* FloatingPanel(const std::string& name, int left, int top, int width, int height,
                               std::function<void()> click);
    vcl::TLabel* Text(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                      int top, std::function<void()> click = nullptr);
    vcl::TImage* Picture(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                         int top, int width, int height, std::function<void()> click);
    vcl::TPanel* Hidden(vcl::TWinControl* parent, const std::string& name, std::function<void()> click);
    vcl::TEdit* Field(vcl::TWinControl* parent, const std::string& name, const std::string& text, int left, int top,
                      int width);
    vcl::TListBox* List(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int height,
                        std::function<void()> click);
    void CreateIconPanel();
    void CreateCataloguePanel();
    void CreateBayerPanel();
    void CreateConstellationPanel();
    void CreateNamePanel();
    void CreatePulsarPanel();
    void CreateSearchPanel();
    void CreateInformationPanel();  // information_panels.cpp
    void CreateEditorAndPictures();  // information_panels.cpp
    void CreateUserListPanels();     // user_list_panels.cpp
    vcl::TPanel* Button(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                        int top, int width, int height, std::function<void()> click);
    void CreateReferencePanels();
    void CreateTextSearchPanel();
    void CreateAsteroidPanel();     // minor_body_panels.cpp
    void CreateCometPanel();        // minor_body_panels.cpp
    void CreateCometEntryPanel();   // minor_body_panels.cpp
    void CreateVariableStarLists();   // variable_star_panels.cpp
    void CreateLightCurvePanel();     // variable_star_panels.cpp
    void CreateCalculatorPanel();     // variable_star_panels.cpp
    vcl::TControl* FindOnWindow(std::string_view name);

    vcl::TForm& form_;
    std::vector<vcl::TControl*> controls_;
};
