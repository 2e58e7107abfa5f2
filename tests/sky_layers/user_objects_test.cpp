// The user-object layer without the canvas: the position and label of every kind, every
// matching kind drawn, the horizon, the turned map, damaged lines left out, and the list
// saved and read again only when it changed.
#include <chrono>
#include <filesystem>

#include "core/horizontal.h"
#include "skymap/model/user_objects.h"
#include "state/deep_sky.h"
#include "state/user_list.h"
#include "tests/runtime/temp_folder.h"
#include "tests/sky_layers/sky_fixture.h"
#include "vcl/runtime/numtext.h"
#include "state/view_settings.h"

namespace {

std::string Line(std::initializer_list<std::pair<size_t, std::string>> fields, size_t length = 130) {
    std::string line(length, ' ');
    for (const auto& [col, text] : fields) line.replace(col - 1, text.size(), text);
    return line;
}

// A typed object at an apparent altitude and azimuth of the displayed instant.
std::string TypedAt(double altitude, double azimuth, const std::string& name) {
    const sky::TRaDec p = sky::RaDecFromVector(DisplayedSkyFrame().Direction({altitude, azimuth}, true));
    std::string ra = vcl::FixedStr(p.RaHours, 12, 9), dec = vcl::FixedStr(p.DecDegrees, 12, 8);
    for (std::string* s : {&ra, &dec})
        for (char& c : *s)
            if (c == '.') c = ',';
    return " Obiekt:  " + ra + " " + dec + "  " + name;
}

class UserObjectLayer : public SkyLayerTest {
protected:
    void SetUp() override {
        SkyLayerTest::SetUp();
        userlist::ForgetSavedUserList();
        saved_ = HerschelTable[40];
        HerschelTable[40] = {1, 1, 4};  // another object: the layer must not take it
        savedNgc_ = NgcTable[40];
        NgcTable[40] = {0.22, 72.52, 10, 60};
    }
    void TearDown() override {
        SkyLayerTest::TearDown();
        HerschelTable[40] = saved_;
        NgcTable[40] = savedNgc_;
    }
    TClusterEntry saved_;
    TNgcEntry savedNgc_;
};

TEST_F(UserObjectLayer, EveryKindOfTheLayerHasItsPlaceAndLabel) {
    const struct {
        std::string line;
        double ra, dec;
        const char* label;
    } cases[] = {
        {Line({{2, "Gwiazda:"}, {11, "18,615649000  38,78369200"}, {44, " 0,03"}, {104, "  3 Alp   Lyr"}}, 120), 18.615649,
         38.783692, "Gwiazda: mag= 0,03  Alp   3 Lyr"},
        {" Object:   1,000000000 -15,50000000  Mine", 1, -15.5, "Mine"},
        {Line({{2, "SAC Dark Nebula     B 1     DRKNB Per"}, {59, "03 33,3  +31 08"}}), 3 + 33.3 / 60, 31 + 8 / 60.0,
         "SAC Dark Nebula  B 1   B Per"},
        {Line({{2, "Messier: M13"}, {34, "16 41,7 +36 28"}}), 16 + 41.7 / 60, 36 + 28 / 60.0, " Messier: M13  "},
        {Line({{2, "Herschel H IV 58"}, {24, "NGC   40"}}), 0.22, 72.52, "Herschel H IV 58  "},
        {Line({{2, "Zmienna: Z Peg"}, {22, "000007   +255311"}, {40, "7,3"}}), 7 / 3600.0, 25 + 53 / 60.0 + 11 / 3600.0,
         "Zmienna: Z Peg   7,3"},
        {Line({{2, "Palomar  5"}, {31, "15  16  05,3   -00   06  41"}}), 15 + 16 / 60.0 + 5.3 / 3600,
         -(6 / 60.0 + 41 / 3600.0), "Palomar  5 "},
        {Line({{2, "Asterism:"}, {21, "00 225-23 39"}, {34, "The Keystone"}}), 22 / 60.0 + 5 / 600.0, -(23 + 39 / 60.0),
         "Asterism The Keystone"},
        {Line({{2, "Gromada galaktyk:"}, {29, "00 143-30 23"}, {43, "ACO 2744"}}), 14 / 60.0 + 3 / 600.0, -(30 + 23 / 60.0),
         "Gromada galaktyk: ACO 2744"},
        {Line({{2, "NGC 6543  PLNNB  17 58,6 +66 38"}}), 17 + 58.6 / 60, 66 + 38 / 60.0, " NGC 6543  PLNNB"},
        {Line({{2, "IC   434  BRTNB  05 40,9 -02 28"}}), 5 + 40.9 / 60, -(2 + 28 / 60.0), " IC   434  BRTN"},
        {Line({{2, "Pulsar 00 14 18      +47 46 33"}}), 14 / 60.0 + 18 / 3600.0, 47 + 46 / 60.0 + 33 / 3600.0,
         " Pulsar 00 14 1"},
        {Line({{2, "Caldwell nr:"}, {38, "00 44,0 +85 20"}}), 44 / 60.0, 85 + 20 / 60.0, " Caldwell nr:     "},
        {Line({{2, "Double:"}, {28, "00 00,0  +38 52"}, {44, "BU 860"}}), 0, 38 + 52 / 60.0, "Double:  BU 860"},
    };
    std::vector<std::string> lines;
    for (const auto& c : cases) lines.push_back(c.line);
    const std::vector<skymap::TUserObject> objects = skymap::ReadUserObjects(lines);
    ASSERT_EQ(objects.size(), std::size(cases));
    for (size_t i = 0; i < objects.size(); ++i) {
        const auto& c = cases[i];
        ASSERT_EQ(objects[i].Where.Source, userlist::TPosition::TSource::Sky) << c.line;
        EXPECT_NEAR(static_cast<double>(objects[i].Where.RaHours), c.ra, 1e-9) << c.line;
        EXPECT_NEAR(static_cast<double>(objects[i].Where.DecDegrees), c.dec, 1e-9) << c.line;
        EXPECT_EQ(objects[i].Label.substr(0, std::string(c.label).size()), c.label) << c.line;
    }
}

TEST_F(UserObjectLayer, ObjectsAtTheHorizonOrAboveAreMarkedAndTurnWithTheMap) {
    Look(40, 90.001L, 600);
    const std::string up = TypedAt(40, 0.001, "Up");
    const std::string low = TypedAt(0.5, 20, "Low");
    const std::string below = TypedAt(-2, 0.001, "Below");
    std::vector<skymap::TUserObjectMark> marks = skymap::ComputeUserObjectLayer({below, low, up});
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].Label.substr(0, 3), "Low");
    EXPECT_EQ(marks[1].Label.substr(0, 2), "Up");
    // The centre of the view is the middle of the map.
    EXPECT_NEAR(marks[1].P.X, 500, 1);
    EXPECT_NEAR(marks[1].P.Y, 400, 1);
    const TMapPoint low0 = marks[0].P;

    UpsideDownMap = 1;
    marks = skymap::ComputeUserObjectLayer({below, low, up});
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].P, (TMapPoint{2 * MapCentreX - low0.X, 2 * MapCentreY - low0.Y}));

    EXPECT_EQ(skymap::UserObjectDiamond({100, 200}),
              (std::vector<TMapPoint>{{100, 185}, {85, 200}, {100, 215}, {115, 200}, {100, 185}}));
}

TEST_F(UserObjectLayer, DamagedLinesAndNumbersOutsideTheirTablesAreLeftOutAndTheRestDrawn) {
    Look(40, 90.001L, 600);
    const std::string up = TypedAt(40, 0.001, "Up");
    const std::vector<std::string> lines = {
        " Object:   x,000000000  10,00000000  Bad",  // not a number
        Line({{2, "Asteroid:   (1 Ceres"}}),          // no ")": no asteroid of its own
        Line({{2, "Asteroid:   (3) Juno"}}),          // no such record
        Line({{2, "Kometa:  C/1"}, {124, "  77"}}),   // no such comet
        Line({{2, "Collinder 999"}}),
        Line({{2, "Herschel H I 1"}, {24, "NGC 9999"}}),  // beyond the NGC table
        Line({{2, "Messier: M13"}, {34, "16 4x,7 +36 28"}}),
        up,
    };
    const std::vector<skymap::TUserObjectMark> marks = skymap::ComputeUserObjectLayer(lines);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].Label.substr(0, 2), "Up");
}

TEST_F(UserObjectLayer, TheListIsWrittenAndReadAgainOnlyWhenItChanged) {
    TempProgramFolder folder;
    const std::vector<std::string> lines = {" NGC 6543  PLNNB  17 58,6 +66 38", TypedAt(30, 10, "Mine")};
    const int parses = skymap::UserListParses();
    skymap::ComputeUserObjectLayer(lines);
    EXPECT_TRUE(userlist::SaveUserListIfChanged(lines));
    EXPECT_EQ(folder.Get("user_list.txt"), lines[0] + "\r\n" + lines[1] + "\r\n");
    // The file dated an hour back: a rewrite would show in its time, without waiting.
    const auto written = std::filesystem::last_write_time(folder.path() / "user_list.txt") - std::chrono::hours(1);
    std::filesystem::last_write_time(folder.path() / "user_list.txt", written);
    for (int frame = 0; frame < 3; ++frame) {
        skymap::ComputeUserObjectLayer(lines);
        EXPECT_FALSE(userlist::SaveUserListIfChanged(lines));
    }
    EXPECT_EQ(std::filesystem::last_write_time(folder.path() / "user_list.txt"), written);
    EXPECT_EQ(skymap::UserListParses(), parses + 1);

    // A changed list: written and read once more. An empty list is an empty file.
    skymap::ComputeUserObjectLayer({});
    EXPECT_TRUE(userlist::SaveUserListIfChanged({}));
    EXPECT_EQ(folder.Get("user_list.txt"), "");
    EXPECT_EQ(skymap::UserListParses(), parses + 2);
}

}  // namespace
