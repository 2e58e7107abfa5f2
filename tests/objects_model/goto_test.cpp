// The centring step, the number check, the catalogue GoTo family, the variable-star and SAO
// searches with the SAO fill-in, and the bodies.
#include <cmath>

#include "skymap/model/view.h"
#include "skymap/model/view_aim.h"
#include "core/horizontal.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "state/catalogue_files.h"
#include "objects_window.h"
#include "state/control_checks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/deep_sky.h"
#include "skymap/model/display_flags.h"
#include "vcl/runtime/errors.h"
#include "state/display_switches.h"
#include "state/tracking.h"
#include "state/view_settings.h"

namespace {

// The local sidereal time (hours) at CurrentJD: the hour angle of right ascension 0.
long double SiderealTime() {
    ObjectRA = 0;
    Astro()->Button9Click();
    return HourAngleHours;
}

// An azimuth-based view value as a direction, 0 to 360.
long double Direction(long double v) { return std::fmod(v + 720.0L, 360.0L); }

}  // namespace

TEST_F(ObjectsTest, TheCentringStepTurnsTheViewToTheObjectUnclamped) {
    const long double lst = SiderealTime();
    // On the meridian: south of the zenith the view looks south (90), north of it north (270).
    // The objects' places are J2000 and the sidereal time is of date, so "on the meridian"
    // holds to the precession, nutation and aberration since 2000: a few hundredths of a degree.
    GoToObject(lst, 0);
    EXPECT_NEAR(ViewAzimuth, 90.0L, 0.05);
    EXPECT_NEAR(ViewAltitude, 90.0L - 52.0L + Refraction, 0.03);
    EXPECT_EQ(CentreRA, lst);
    EXPECT_EQ(CentreDec, 0);
    GoToObject(lst + 0.001L, 80);  // just east of the meridian, north of the zenith
    EXPECT_NEAR(Direction(ViewAzimuth), 270.0L, 0.5);  // 10 degrees from the zenith: azimuth moves fast
    EXPECT_GT(ViewAzimuth, -90.0L);
    EXPECT_LE(ViewAzimuth, 270.0L);
    // 20 degrees below the southern horizon: the view looks at the horizon in its direction
    // (not at the ground under it), and the target's place is kept for the notice and the mark.
    GoToObject(lst, 52.0L - 90.0L - 20.0L);
    EXPECT_EQ(ViewAltitude, 0);
    EXPECT_NEAR(ViewAzimuth, 90.0L, 0.1);
    EXPECT_EQ(CentreDec, 52.0L - 90.0L - 20.0L);
    EXPECT_EQ(skymap::BelowHorizonTarget.Active, 1);
    EXPECT_NEAR(skymap::BelowHorizonTarget.Altitude, -20.0L + Refraction, 0.03);
    EXPECT_TRUE(skymap::BelowHorizonTargetInView());
    ViewAzimuth += 5;  // the user turns the view: the target's notice ends
    EXPECT_FALSE(skymap::BelowHorizonTargetInView());
    // On the equator eight hours east of the meridian, 18 degrees under the horizon: as the
    // instant steps on, the notice gives the target's altitude at the new instant, and ends
    // once it has risen (the view still looks at the horizon in its direction). (Within a
    // degree: the refraction and the precession since 2000.)
    const auto altitudeAt = [](long double hourAngleHours) {
        const long double h = hourAngleHours * 15.0L * M_PIl / 180.0L, lat = 52.0L * M_PIl / 180.0L;
        return std::asin(std::cos(lat) * std::cos(h)) * 180.0L / M_PIl;
    };
    const long double instant = CurrentJD;
    GoToObject(lst + 8, 0);
    ASSERT_EQ(skymap::BelowHorizonTarget.Active, 1);
    EXPECT_NEAR(skymap::BelowHorizonTarget.Altitude, altitudeAt(-8), 1.0);
    CurrentJD += 1.0L / 24;  // an hour on: seven hours east
    skymap::FollowBelowHorizonTarget();
    EXPECT_TRUE(skymap::BelowHorizonTargetInView());
    EXPECT_NEAR(skymap::BelowHorizonTarget.Altitude, altitudeAt(-7), 1.0);
    CurrentJD += 3.0L / 24;  // four hours east: risen
    skymap::FollowBelowHorizonTarget();
    EXPECT_FALSE(skymap::BelowHorizonTargetInView());
    CurrentJD = instant;
    // West of the meridian the object's azimuth is positive and the view follows it.
    GoToObject(lst - 3, 10);
    EXPECT_EQ(skymap::BelowHorizonTarget.Active, 0);
    EXPECT_NEAR(ViewAzimuth, ObjectAzimuth + 90.0L, 1e-12);
    EXPECT_GT(ObjectAzimuth, 0);
}

TEST_F(ObjectsTest, TheNumberCheckTakesDigitsFromOneToTheMaximum) {
    const struct {
        const char* text;
        int32_t valid;
    } cases[] = {{"110", 1}, {"1", 1}, {"007", 1}, {"111", 0}, {"0", 0}, {"-5", 0}, {" 5", 0}, {"5 ", 0}, {"1,5", 0}};
    CatalogNumberMax = 110;
    for (const auto& c : cases) {
        ScratchPad = c.text;
        w.Button16Click();
        EXPECT_EQ(CatalogNumberValid, c.valid) << c.text;
    }
    ScratchPad = "";
    EXPECT_THROW(w.Button16Click(), vcl::EConvertError);
    ScratchPad = "99999999999";
    EXPECT_THROW(w.Button16Click(), vcl::EConvertError);
}

TEST_F(ObjectsTest, ACatalogueNumberCentresItsObjectAndEndsTracking) {
    MessierPositions[31] = {0.7123, 41.269};
    TrackTarget = 1;
    TrackTargetName = "Jowisz";
    ShowMessier = 0;
    controls::SetVisible("Panel332", true);
    controls::SetVisible("Panel317", true);
    controls::SetText("Edit3", "31");
    w.Panel4Click();
    EXPECT_EQ(CentreRA, 0.7123);
    EXPECT_EQ(CentreDec, 41.269);
    EXPECT_EQ(TargetTitle, "Messier M31");
    EXPECT_EQ(ShowMessier, 1);
    EXPECT_EQ(TrackTarget, 0);
    EXPECT_EQ(TrackTargetName, "");
    EXPECT_EQ(controls::GetText("Panel120"), "0");
    EXPECT_FALSE(controls::IsVisible("Panel332"));
    EXPECT_FALSE(controls::IsVisible("Panel317"));
    EXPECT_EQ(w.redraws, 1);

    // The Palomar title carries the number without a blank.
    PalomarPositions[5] = {15.27, -0.11};
    controls::SetText("Edit22", "5");
    w.Panel33Click();
    EXPECT_EQ(TargetTitle, "Palomar5");
    EXPECT_EQ(CentreRA, 15.27);
}

TEST_F(ObjectsTest, ARejectedNumberResetsItsEditAndLeavesTheView) {
    MelotteTable[245] = {3.1, -20.5, 4};
    controls::SetText("Edit88", "245");
    w.Panel367Click();
    EXPECT_EQ(CentreRA, 3.1);
    EXPECT_EQ(TargetTitle, "Melotte 245");

    const TView before = View();
    const struct {
        const char* edit;
        const char* text;
        void (TCelvoObjectCommands::*click)();
    } rejected[] = {{"Edit88", "246", &TCelvoObjectCommands::Panel367Click},
                    {"Edit3", "111", &TCelvoObjectCommands::Panel4Click},
                    {"Edit3", "0", &TCelvoObjectCommands::Panel4Click},
                    {"Edit3", "-5", &TCelvoObjectCommands::Panel4Click},
                    {"Edit3", " 5", &TCelvoObjectCommands::Panel4Click},
                    {"Edit12", "7841", &TCelvoObjectCommands::Panel8Click},
                    {"Edit5", "5387", &TCelvoObjectCommands::Panel6Click}};
    for (const auto& r : rejected) {
        const int redraws = w.redraws;
        controls::SetText(r.edit, r.text);
        (w.*r.click)();
        EXPECT_EQ(controls::GetText(r.edit), "1") << r.text;
        EXPECT_EQ(w.redraws, redraws + 1) << r.text;
        ExpectView(before);
    }
    // The title keeps the rejected text.
    EXPECT_EQ(TargetTitle, "IC 5387");

    // An empty edit: the conversion error after the title and the toggle, panels left open.
    controls::SetVisible("Panel332", true);
    controls::SetText("Edit15", "");
    ShowCaldwell = 0;
    EXPECT_THROW(w.Panel13Click(), vcl::EConvertError);
    EXPECT_EQ(ShowCaldwell, 1);
    EXPECT_TRUE(controls::IsVisible("Panel332"));
    ExpectView(before);
}

TEST_F(ObjectsTest, TheVariableStarKeyIsNineCharacters) {
    EXPECT_EQ(catalogue::VariableStarKey("V1234", "Cyg"), "V1234 Cyg");
    EXPECT_EQ(catalogue::VariableStarKey("Z", "Peg"), "Z Peg    ");
    EXPECT_EQ(catalogue::VariableStarKey("V12345678", "Cyg"), "V12345678");
    EXPECT_EQ(catalogue::VariableStarKey("V123456789", "Cyg"), "V12345678");
}

TEST_F(ObjectsTest, AVariableStarIsFoundByItsNameTheLastMatchWinning) {
    folder.Put("gw_zmienne_ssw.txt",
               "Z Peg      000007   +255311  M         V        7,3    13,6          334,8\r\n"
               "RR Lyr     192527   +424703  RRAB      V        7,06   8,12          0,5668\r\n"
               "Z Peg      013000   -101500  M         V        7,3    13,6          334,8\r\n"
               "V1234 Cyg  200000   +400000  M         V        7,3    13,6          334,8\r\n");
    controls::SetText("Edit16", "z");
    controls::SetText("Edit85", "Peg");
    ShowVariableStars = 0;
    w.Panel22Click();
    EXPECT_EQ(TargetTitle, "z Peg");
    EXPECT_EQ(controls::GetText("Edit16"), "Z");
    EXPECT_NEAR(CentreRA, 1.5, 1e-12);
    EXPECT_NEAR(CentreDec, -(10 + 15 / 60.0L), 1e-12);
    // The layer on with symbols only, the found star marked by its key.
    EXPECT_EQ(ShowVariableStars, 1);
    EXPECT_EQ(FoundVariableStarKey, "Z Peg    ");
    EXPECT_EQ(w.redraws, 1);
    // A five-letter name and a three-letter constellation fill the key exactly.
    controls::SetText("Edit16", "v1234");
    controls::SetText("Edit85", "Cyg");
    w.Panel22Click();
    EXPECT_NEAR(CentreRA, 20.0, 1e-12);
    // No match: the view stays, the rest runs.
    const TView before = View();
    controls::SetText("Edit16", "XX");
    ShowVariableStars = 2;  // names the user chose stay
    w.Panel22Click();
    ExpectView(before);
    EXPECT_EQ(ShowVariableStars, 2);
    EXPECT_TRUE(FoundVariableStarKey.empty());  // nothing found, nothing marked
    EXPECT_EQ(w.redraws, 3);
}

namespace {
// An SAO line: number, magnitude, sign column 21, position in columns 38-58.
std::string SaoLine(int n, const char* mag, char sign, const char* ra, const char* dec) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%6d %s 225019  %c    217         %s  %s", n, mag, sign, ra, dec);
    return buf;
}
}  // namespace

TEST_F(ObjectsTest, AnSaoStarIsSearchedUpToTheLastNumber) {
    folder.Put("sao_mod.txt", SaoLine(1, "07,3", '+', "000241,807", "825823,54") + "\r\n" +
                                  SaoLine(258997, "05,4", '-', "123000,500", "301530,50") + "\r\n");
    controls::SetText("Edit111", "258997");
    w.Image400Click();
    EXPECT_EQ(TargetTitle, "SAO 258997");
    EXPECT_NEAR(CentreRA, 12.5 + 0.5 / 3600, 1e-12);
    EXPECT_NEAR(CentreDec, -(30 + 15 / 60.0L + 30.5L / 3600), 1e-12);
    EXPECT_EQ(CrossMode, 2);
    EXPECT_EQ(w.redraws, 1);

    controls::SetText("Edit111", "1");
    w.Image400Click();
    EXPECT_NEAR(CentreRA, (2 * 60 + 41.807L) / 3600, 1e-12);
    EXPECT_NEAR(CentreDec, 82 + 58 / 60.0L + 23.54L / 3600, 1e-12);

    // One past the last number: nothing centred, hidden or redrawn.
    const TView before = View();
    controls::SetVisible("Panel332", true);
    controls::SetText("Edit111", "258998");
    w.Image400Click();
    ExpectView(before);
    EXPECT_TRUE(controls::IsVisible("Panel332"));
    EXPECT_EQ(w.redraws, 2);
    // Not a number: the conversion error.
    controls::SetText("Edit111", "12a");
    EXPECT_THROW(w.Image400Click(), vcl::EConvertError);
}

TEST_F(ObjectsTest, TheSaoFillInWritesTheEntryFields) {
    folder.Put("sao_mod.txt", SaoLine(19302, "05,4", '-', "123000,500", "301530,50") + "\r\n" +
                                  SaoLine(19303, "12,1", '+', "010000,000", "100000,00") + "\r\n");
    controls::SetText("Edit112", "19302");
    controls::SetChecked("CheckBox83", true);
    const TView before = View();
    w.Image402Click();
    ExpectView(before);  // fills, does not centre
    EXPECT_EQ(controls::GetText("Edit113"), "5,4");
    EXPECT_EQ(controls::GetText("Edit59"), "SAO 19302 5,4 mag");
    EXPECT_EQ(controls::GetText("Edit60"), "12");
    EXPECT_EQ(controls::GetText("Edit62"), "00,500");
    EXPECT_EQ(controls::GetText("Edit63"), "-30");  // the sign with the degrees the entry adds from
    EXPECT_EQ(controls::GetText("Edit65"), "30,50");
    EXPECT_EQ(controls::GetText("Edit66").substr(0, 6), "12,500");
    EXPECT_EQ(controls::GetText("Edit67").substr(0, 8), "-30,2584");
    EXPECT_EQ(CrossMode, 2);
    EXPECT_EQ(w.redraws, 1);
    controls::SetText("Edit112", "19303");
    controls::SetChecked("CheckBox83", false);
    w.Image402Click();
    EXPECT_EQ(controls::GetText("Edit113"), "12,1");
    EXPECT_EQ(controls::GetText("Edit59"), "SAO 19303");
    EXPECT_EQ(controls::GetText("Edit63"), "10");
}

TEST_F(ObjectsTest, ABodyIsCentredWhereItStandsNowNotWhereTheLastRedrawLeftIt) {
    // The planet layer off: the slots hold another instant's places.
    ShowPlanets = 0;
    PlanetRA[4] = 17.0;
    PlanetDec[4] = -22.0;
    w.Panel58Click();  // Jupiter on 2011-11-21, a month after opposition in Aries
    EXPECT_NEAR(CentreRA, 2.05, 0.1);
    EXPECT_NEAR(CentreDec, 11.0, 1.0);
    EXPECT_EQ(PlanetRA[4], CentreRA);
    // (below the horizon at this instant: the view looks at the horizon in its direction)
    EXPECT_EQ(ViewAltitude, ObjectAltitude < 0 ? 0 : ObjectAltitude);
    EXPECT_EQ(ShowPlanets, 1);
    EXPECT_EQ(SelectedBody, 5);
    EXPECT_EQ(TargetTitle, "Jowisz");
    EXPECT_EQ(TrackTargetName, "Jowisz");
    EXPECT_EQ(TrackTarget, 0);  // the entry alone does not track
    EXPECT_EQ(w.redraws, 1);

    // The icons track; the Sun and the Moon by their own numbers and names.
    controls::SetVisible("Panel317", true);
    controls::SetVisible("Panel339", true);
    w.Image54Click();
    EXPECT_EQ(TrackTarget, 1);
    EXPECT_EQ(SelectedBody, 0);
    EXPECT_EQ(TrackTargetName, "Słońce");
    EXPECT_FALSE(controls::IsVisible("Panel317"));
    EXPECT_FALSE(controls::IsVisible("Panel339"));
    EXPECT_NEAR(CentreRA, 15.8, 0.2);  // late November
    EXPECT_NEAR(CentreDec, -20.0, 1.0);
    UiLanguage = "english";
    appearance::SetBodyNames(UiLanguage == "english");
    TrackTarget = 0;
    w.Image82Click();
    EXPECT_EQ(TrackTarget, 1);
    EXPECT_EQ(SelectedBody, 10);
    EXPECT_EQ(TargetTitle, "Moon");
    EXPECT_EQ(CentreRA, MoonTopoPosition.RA);
    // Mercury's entry tracks by itself.
    TrackTarget = 0;
    w.Panel55Click();
    EXPECT_EQ(TrackTarget, 1);
    EXPECT_EQ(TrackTargetName, "Mercury");
    EXPECT_EQ(SelectedBody, 1);
}

TEST_F(ObjectsTest, TheIconPanelShowsOneSubPanelAtATime) {
    const struct {
        void (TCelvoObjectCommands::*click)();
        const char* shows;
    } icons[] = {{&TCelvoObjectCommands::Image139Click, "Panel324"}, {&TCelvoObjectCommands::Image140Click, "Panel325"},
                 {&TCelvoObjectCommands::Image141Click, "Panel327"}, {&TCelvoObjectCommands::Image142Click, "Panel329"},
                 {&TCelvoObjectCommands::Image143Click, "Panel330"}, {&TCelvoObjectCommands::Image148Click, "Panel331"},
                 {&TCelvoObjectCommands::Image144Click, "Panel332"}, {&TCelvoObjectCommands::Image150Click, "Panel332"},
                 {&TCelvoObjectCommands::Image401Click, "Panel332"}, {&TCelvoObjectCommands::Image321Click, "Panel376"},
                 {&TCelvoObjectCommands::Image327Click, "Panel378"}};
    const char* const panels[] = {"Panel324", "Panel325", "Panel327", "Panel329", "Panel330",
                                  "Panel331", "Panel332", "Panel376", "Panel378"};
    for (const char* p : panels) controls::SetVisible(p, true);
    for (const auto& icon : icons) {
        controls::SetVisible("Panel339", true);
        (w.*icon.click)();
        EXPECT_FALSE(controls::IsVisible("Panel339"));
        for (const char* p : panels) {
            // The plain icons leave the reference panels alone; the Messier icon hides them.
            if (std::string_view(p) >= "Panel376" && std::string_view(icon.shows) < "Panel376" &&
                icon.click != &TCelvoObjectCommands::Image144Click && icon.click != &TCelvoObjectCommands::Image401Click)
                continue;
            EXPECT_EQ(controls::IsVisible(p), std::string_view(p) == icon.shows) << icon.shows << " " << p;
        }
    }
    // Closing the icon panel hides it and its sub-panels.
    controls::SetVisible("Panel317", true);
    controls::SetVisible("Panel330", true);
    w.Panel317Click();
    EXPECT_FALSE(controls::IsVisible("Panel317"));
    EXPECT_FALSE(controls::IsVisible("Panel330"));
    // The tracking switch shows its value and does not redraw.
    const int redraws = w.redraws;
    w.Panel120Click();
    EXPECT_EQ(TrackTarget, 1);
    EXPECT_EQ(controls::GetText("Panel120"), "1");
    w.Panel35Click();
    EXPECT_EQ(controls::GetText("Panel35"), "TAK");
    EXPECT_EQ(w.redraws, redraws);
}
