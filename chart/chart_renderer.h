// The printed chart: one drawing of the generator's settings on a 2000 x 2000 bitmap, layer
// by layer on one canvas whose pen, brush and font carry from step to step (each step sets
// only what it names, so the order of the layers is part of the picture), saved as a BMP
// file and handed to the opener. Each layer is drawn in a file of its own.
#pragma once
#include <exception>
#include <functional>
#include <string>

#include "chart/model/generator.h"
#include "chart/model/label_placement.h"
#include "chart/model/map_settings.h"
#include "chart/model/minor_body_layers.h"
#include "chart/model/projection.h"
#include "vcl/gui/graphics.h"

namespace chart {

// How far a drawing has come, told after each of its steps (0 < fraction <= 1, rising, 1 after
// the last); its answer false stops the drawing there.
using TChartProgress = std::function<bool(double fraction)>;

// Raised by a drawing that was stopped: no chart file is written and nothing is opened.
struct EChartStopped : std::exception {
    const char* what() const noexcept override { return "chart stopped"; }
};

class TChartRenderer {
public:
    // `minorBodies`: the main window's asteroid and comet procedures (none: no minor bodies).
    explicit TChartRenderer(TMapSettings& settings, TMinorBodyProcedures minorBodies = {},
                            TChartProgress progress = {});

    // The whole run. A failure of a layer or of the save raises its error; then no chart file
    // is written (an old one stays whole) and nothing is opened. Stopped by the progress,
    // it raises EChartStopped.
    void Run();
    // The drawing alone, without saving (for the run and for tests).
    void Draw();
    vcl::TBitmap& Bitmap() { return bitmap_; }
    const TChartParams& Chart() const { return chart_; }
    const std::string& File() const { return file_; }
    // What the last drawing wrote: each label shown with its cell, and the star discs.
    struct TDrawnLabel {
        std::string Text;
        TLabelBox Box;
        bool OverStars = false;  // on a white ground over the discs of stars fainter than Yield
        long double Yield = 0;
        TChartPoint Object;      // the labelled object's centre
    };
    const std::vector<TDrawnLabel>& DrawnLabels() const { return drawnLabels_; }
    const std::vector<TStarDisc>& DrawnStars() const { return stars_; }

private:
    void Start();
    // The layers in their order.
    void DrawEcliptic();            // 1
    void DrawBigAsterisms();        // 2
    void DrawSmallAsterisms();      // 3
    void DrawDeepSky();             // 4
    void DrawGrid();                // 5
    void DrawBoundaries();          // 6
    void DrawSatelliteEvents();     // 7 and 8
    void DrawConstellationNames();  // 9
    void DrawAsteroids();           // 10
    void DrawComets();              // 11
    void DrawEphemerisTracks();     // 12
    void DrawMinorBodies(const std::vector<TMinorBodyMark>& marks, bool comet);
    void DrawBodies();              // 13
    void DrawObjectMark();          // 14
    void DrawFigures();             // 15
    void DrawStars();               // 16
    void DrawStarLabels();          // 17
    void DrawDoubleStars();         // 18
    void DrawVariableStars();       // 19
    void DrawLabels();              // the labels of layers 2 to 4, 9 and 17 to 19, placed clear of each other
    void DrawPage();                // 20: outline, margins, texts
    void DrawLegend();              // 20: legend and magnitude scale
    void SaveAndOpen();             // 21

    vcl::TCanvas& Canvas() { return bitmap_.Canvas(); }
    bool Checked(const char* control) const { return settings_.Checked(control); }
    void Line(TChartPoint a, TChartPoint b);
    // A label in the canvas's font as it stands, measured now and written by DrawLabels where
    // the placement puts it; `object` and `clearance` give the labelled object's centre and
    // half-size, `priority` its magnitude; `region` marks the name of a region. A label with a
    // `kind` is shown once among those of the same kind and text. The names of regions and
    // asterisms keep clear of the stars bright enough to be named; an object's label of the
    // stars no fainter than the object.
    void QueueLabel(const TChartLabel& label, TChartPoint object, int32_t clearance, long double priority,
                    bool region = false, const std::string& kind = {});

    TMapSettings& settings_;
    TMinorBodyProcedures procedures_;
    TChartProgress progress_;
    vcl::TBitmap bitmap_;
    TChartParams chart_;
    TPageRect page_;
    std::string file_;
    struct TQueuedLabel {
        TLabelRequest Request;
        std::string Text;
        vcl::TFont Font;
    };
    std::vector<TQueuedLabel> queued_;
    std::vector<TDrawnLabel> drawnLabels_;
    std::vector<TStarDisc> stars_;
};

// The generator's handlers with the renderer: "Rysuj mapę" and "TAK" draw the chart of the
// settings and write it.
class TChartCommands : public TMapaCommands {
public:
    void Button30Click() override;
    // The main window's asteroid and comet position procedures; it installs them.
    TMinorBodyProcedures MinorBodies;

protected:
    // Told how far each drawing has come; false stops it (the window shows the share and
    // offers the stop). A stopped drawing ends the command quietly.
    virtual bool ChartProgress(double /*fraction*/) { return true; }
};

}  // namespace chart
