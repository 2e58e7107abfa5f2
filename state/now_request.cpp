#include "state/now_request.h"

#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_text.h"

void ShowNowRequest() {
    const bool on = AlwaysNow == 1;
    if (UiLanguage == "polski") controls::SetText("Panel78", on ? "TAK" : "NIE");
    else if (UiLanguage == "english") controls::SetText("Panel78", on ? "YES" : "NO");
}

void NowRequestOff() {
    AlwaysNow = 0;
    ShowNowRequest();
}
