// The draw column of the table of map layers: each layer's draw function, by the layer's name.
#include "skymap/layer_paint.h"
#include "state/map_layers.h"

// In the layers' own files.
void DrawPulsars(skymap::TLayerPaint& p);         // pulsars_carbon.cpp
void DrawCarbonStars(skymap::TLayerPaint& p);     // pulsars_carbon.cpp
void DrawNgc(skymap::TLayerPaint& p);             // deep_sky.cpp
void DrawPalomar(skymap::TLayerPaint& p);         // deep_sky.cpp
void DrawCollinder(skymap::TLayerPaint& p);       // deep_sky.cpp
void DrawMelotte(skymap::TLayerPaint& p);         // deep_sky.cpp
void DrawHerschel(skymap::TLayerPaint& p);        // deep_sky.cpp
void DrawDarkNebulae(skymap::TLayerPaint& p);     // deep_sky.cpp
void DrawIc(skymap::TLayerPaint& p);              // deep_sky.cpp
void DrawSmallAsterisms(skymap::TLayerPaint& p);  // constellations.cpp
void DrawGalaxyClusters(skymap::TLayerPaint& p);  // variables_doubles.cpp
void DrawMessier(skymap::TLayerPaint& p);         // messier_caldwell.cpp (with the Hyades)
void DrawCaldwell(skymap::TLayerPaint& p);        // messier_caldwell.cpp
void DrawVariableStars(skymap::TLayerPaint& p);   // variables_doubles.cpp
void DrawDoubleStars(skymap::TLayerPaint& p);     // variables_doubles.cpp
void DrawAsteroids(skymap::TLayerPaint& p);       // minor_bodies.cpp
void DrawComets(skymap::TLayerPaint& p);          // minor_bodies.cpp
void DrawStarName(skymap::TLayerPaint& p);        // star_names.cpp (with each bright star)

namespace skymap {

void AttachLayerDraws() {
    static const struct {
        const char* Layer;
        void (*Draw)(TLayerPaint&);
    } draws[] = {
        {"Pulsar", DrawPulsars},
        {"Carbon", DrawCarbonStars},
        {"NGC", DrawNgc},
        {"Palomar", DrawPalomar},
        {"Collinder", DrawCollinder},
        {"Melotte", DrawMelotte},
        {"Herschel", DrawHerschel},
        {"Dark nebulae", DrawDarkNebulae},
        {"IC", DrawIc},
        {"Asterisms", DrawSmallAsterisms},
        {"Galaxy clusters", DrawGalaxyClusters},
        {"Messier", DrawMessier},
        {"Caldwell", DrawCaldwell},
        {"Variable stars", DrawVariableStars},
        {"Double stars", DrawDoubleStars},
        {"Asteroids", DrawAsteroids},
        {"Comets", DrawComets},
        {"Star names", DrawStarName},
    };
    for (const auto& d : draws)
        if (TMapLayer* layer = FindMapLayer(d.Layer)) layer->Draw = d.Draw;
}

}  // namespace skymap
