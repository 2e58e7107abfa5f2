// The GUI half of the platform layer in one include: forms, controls, timers, canvas,
// pictures, the application object and the desktop services.
//
// Reading guide:
//   types.h     colours (0x00BBGGRR), TPoint/TRect, shift state, mouse buttons,
//               virtual-key codes, cursors, style enumerations
//   graphics.h  TFont, TPen, TBrush, TCanvas (drawing rules), TBitmap, TPicture
//   strings.h   TStrings (items of lists, lines of memos)
//   controls.h  TComponent, TControl (common properties and events), TWinControl
//   stdctrls.h  TPanel, TGroupBox, TLabel, TImage, TShape, TButton, TCheckBox,
//               TRadioButton, TEdit, TSpinEdit, TListBox, TMemo, TComboBox, TMonthCalendar
//   forms.h     TForm, TApplication / Application, the error box, TTimer, TFontDialog
//   desktop.h   DesktopOpener and DesktopSound behind vcl::Opener() and vcl::Sound()
#pragma once
#include "vcl/gui/controls.h"
#include "vcl/gui/desktop.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/graphics.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/gui/strings.h"
#include "vcl/gui/types.h"
