// A canvas drawing in its true colours for a while (a picture the window shows through the
// display mode, a frame written as it will be saved), then as it drew before.
#pragma once
#include "vcl/gui/graphics.h"

namespace vcl {

class TTrueColoursWhile {
public:
    explicit TTrueColoursWhile(TCanvas& canvas) : canvas_(canvas), kept_(canvas.TrueColours()) {
        canvas.SetTrueColours(true);
    }
    ~TTrueColoursWhile() { canvas_.SetTrueColours(kept_); }
    TTrueColoursWhile(const TTrueColoursWhile&) = delete;
    TTrueColoursWhile& operator=(const TTrueColoursWhile&) = delete;

private:
    TCanvas& canvas_;
    bool kept_;
};

}  // namespace vcl
