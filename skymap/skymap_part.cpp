#include "skymap/skymap_part.h"
#include "skymap/layer_paint.h"

#include "core/window_globals.h"
#include "skymap/window_controls.h"
#include "state/control_store.h"

TCelvoSkyMap::TCelvoSkyMap(vcl::TForm& window)
    : window_(window), windowControls_(std::make_unique<TWindowControls>(window)),
      bitmap_(std::make_unique<vcl::TBitmap>()) {
    // Until the window installs its own look-up of controls by name, this part's.
    if (&Controls() == &ControlStore()) SetControls(windowControls_.get());
    skymap::AttachLayerDraws();
    // The star limit the settings file keeps, in a hidden edit as the window was designed.
    Edit21 = new vcl::TEdit(&window_);
    Edit21->Name = "Edit21";
    Edit21->SetText("11,5");
    Edit21->Hide();
    CreateObjectPanel();
    CreateLimitsPanel();
    CreateCentrePanels();
    CreateMoonPanel();
    CreateOccultationNotice();
}

TCelvoSkyMap::~TCelvoSkyMap() {
    if (&Controls() == windowControls_.get()) SetControls(nullptr);
}

void TCelvoSkyMap::EndFilmRecording() { FilmRecording = 0; }

vcl::TControl* TCelvoSkyMap::FindMapControl(std::string_view name) const { return windowControls_->Find(name); }
