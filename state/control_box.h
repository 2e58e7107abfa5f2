// A control's place and size within its parent; for a window, its outer place and size.
#pragma once

struct TControlBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool operator==(const TControlBox&) const = default;
};
