#include "appearance/model/film_settings.h"

#include "state/controls.h"
#include "vcl/runtime/numtext.h"

namespace appearance {

namespace {

struct TCaptionControls {
    const char *Text, *Size, *X, *Y;
};
const TCaptionControls CaptionControls[3] = {{"Edit107", "SpinEdit7", "SpinEdit10", "SpinEdit15"},
                                             {"Edit108", "SpinEdit8", "SpinEdit11", "SpinEdit16"},
                                             {"Edit109", "SpinEdit9", "SpinEdit14", "SpinEdit17"}};

// The sizes and positions a caption may have in the file.
constexpr int32_t CaptionNumberLimit = 100000;

}  // namespace

TFilmSettings FilmSettingsDefaults() {
    TFilmSettings s;
    s.Captions[0] = {"KOMETA   C/2012 S1 ISON", 24, 300, 170};
    s.Captions[1] = {"Nocna widoczność w dniu 24 grudnia 2013", 16, 290, 245};
    s.Captions[2] = {" ", 14, 330, 310};
    s.BoardColour = 6303760;
    s.CaptionColour = 6348799;
    s.Font = "Verdana";
    s.Stem = "test";
    s.LastFrame = "10";
    s.Folder = "film\\";
    return s;
}

const std::vector<std::string>& FilmFreeTextDefaults() {
    static const std::vector<std::string> lines = {"KOMETA   C/2012 S1 ISON", "Nocna widoczność w dniu 24 grudnia 2013"};
    return lines;
}

std::vector<std::string> FilmSettingsLines(const TFilmSettings& s) {
    std::vector<std::string> l;
    for (const TFilmCaption& c : s.Captions) l.push_back(c.Text);
    for (const TFilmCaption& c : s.Captions) l.push_back(vcl::IntToStr(c.Size));
    for (const TFilmCaption& c : s.Captions) l.push_back(vcl::IntToStr(c.X));
    for (const TFilmCaption& c : s.Captions) l.push_back(vcl::IntToStr(c.Y));
    l.push_back(vcl::IntToStr(static_cast<int32_t>(s.BoardColour)));
    l.push_back(vcl::IntToStr(static_cast<int32_t>(s.CaptionColour)));
    for (const std::string* text : {&s.Font, &s.Stem, &s.LastFrame, &s.Folder}) l.push_back(*text);
    return l;
}

TFilmSettings ParseFilmSettings(const std::vector<std::string>& lines, const char* file) {
    auto line = [&](int n) { return static_cast<size_t>(n) <= lines.size() ? lines[static_cast<size_t>(n - 1)] : std::string(); };
    auto number = [&](int n, int32_t lo, int32_t hi) { return vcl::FileInt(line(n), file, n, lo, hi); };
    TFilmSettings s;
    for (int i = 0; i < 3; ++i) {
        TFilmCaption& c = s.Captions[i];
        c.Text = line(1 + i);
        c.Size = number(4 + i, -CaptionNumberLimit, CaptionNumberLimit);
        c.X = number(7 + i, -CaptionNumberLimit, CaptionNumberLimit);
        c.Y = number(10 + i, -CaptionNumberLimit, CaptionNumberLimit);
    }
    s.BoardColour = static_cast<uint32_t>(number(13, INT32_MIN, INT32_MAX));
    s.CaptionColour = static_cast<uint32_t>(number(14, INT32_MIN, INT32_MAX));
    s.Font = line(15);
    s.Stem = line(16);
    s.LastFrame = line(17);
    s.Folder = line(18);
    return s;
}

TFilmSettings FilmSettingsFromControls(TControls& c) {
    TFilmSettings s;
    for (int i = 0; i < 3; ++i) {
        const TCaptionControls& k = CaptionControls[i];
        s.Captions[i] = {c.GetText(k.Text), c.GetValue(k.Size), c.GetValue(k.X), c.GetValue(k.Y)};
    }
    s.BoardColour = c.GetColour("Panel429");
    s.CaptionColour = c.GetFontColour("Panel429");
    s.Font = c.GetText("Edit110");
    s.Stem = c.GetText("Edit104");
    s.LastFrame = c.GetText("Edit105");
    s.Folder = c.GetText("Edit106");
    return s;
}

void ShowFilmSettings(TControls& c, const TFilmSettings& s) {
    for (int i = 0; i < 3; ++i) {
        const TCaptionControls& k = CaptionControls[i];
        c.SetText(k.Text, s.Captions[i].Text);
        c.SetValue(k.Size, s.Captions[i].Size);
        c.SetValue(k.X, s.Captions[i].X);
        c.SetValue(k.Y, s.Captions[i].Y);
    }
    c.SetColour("Panel429", s.BoardColour);
    c.SetFontColour("Panel429", s.CaptionColour);
    c.SetFontColour("Label657", s.CaptionColour);
    c.SetText("Edit110", s.Font);
    c.SetText("Edit104", s.Stem);
    c.SetText("Edit105", s.LastFrame);
    c.SetText("Edit106", s.Folder);
}

}  // namespace appearance
