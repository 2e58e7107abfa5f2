// The main window's shared astronomical procedures. They keep the names of the hidden
// push buttons that carry them on the main window and work through the globals of
// core/time_globals.h and their own headers. The window derives from this class and
// overrides the hooks to show the results in its controls; without a window the hooks
// do nothing, so the computations run in tests and benchmarks.
#pragma once

class TCelvoAstro {
public:
    virtual ~TCelvoAstro() = default;

    // --- procedures (each file of core/ adds its own below, grouped by topic) ---

    // Jupiter's moons and Saturn's ring tilt (core/galilean.cpp)
    void Ksiezyce_Jowisza();  // GalileanMoonX/Y, JupiterDiscRadius for CurrentJD
    void Button34Click();     // "nachyl pierścieni": SaturnRingTilt from SaturnRingInput

    // --- hooks for captions the window shows (empty without a window) ---
};

// The instance in force: the main window once it exists, a plain one before.
TCelvoAstro* Astro();
void SetAstro(TCelvoAstro* instance);
