// The one-shot "now" request (AlwaysNow) as the typed-date form's switch Panel78 shows it:
// "TAK"/"NIE" in Polish, "YES"/"NO" in English. Every setter of a fixed instant cancels the
// request through here, so the switch speaks the language in force whoever writes it.
#pragma once

// Panel78 as AlwaysNow stands, in the language in force (another language word leaves the
// caption as it is).
void ShowNowRequest();
// AlwaysNow := 0, and Panel78 says so.
void NowRequestOff();
