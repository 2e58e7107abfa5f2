// While it lives, a window shown modally is closed as soon as it is up (Cancel), so a test can
// run an entry that opens one without waiting for a user.
#pragma once

#include "core/window_globals.h"
#include "shell/celvo.h"
#include "vcl/gui/forms.h"

struct CloseModalWindows {
    vcl::TTimer timer{Celvo};
    CloseModalWindows() {
        timer.SetInterval(1);
        timer.OnTimer = [] {
            if (vcl::Application && !vcl::Application->modalStack.empty())
                vcl::Application->modalStack.back()->SetModalResult(vcl::mrCancel);
        };
        timer.SetEnabled(true);
    }
    ~CloseModalWindows() { timer.SetEnabled(false); }
};
