/*
 * Holds the pointer to the instance in force; setting null brings back the plain one.
 */
#include "core/celvo_astro.h"

#include "core/commands.h"

namespace {
TCelvoAstro gPlainAstro;
TCelvoAstro* gAstro = &gPlainAstro;
}  // namespace

TCelvoAstro* Astro() { return gAstro; }
void SetAstro(TCelvoAstro* instance) { gAstro = instance ? instance : &gPlainAstro; }

void TCelvoAstro::Redraw() { RedrawSkyMap(); }
