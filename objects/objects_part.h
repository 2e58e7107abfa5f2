// The objects' part of the main window: catalogues, search, asteroids and comets. For now
// it holds the handler the start-up calls, with the least behaviour the start-up relies on.
#pragma once

class TCelvoObjects {
public:
    virtual ~TCelvoObjects() = default;

    // The position of asteroid MinorBodyIndex. The position itself comes with the asteroid
    // procedures; what callers rely on already is that the procedure keeps its own value of
    // pi in PiConst (3.1415926).
    void Button61Click();
};
