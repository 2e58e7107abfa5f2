#include "state/colour_files.h"

#include <algorithm>
#include <vector>

#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"
#include "state/colours.h"


const char* const FirstColourFile = "./colours.txt";
const char* const SecondColourFile = "./colours2.txt";
const char* const PrintColourFile = "./colours_to_print.txt";
const char* const DefaultColourFile = "./colours_default.txt";

namespace {
bool startUpColoursLoaded = false;
}

void ReadColourFile(const std::string& name, int count) {
    count = std::clamp(count, 0, ColourTableSize);
    vcl::TextFile f;
    f.Assign(name);
    f.Reset();
    // Read into a scratch copy: a bad line must not leave the table half replaced.
    std::vector<int32_t> values(count + 1);
    for (int k = 1; k <= count; ++k) {
        const std::string line = f.ReadLn();
        try {
            values[k] = vcl::StrToInt(line);
        } catch (const vcl::EConvertError&) {
            throw vcl::EConvertError("'" + line + "' is not a valid integer value (" + name +
                                     ", line " + std::to_string(k) + ")");
        }
    }
    f.Close();
    std::copy(values.begin() + 1, values.end(), ColourTable + 1);
    vcl::MarkLoaded(name);
}

void WriteColourFile(const std::string& name, int count) {
    // The table holds known colours only once a whole set was read into it (at start-up the
    // first screen set; the print set while it is shown).
    vcl::RequireLoaded(name, {PrinterColoursActive == 1 ? PrintColourFile : FirstColourFile});
    count = std::clamp(count, 0, ColourTableSize);
    vcl::TextFile f;
    f.Assign(name);
    f.Rewrite();
    for (int k = 1; k <= count; ++k) f.WriteLn(vcl::IntToStr(ColourTable[k]));
    f.Close();  // the new file replaces the old one only here
}

bool LoadStartUpColours() {
    if (startUpColoursLoaded) return false;
    ReadColourFile(FirstColourFile, ColourTableSize);
    PrinterColoursActive = 0;
    EditedColourSlot = 1;
    ColourSet = 1;
    startUpColoursLoaded = true;
    return true;
}

void ResetStartUpColours() { startUpColoursLoaded = false; }

// Each load changes the set flags only once its file has been read whole, so the flags
// always name the file the table came from.
void LoadFirstScreenSet() {
    ReadColourFile(FirstColourFile, ColourTableSize);
    PrinterColoursActive = 0;
    ColourSet = 1;
}

void LoadSecondScreenSet() {
    ReadColourFile(SecondColourFile, ColourShortSetSize);
    PrinterColoursActive = 0;
    ColourSet = 2;
}

void LoadPrintSet() {
    ReadColourFile(PrintColourFile, ColourTableSize);
    PrinterColoursActive = 1;
}

void LoadDefaultColours() {
    // The defaults are later saved into the active screen set's file.
    ReadColourFile(DefaultColourFile, ColourShortSetSize);
    PrinterColoursActive = 0;
}

void SaveFirstScreenSet() {
    WriteColourFile(FirstColourFile, ColourTableSize);
    ColourSet = 1;
}

void SaveSecondScreenSet() {
    WriteColourFile(SecondColourFile, ColourShortSetSize);
    ColourSet = 2;
}

void SavePrintSet() { WriteColourFile(PrintColourFile, ColourTableSize); }

void BackToScreenColours() { LoadFirstScreenSet(); }

bool SwitchPrintColours() {
    if (PrinterColoursActive == 0) {
        LoadPrintSet();
        return true;
    }
    BackToScreenColours();
    return false;
}

bool LeavePrintColoursOnMapPress(int32_t alwaysNightSky) {
    if (PrinterColoursActive != 1 || alwaysNightSky != 1) return false;
    BackToScreenColours();
    return true;
}

std::string ActiveColourFile() {
    if (PrinterColoursActive == 1) return PrintColourFile;
    return ColourSet == 2 ? SecondColourFile : FirstColourFile;
}

void SaveColoursAtExit() { WriteColourFile(ActiveColourFile(), ColourTableSize); }
