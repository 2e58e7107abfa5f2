// A small window made of the layer's parts, grabbed to a picture for a person to look at
// (velmora-gui-demo-<process id>.png in the temporary folder, so that runs at the same time
// do not write one file) and checked at a few pixels.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <memory>

#include "vcl/gui/testing.h"
#include "vcl/gui/vcl.h"

using namespace vcl;

namespace {

// Builds a form with one of each common control plus a sky drawn on an image's canvas, then shows
// it, grabs it to a picture and checks that. The constructor fixes every position, and the test
// reads pixels at those same positions, so moving a part or changing a colour means changing the
// checks too.
class TDemo : public TForm {
public:
    TPanel* Panel1;
    TLabel* Label1;
    TListBox* ListBox1;
    TImage* Image1;
    TCheckBox* CheckBox1;
    TEdit* Edit1;

    TDemo() {
        SetCaption("Velmora demo");
        SetClientWidth(520);
        SetClientHeight(340);
        SetColor(RGB(16, 16, 40));
        Font.SetName("Tahoma");
        Font.SetHeight(13);

        Panel1 = new TPanel(this);
        Panel1->SetBounds(10, 10, 500, 36);
        Panel1->SetColor(RGB(0, 34, 119));
        Panel1->Font.SetColor(clWhite);
        Panel1->Font.SetStyle(fsBold);
        Panel1->SetCaption("KSIĘŻYCE  SATURNA");

        Label1 = new TLabel(this);
        Label1->SetLeft(12);
        Label1->SetTop(56);
        Label1->Font.SetColor(clYellow);
        Label1->Font.SetHeight(16);
        Label1->SetCaption("Zażółć gęślą jaźń — Łódź, Świnoujście");

        ListBox1 = new TListBox(this);
        ListBox1->SetBounds(12, 86, 170, 170);
        ListBox1->Font.SetName("Courier New");
        ListBox1->SetSorted(true);
        for (const char* s : {" Messier: M 31", " NGC 7000", " Gwiazda: Wega", " IC 434", "  tytuł listy"})
            ListBox1->Items.Add(s);
        // The index counts sorted rows, so it is set after the items are in: row 2 is " IC 434",
        // not the third string added.
        ListBox1->SetItemIndex(2);

        CheckBox1 = new TCheckBox(this);
        CheckBox1->SetBounds(12, 266, 170, 20);
        CheckBox1->Font.SetColor(clWhite);
        CheckBox1->SetCaption("wsp rów");
        CheckBox1->SetChecked(true);

        Edit1 = new TEdit(this);
        Edit1->SetBounds(12, 292, 170, 24);
        Edit1->SetText("12,5");

        Image1 = new TImage(this);
        Image1->SetBounds(196, 86, 314, 240);
        // Drawn only after SetBounds, because DrawSky takes its size from the canvas.
        DrawSky(Image1->Canvas());
    }

    // The background and grid follow the canvas size, but the ring, figure and captions sit at
    // fixed coordinates that suit 314 by 240.
    static void DrawSky(TCanvas& c) {
        const int w = c.ClipRect().Width(), h = c.ClipRect().Height();
        c.Brush.SetColor(clBlack);
        c.Pen.SetStyle(psClear);
        // Without a pen the fill stops one pixel short at the right and bottom, hence the + 1.
        c.Rectangle(0, 0, w + 1, h + 1);
        c.Pen.SetStyle(psSolid);
        c.Pen.SetColor(RGB(0, 90, 60));
        for (int i = 1; i < 6; ++i) {  // a grid of lines
            // Multiplying before dividing keeps rounding from adding up: for w = 314 the last
            // vertical line is at 261, where 5 * (314 / 6) would give 260.
            c.MoveTo(0, i * h / 6);
            c.LineTo(w, i * h / 6);
            c.MoveTo(i * w / 6, 0);
            c.LineTo(i * w / 6, h);
        }
        c.Pen.SetColor(clWhite);
        c.Pen.SetWidth(2);
        c.Brush.SetStyle(bsClear);
        c.Ellipse(60, 30, 260, 210);  // the horizon ring
        c.Pen.SetWidth(1);
        c.Pen.SetColor(clAqua);
        c.MoveTo(160, 120);  // a constellation figure
        for (auto [x, y] : {std::pair{190, 90}, {230, 100}, {240, 140}, {200, 160}})
            c.LineTo(x, y);
        // Giving the brush a colour also ends bsClear, so the discs are filled; the opaque caption
        // below relies on the same.
        c.Brush.SetColor(clYellow);  // stars: small discs
        c.Pen.SetColor(clYellow);
        for (auto [x, y, r] : {std::tuple{160, 120, 3}, {190, 90, 2}, {230, 100, 4}, {240, 140, 2}, {200, 160, 3}})
            c.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
        c.Font.SetName("Arial");
        c.Font.SetSize(9);
        c.Font.SetColor(clWhite);
        c.Brush.SetStyle(bsClear);
        c.TextOut(236, 92, "Wega");
        c.Font.SetName("Symbol");
        c.Font.SetSize(12);
        c.TextOut(164, 104, "a");
        c.Font.SetName("Verdana");
        c.Font.SetSize(8);
        c.Brush.SetColor(RGB(80, 0, 0));
        c.Font.SetColor(clYellow);
        c.TextOut(8, 8, " N ");  // opaque caption
    }
};

}  // namespace

TEST(Demo, WindowIsGrabbedToAPicture) {
    auto demo = std::make_unique<TDemo>();
    demo->Show();
    vcl::test::ProcessEvents();
    // A fixed format lets the picture compare equal to the reloaded file, and makes pixels opaque
    // as qRgb gives them.
    const QImage shot = demo->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.width(), 520);
    ASSERT_EQ(shot.height(), 340);
    const QString file = QDir::temp().filePath(
        QStringLiteral("velmora-gui-demo-%1.png").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(shot.save(file));
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), shot);  // the picture on disk is the window
    RecordProperty("picture", file.toStdString());
    EXPECT_EQ(shot.pixel(3, 3), qRgb(16, 16, 40));           // form colour
    EXPECT_EQ(shot.pixel(30, 30), qRgb(0, 34, 119));         // panel colour RGB(0, 34, 119)
    // Image1 starts at (196, 86); its point (200, 100) lies between grid lines and off the ring
    // and figure.
    EXPECT_EQ(shot.pixel(196 + 200, 86 + 100), qRgb(0, 0, 0));  // sky
    EXPECT_EQ(shot.pixel(196 + 230, 86 + 100), qRgb(255, 255, 0));  // a star
    // One pixel inside the text's corner at (8, 8), where the leading blank leaves only
    // background.
    EXPECT_EQ(shot.pixel(196 + 9, 86 + 9), qRgb(80, 0, 0));  // the opaque caption's cell
    // Added last, yet first once sorted: its second blank sorts before any letter.
    EXPECT_EQ(demo->ListBox1->Items[0], "  tytuł listy");
    demo->Hide();
}
