/*
 * Holds the chart settings in two arrays, numbers and texts, both indexed by a constant table of
 * fields that gives the limits and starting values. Names lead to indices through a hash map. The
 * setters store a value only when it differs and then call Changed, which applies the rules that
 * tie fields together and afterwards calls OnChanged. Files are read and written by layouts, lists
 * of control names in line order. Besides its own members the class updates the globals
 * MapPageRect and ChartStarLimit.
 */
#include "chart/model/map_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "chart/model/chart_globals.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"

namespace chart {

namespace {

using K = TFieldKind;

// A flag keeps 1 or 0 in the same integer array as the numbers.
TMapField Flag(const char* control, bool set, const char* caption) {
    return {control, "", K::Flag, 0, 1, 1, set ? 1 : 0, "", caption};
}
// Both limits are inclusive. The step is only reported by Increment; SetValue does not round to
// it.
TMapField Spin(const char* control, int32_t min, int32_t max, int32_t step, int32_t form, const char* caption) {
    return {control, "", K::Integer, min, max, step, form, "", caption};
}
// Two radio buttons share one field, which holds 1 while the first is selected and 0 while the
// second is. The first is selected at the start.
TMapField Pair(const char* first, const char* second, const char* caption) {
    return {first, second, K::Choice, 0, 1, 1, 1, "", caption};
}
// The content lives in the text array, and the number at the same index stays 0.
TMapField Text(const char* control, const char* form, const char* caption) {
    return {control, "", K::Text, 0, 0, 1, 0, form, caption};
}

// The fields, "./konf_kwadrat.txt" lines 1 to 104 first, in file order.
const std::vector<TMapField>& Table() {
    // A row's position is its index in the value arrays, and for the first 104 rows it also fixes
    // the line in the settings file. A row added among those would shift the file's later lines,
    // so fields without a line stand after them.
    static const std::vector<TMapField> table = {
        Flag("CheckBox1", true, "Linie gwiazdozbiorów"),
        Flag("CheckBox17", true, "Granice gwiazdozbiorów"),
        Flag("CheckBox9", true, "Nazwy gwiazdozbiorów"),
        Flag("CheckBox2", true, "Nazwy własne gwiazd"),
        Flag("CheckBox3", true, "Oznaczenia Bayera"),
        Flag("CheckBox4", false, "Flamsteed"),
        Flag("CheckBox16", false, "Obiekty gwiazdowe"),
        Flag("CheckBox7", false, "Mess NGC IC"),
        Flag("CheckBox5", false, "NGC, IC"),
        Flag("CheckBox10", true, "Układ Słon."),  // 10
        Flag("CheckBox11", false, "Wsp. równ."),
        Flag("CheckBox12", false, "Ekliptyka"),
        Flag("CheckBox8", false, "Asteroidy"),
        Flag("CheckBox18", false, "Opisy obiektów NGC, IC i Messiera"),
        Flag("CheckBox19", true, "Legenda"),
        Flag("CheckBox20", false, "Opis planet, Słońca i Księżyca"),
        Flag("CheckBox24", false, "data"),
        Flag("CheckBox25", false, "symetrycznie"),
        Flag("CheckBox26", false, "deklinacja co 5 stopni"),
        Flag("CheckBox31", false, "Gwiazdy zmienne"),  // 20
        Flag("CheckBox32", false, "Opis gwiazd podwójnych"),
        Flag("CheckBox33", false, "Gwiazdy podwójne"),
        Flag("CheckBox34", false, "Zapisuj automatycznie parametry"),
        Flag("CheckBox36", false, "Opis asteroid"),
        Flag("CheckBox37", false, "Nazwy gwiazd w Plejadach"),
        Flag("CheckBox38", false, "Asteryzmy"),
        Flag("CheckBox39", false, "Kolorowe wypełnienia"),
        Flag("CheckBox40", true, "gwiazdki"),
        Spin("SpinEdit23", 12, 240, 2, 20, "max gw"),
        Spin("SpinEdit25", 1, 20, 1, 2, "min gw"),  // 30
        Spin("SpinEdit22", 65, 130, 5, 65, "Zasięg gwiazdowy"),
        Spin("SpinEdit21", 20, 100, 5, 55, "Jasność Flamsteeda x 10"),
        Spin("SpinEdit19", 5, 20, 1, 7, "Jasność gromad otwartych"),
        Spin("SpinEdit39", 6, 20, 1, 10, "czcionka"),
        Spin("SpinEdit18", 4, 120, 2, 16, "czcionka"),
        Spin("SpinEdit13", 4, 120, 2, 10, "czcionka"),
        Spin("SpinEdit15", 4, 120, 2, 14, "czcionka"),
        Spin("SpinEdit1", 4, 120, 2, 12, "czcionka"),
        Spin("SpinEdit40", 3, 16, 1, 5, "Min. wlk. mgł. plan. i poz. supern."),
        Spin("SpinEdit17", 4, 120, 2, 12, "czcionka"),  // 40
        Spin("SpinEdit12", 4, 18, 1, 9, "Jasność gwiazd zmiennych"),
        Spin("SpinEdit20", 4, 120, 2, 12, ""),
        Spin("SpinEdit46", 4, 120, 2, 12, ""),
        Spin("SpinEdit2", 1, 180, 1, 2, ""),
        Spin("SpinEdit3", 1, 180, 1, 2, ""),
        Spin("SpinEdit5", 1, 180, 1, 2, ""),
        Spin("SpinEdit41", -16, 20, 1, 12, "Jasność komet"),
        Spin("SpinEdit4", 1, 180, 1, 2, ""),
        Spin("SpinEdit14", 1, 180, 1, 2, ""),
        Spin("SpinEdit38", 3, 20, 1, 7, "Min. wlk. galaktyk"),  // 50
        Spin("SpinEdit47", 10, 70, 5, 40, "Jasność nazw gwiazd x 10"),
        Spin("SpinEdit6", 0, 20, 1, 11, "Jasność asteroid"),
        Spin("SpinEdit7", -10, 360, 5, 270, ""),
        Spin("SpinEdit8", -10, 360, 5, 270, ""),
        Spin("SpinEdit10", -10, 360, 5, 270, ""),
        Spin("SpinEdit42", 3, 20, 1, 7, "Min. wlk. gromad. otw."),
        Spin("SpinEdit9", -10, 360, 5, 270, ""),
        Spin("SpinEdit16", 5, 20, 1, 8, "Jasność pozostałości po SN"),
        Spin("SpinEdit11", 5, 20, 1, 7, "Jasność mgławic planetarnych i jasnych"),
        Spin("SpinEdit32", 0, 23, 1, 0, "godz."),  // 60
        Spin("SpinEdit35", 0, 59, 1, 0, "min"),
        Spin("SpinEdit34", 0, 89, 1, 0, "stop"),
        Spin("SpinEdit36", 0, 59, 5, 0, "min"),
        Spin("SpinEdit33", 0, 28, 1, 3, "godz"),
        Spin("SpinEdit37", -10, 60, 10, 0, "min"),
        Spin("SpinEdit24", 1, 30, 1, 10, "krok w dniach"),
        Spin("SpinEdit27", 1, 30, 1, 5, "opis co ile"),
        Spin("SpinEdit26", 2, 405, 1, 12, "ilość kroków"),
        Spin("SpinEdit28", 1, 30, 1, 10, "krok w dniach"),
        Spin("SpinEdit30", 1, 30, 1, 5, "opis co ile"),  // 70
        Spin("SpinEdit29", 2, 100, 1, 12, "ilość kroków"),
        Spin("SpinEdit31", 6, 30, 1, 8, "czcionka"),
        Spin("SpinEdit44", -100, 100, 2, 0, "X"),
        Spin("SpinEdit45", -100, 100, 2, 0, "Y"),
        Spin("SpinEdit43", 1, 30, 1, 3, ""),
        Spin("SpinEdit49", 1, 200, 1, 20, ""),
        Spin("SpinEdit48", 0, 1000, 10, 100, "zwężenie"),
        Spin("SpinEdit50", 0, 800, 20, 0, "odstęp od góry"),
        Spin("SpinEdit51", 0, 23, 1, 0, "wybierz alfa"),
        Spin("SpinEdit52", -80, 80, 10, 0, "wybierz delta"),  // 80
        Spin("SpinEdit54", 4, 120, 2, 12, "czcionka"),
        Spin("SpinEdit55", 5, 20, 1, 7, "Jasność gromad kulistych"),
        Spin("SpinEdit56", 20, 100, 5, 100, "Jasność Bayera x 10"),
        Spin("SpinEdit57", 3, 15, 1, 4, "Min. wlk. grom. kulistych"),
        Spin("SpinEdit59", 4, 120, 2, 10, ""),
        Spin("SpinEdit60", 6, 60, 2, 6, ""),
        Spin("SpinEdit61", 5, 20, 1, 12, "Jasność galaktyk"),
        Pair("RadioButton5", "RadioButton6", "  nazwa / skrót   "),
        Pair("RadioButton3", "RadioButton4", "Półkula"),
        Pair("RadioButton9", "RadioButton10", "  odwzorowanie   "),  // 90
        Pair("RadioButton1", "RadioButton2", "  położenie   "),
        Text("Label76", "Arial", ""),
        Text("Label77", "Courier New", ""),
        Text("Label78", "Tahoma", ""),
        Text("Edit3", "BMP\\", "Folder plików z mapami"),
        Flag("CheckBox13", true, "Komety"),
        Flag("CheckBox21", true, "opis"),
        Flag("CheckBox23", false, "Opis gwiazd zmiennych"),
        Flag("CheckBox43", false, "Opis komet"),
        Flag("CheckBox45", false, "Gromady galaktyk"),  // 100
        Flag("CheckBox46", false, "Duże ast."),
        Flag("CheckBox47", false, "Iridium"),
        Flag("CheckBox50", false, "ISS"),
        Flag("CheckBox51", false, "Opisy tylko obiektów Caldwella"),  // 104
        // Fields no line of that file carries.
        Spin("SpinEdit62", 3, 16, 1, 5, "Wielkość planet"),
        Spin("SpinEdit63", 4, 18, 1, 9, "Jasność gwiazd podwójnych"),
        Flag("CheckBox48", false, "Krzyż obiektu     X:"),
        Flag("CheckBox49", false, "Opis obiektu       Y:"),
        Spin("SpinEdit66", -200, 200, 1, 10, ""),
        Spin("SpinEdit67", -200, 200, 1, 10, ""),
        Spin("SpinEdit68", 1, 5, 1, 2, "grubość"),
        Flag("CheckBox42", true, "współrzędne środka mapy"),
        Flag("CheckBox35", false, "Automatyczny dobór parametrów mapy"),
        Flag("CheckBox44", false, "Zapisuj automatycznie parametry"),
        Flag("CheckBox27", true, "blokada zapisu"),
        Flag("CheckBox30", true, "blokada"),
        Flag("CheckBox15", false, "pokaż efemerydę"),
        Flag("CheckBox14", false, "opis znaczników czasu"),
        Flag("CheckBox22", false, "pokaż znaczniki czasu"),
        Text("Edit2", "", "Tytuł mapy"),
        Text("Edit1", "mapa_nieba", "Nazwa pliku mapy"),
        Text("Label21", "Obiekt", ""),
    };
    return table;
}

// Must equal the number of rows before the fields without a line, since KonfLayout takes that many
// from the front of the table.
constexpr int KonfFieldLines = 104;

struct TIndex {
    // The keys are views of the table's string literals, which live as long as the program, so
    // they do not dangle.
    std::unordered_map<std::string_view, int> byName;  // either button of a choice
    TIndex() {
        const auto& t = Table();
        for (int i = 0; i < static_cast<int>(t.size()); ++i) {
            byName.emplace(t[i].control, i);
            // An empty second name is skipped, otherwise "" would be found as a control.
            if (*t[i].other) byName.emplace(t[i].other, i);
        }
    }
};
const TIndex& Names() {
    static const TIndex index;
    return index;
}

int32_t RoundEven(long double x) { return static_cast<int32_t>(vcl::Round(x)); }

}  // namespace

const std::vector<TMapField>& MapFields() { return Table(); }

// An unknown name gives null here, whereas the class's own Index throws. The pointer stays valid
// because the table is static and constant.
const TMapField* FindField(std::string_view control) {
    const auto& names = Names().byName;
    const auto it = names.find(control);
    return it == names.end() ? nullptr : &Table()[it->second];
}

// Entry k names the control of file line k + 1. A choice is listed once, under its first button.
const std::vector<const char*>& KonfLayout() {
    static const std::vector<const char*> layout = [] {
        std::vector<const char*> l;
        for (int i = 0; i < KonfFieldLines; ++i) l.push_back(Table()[i].control);
        return l;
    }();
    return layout;
}

const std::vector<const char*>& LimitsLayout() {
    // Lines and ApplyLines go by position, so this order is the order of the lines in the file.
    static const std::vector<const char*> layout = {
        "SpinEdit47", "SpinEdit56", "SpinEdit21", "SpinEdit12", "SpinEdit6",  "SpinEdit41", "SpinEdit61", "SpinEdit55",
        "SpinEdit19", "SpinEdit11", "SpinEdit57", "SpinEdit42", "SpinEdit38", "SpinEdit40", "SpinEdit62"};
    return layout;
}

// The page is laid out in a square of 2000 and the preview in one of 100, a scale of 1 to 20.
// Narrowing shortens the width of a portrait page and the height of a landscape one. Portrait with
// narrowing 200 gives a page 1600 wide at left 200 and a preview 80 wide, 10 from the left of its
// frame.
TPageGeometry PageGeometry(bool portrait, int32_t narrowing, int32_t topDistance, bool symmetric) {
    TPageGeometry g;
    if (portrait) {
        g.Page.Width = 1800 - narrowing;
        g.Preview.Width = RoundEven((1800 - narrowing) / 20.0L);
    } else {
        g.Page.Width = 1800;
        g.Preview.Width = 90;
    }
    // The preview's coordinates start at the corner of PreviewFrame, so that offset is added; the
    // page's coordinates have none.
    g.Preview.Left = RoundEven((100 - g.Preview.Width) / 2.0L) + PreviewFrame.Left;
    g.Page.Left = RoundEven((2000 - g.Page.Width) / 2.0L);
    g.Page.Height = 1700;
    g.Preview.Height = 85;
    if (!portrait) {
        g.Page.Height = 1700 - narrowing;
        g.Preview.Height = RoundEven((1700 - narrowing) / 20.0L);
    }
    // Centring ignores topDistance: a landscape page narrowed by 100 is 1600 high and stands at
    // top 200.
    if (symmetric) {
        g.Preview.Top = RoundEven((100 - g.Preview.Height) / 2.0L) + PreviewFrame.Top;
        g.Page.Top = RoundEven((2000 - g.Page.Height) / 2.0L);
    } else {
        g.Preview.Top = RoundEven(topDistance / 20.0L) + PreviewFrame.Top;
        g.Page.Top = topDistance;
    }
    return g;
}

// The limit is a whole number of tenths, so 65 stands for magnitude 6.5.
std::string StarRangeCaption(int32_t tenths) { return "do " + vcl::FloatToStr(tenths / 10.0L) + " mag"; }

// --- TMapSettings -------------------------------------------------------------------------

TMapSettings::TMapSettings() {
    const auto& t = Table();
    values_.resize(t.size());
    texts_.resize(t.size());
    // The starting values are stored directly, so neither Changed nor OnChanged runs and derived
    // state has to be set up separately.
    for (size_t i = 0; i < t.size(); ++i) {
        values_[i] = t[i].form;
        texts_[i] = t[i].formText;
    }
    // The literal true and false repeat the starting states of RadioButton1 and CheckBox25 and
    // must follow them if the table changes. MapPageRect is not written here, only in
    // Button1Click.
    page_ = PageGeometry(true, Value("SpinEdit48"), Value("SpinEdit50"), false);
}

int TMapSettings::Index(std::string_view control) const {
    const auto& names = Names().byName;
    const auto it = names.find(control);
    // A name outside the table is a programming error, not bad input, hence logic_error.
    if (it == names.end()) throw std::logic_error("The chart settings have no control " + std::string(control));
    return it->second;
}

int32_t TMapSettings::Value(std::string_view spin) const { return values_[Index(spin)]; }

bool TMapSettings::Checked(std::string_view control) const {
    const int i = Index(control);
    const TMapField& f = Table()[i];
    // Both buttons read the same number: with 0 stored, the first button compares false with true
    // and is off, the second compares false with false and is on.
    if (f.kind == K::Choice) return (values_[i] == 1) == (control == f.control);
    return values_[i] == 1;
}

const std::string& TMapSettings::Text(std::string_view control) const { return texts_[Index(control)]; }

void TMapSettings::SetValue(std::string_view spin, int32_t value) {
    const int i = Index(spin);
    const TMapField& f = Table()[i];
    // A value out of range is moved to the nearest limit, not refused: 500 for "SpinEdit1" becomes
    // 120. The comparison comes after this, so a request beyond a limit already reached reports no
    // change.
    value = std::clamp(value, f.min, f.max);
    if (values_[i] == value) return;
    values_[i] = value;
    Changed(f.control);
}

void TMapSettings::SetChecked(std::string_view control, bool checked) {
    const int i = Index(control);
    const TMapField& f = Table()[i];
    if (f.kind == K::Choice) {
        if (!checked) return;  // a radio button is unselected only by selecting its pair
        const int32_t v = control == f.control ? 1 : 0;
        if (values_[i] == v) return;
        values_[i] = v;
        // The button now selected is reported, not the field's first name, so Changed has to test
        // for either button of a pair.
        Changed(v == 1 ? f.control : f.other);
        return;
    }
    const int32_t v = checked ? 1 : 0;
    // Setting a flag to the state it already has runs no rules and sends no notice.
    if (values_[i] == v) return;
    values_[i] = v;
    Changed(f.control);
}

void TMapSettings::SetText(std::string_view control, const std::string& text) {
    const int i = Index(control);
    if (texts_[i] == text) return;
    texts_[i] = text;
    Changed(Table()[i].control);
}

std::string TMapSettings::FieldText(std::string_view control) const {
    const int i = Index(control);
    switch (Table()[i].kind) {
    case K::Text: return texts_[i];
    case K::Integer: return vcl::IntToStr(values_[i]);
    // A choice gives "1" for its first button even when it is asked for by the second one's name,
    // unlike Checked.
    default: return values_[i] == 1 ? "1" : "0";
    }
}

// The inverse of FieldText. It goes through the setters, so limits and dependent rules apply to
// values from a file too.
void TMapSettings::ApplyFieldText(std::string_view control, const std::string& line) {
    const int i = Index(control);
    const TMapField& f = Table()[i];
    switch (f.kind) {
    case K::Text: return SetText(control, line);
    case K::Integer: return SetValue(control, vcl::StrToInt(line));
    // Anything but exactly "1" switches the flag off, an empty line included.
    case K::Flag: return SetChecked(control, line == "1");
    // The button to select is picked and set to true, because SetChecked ignores false for a
    // choice. Any line but "1" selects the second button.
    case K::Choice: return SetChecked(line == "1" ? f.control : f.other, true);
    }
}

std::vector<std::string> TMapSettings::Lines(const std::vector<const char*>& layout) const {
    std::vector<std::string> lines;
    lines.reserve(layout.size());
    // A null entry in a layout gives an empty line, which keeps the later fields on their own
    // lines.
    for (const char* control : layout) lines.push_back(control ? FieldText(control) : std::string());
    return lines;
}

void TMapSettings::ApplyLines(const std::vector<const char*>& layout, const std::vector<std::string>& lines,
                              const std::string& file) {
    // Lines past the end of a short file read as empty.
    auto line = [&](size_t k) -> const std::string& {
        // The lambda returns a reference, so the empty text has to outlive the call.
        static const std::string empty;
        return k < lines.size() ? lines[k] : empty;
    };
    // The integer lines are checked before the first setting changes, so an error raised here
    // leaves the settings as they were. The full 32-bit range is allowed at this point, since
    // SetValue clamps to the field's limits later; k + 1 is the line number counted from one.
    for (size_t k = 0; k < layout.size(); ++k)
        if (layout[k] && Table()[Index(layout[k])].kind == K::Integer)
            vcl::FileInt(line(k), file, static_cast<long>(k + 1), std::numeric_limits<int32_t>::min(),
                         std::numeric_limits<int32_t>::max());
    // Fields are applied in layout order with their rules running in between, so a later line can
    // override an earlier one. In the settings file "CheckBox7" precedes "CheckBox5": with 0 and
    // then 1, the second line switches both on.
    for (size_t k = 0; k < layout.size(); ++k)
        if (layout[k]) ApplyFieldText(layout[k], line(k));
}

int32_t TMapSettings::Increment(std::string_view spin) const {
    const int i = Index(spin);
    // This control's step follows "CheckBox26", 5 or 10 degrees, and not the step in the table.
    if (Table()[i].control == std::string_view("SpinEdit52")) return declinationStep_;
    return Table()[i].step;
}

bool TMapSettings::Enabled(std::string_view control) const {
    // These buttons are not in the table; their state is derived from a check box on each call.
    // Both lock boxes start checked, so the buttons start disabled.
    if (control == "Button61" || control == "Button62" || control == "Button63") return !Checked("CheckBox27");
    if (control == "Button35") return !Checked("CheckBox30");
    if (control == "Button41" || control == "CheckBox15") return ephemerisEnabled_;
    if (control == "Button48" || control == "Button57") return editorsEnabled_;
    // Any other name counts as enabled, even one the table does not hold.
    return true;
}

// The names in each pair share one flag, so enabling one enables the other. Other names are
// ignored, and the buttons that depend on a check box change only through that box.
void TMapSettings::SetEnabled(std::string_view control, bool enabled) {
    if (control == "Button41" || control == "CheckBox15") ephemerisEnabled_ = enabled;
    if (control == "Button48" || control == "Button57") editorsEnabled_ = enabled;
}

void TMapSettings::Button1Click() {
    // Recomputes page and preview together from the current values. Only the page is copied to the
    // global; the preview stays in page_.
    page_ = PageGeometry(Checked("RadioButton1"), Value("SpinEdit48"), Value("SpinEdit50"), Checked("CheckBox25"));
    MapPageRect = page_.Page;
}

void TMapSettings::SpinEdit22Click() {
    // The global keeps the tenths, and the caption is made from it so that the two agree.
    ChartStarLimit = Value("SpinEdit22");
    starRangeLabel_ = StarRangeCaption(ChartStarLimit);
}

// The range steps by ten minutes, carries into and borrows from the hours and is never below
// 0 h 10 min. At 28 h 50 min (the top of the hours) a step up leaves the range as it was.
void TMapSettings::RangeMinutesChanged() {
    int32_t h = Value("SpinEdit33"), m = Value("SpinEdit37");
    // The field admits -10 and 60 so that a step beyond the hour can be recognised here: 2 h 50
    // min stepped up arrives as 60 and becomes 3 h 0 min.
    if (m == 60) {
        if (h >= 28) {
            m = 50;
        } else {
            m = 0;
            ++h;
        }
    }
    // Borrowing needs an hour to take from: 3 h 0 min stepped down becomes 2 h 50 min. At 0 h the
    // -10 falls through to the next two lines, which make it 0 and then 10.
    if (m == -10 && h > 0) {
        m = 50;
        --h;
    }
    if (m < 0) m = 0;
    if (m == 0 && h == 0) m = 10;
    // Both results at once: the rules above already looked at the pair as it ends.
    values_[Index("SpinEdit37")] = m;
    // Storing directly avoids a nested Changed, so OnChanged names only "SpinEdit37" even when the
    // hours have moved as well.
    values_[Index("SpinEdit33")] = h;
}

void TMapSettings::RangeHoursChanged() {
    // Stepping the hours down to 0 with 0 minutes would leave an empty range, so the minutes
    // become 10, again without a notice of their own.
    if (Value("SpinEdit33") == 0 && Value("SpinEdit37") == 0) values_[Index("SpinEdit37")] = 10;
}

// Runs after the new value is stored. The rules come first and the notice last, so the listener
// sees settled values; a field switched by a rule is reported before the one that caused it.
void TMapSettings::Changed(std::string_view control) {
    if (control == "SpinEdit37") RangeMinutesChanged();
    else if (control == "SpinEdit33") RangeHoursChanged();
    else if (control == "SpinEdit22") SpinEdit22Click();
    else if (control == "SpinEdit48" || control == "SpinEdit50" || control == "CheckBox25" ||
             control == "RadioButton1" || control == "RadioButton2")
        Button1Click();
    else if (control == "CheckBox26") declinationStep_ = Checked("CheckBox26") ? 5 : 10;
    else if (control == "CheckBox5" || control == "CheckBox51") {
        // "CheckBox5" requires "CheckBox7": switching the first on switches the second on, and
        // clearing the second clears the first. The nested call finds its own condition false, so
        // the two do not call each other without end.
        if (Checked("CheckBox5")) SetChecked("CheckBox7", true);
    } else if (control == "CheckBox7") {
        if (!Checked("CheckBox7")) SetChecked("CheckBox5", false);
    }
    if (OnChanged) OnChanged(control);
}

int32_t WholeMinutes(long double x) {
    const long double m = (x - vcl::Trunc(x)) * 60;
    // Binary fractions can fall just short of a whole minute: if 5.1 yields 5.9999999 minutes,
    // truncation alone would give 5. The small addition makes it 6, and for negative values it
    // points away from zero for the same reason.
    return static_cast<int32_t>(vcl::Trunc(m + (m < 0 ? -1e-6L : 1e-6L)));
}

// Each step goes through a setter, so limits, rules and notices apply one by one. A right
// ascension of 5.5 and a declination of -12.25 set 5 and 30, then 12 and 15, and select
// "RadioButton4".
void CentreOnBody(TMapSettings& s, long double raHours, long double decDegrees, const std::string& name) {
    s.SetChecked("CheckBox10", true);
    s.SetChecked("RadioButton10", true);
    s.SetChecked("RadioButton2", true);
    s.SetChecked("CheckBox15", false);
    s.SetChecked("CheckBox14", false);
    s.SetChecked("CheckBox22", false);
    const auto whole = [](long double x) { return static_cast<int32_t>(vcl::Trunc(x)); };
    s.SetValue("SpinEdit32", whole(raHours));
    s.SetValue("SpinEdit35", WholeMinutes(raHours));
    // Degrees and minutes are stored without a sign, which the radio buttons below carry instead.
    // This keeps -0.5 distinct from 0.5, as both have 0 whole degrees; exactly 0 selects
    // "RadioButton3".
    const long double d = std::fabs(decDegrees);
    s.SetValue("SpinEdit34", whole(d));
    s.SetValue("SpinEdit36", WholeMinutes(d));
    s.SetChecked(decDegrees >= 0 ? "RadioButton3" : "RadioButton4", true);
    s.SetText("Label21", name);
    // The name passes from field to field, so all three texts end up equal and the previous title
    // and map file name are replaced.
    s.SetText("Edit2", s.Text("Label21"));
    s.SetText("Edit1", s.Text("Edit2"));
}

}  // namespace chart
