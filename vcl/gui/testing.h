// GUI tests: what the shared test main (vcl/gui/test_main.cpp, target
// vcl_gui_test_main) sets up before the tests run, and helpers for the tests.
//
// The test main sets QT_QPA_PLATFORM=offscreen unless the environment names another
// platform (so the same binary also runs under Xvfb), creates the Qt application and
// the TApplication, and installs recording fakes: the error box records instead of
// showing, the opener and the sound record their calls, and the font dialog answers
// "cancel" unless a test sets TFontDialog::SetRunner. Link a GUI test with
//   velmora_add_test(name SOURCES ... LIBS vcl_gui_test_main ... GUI)
#pragma once
#include "vcl/gui/forms.h"
#include "vcl/runtime/platform.h"

namespace vcl::test {

RecordingErrorBox& Errors();
RecordingOpener& Opener();
RecordingSound& Sound();
// Runs pending events (queued updates of lists and memos, repaints, posted calls).
void ProcessEvents();

}  // namespace vcl::test
