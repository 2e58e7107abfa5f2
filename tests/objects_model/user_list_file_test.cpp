// A stored user list with lines of every kind in both languages (fixtures/user_list.txt, lines
// the information panel hands over and typed objects, a few of them damaged): the start-up
// reads it and writes nothing back, saved again it is the same file byte for byte, and each
// line reads as fixtures/user_list_readings.txt says: the kind a double click takes with the
// place, the title and the switch it gives, and every kind the map's layer draws the line as,
// with its place and label.
//
// The readings file was written by the list as it stood when the file was made; write it
// again only for a change meant to read the list differently:
//     VELMORA_WRITE_USER_LIST_READINGS=1 build/test/tests/objects_model/test_objects_model
//         --gtest_filter='StoredUserList.*'
// (one command line)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/orbit_files.h"
#include "objects_window.h"
#include "shell/model/startup_file_readers.h"
#include "state/control_lines.h"
#include "state/deep_sky.h"
#include "state/map_layers.h"
#include "state/minor_bodies.h"
#include "state/user_list.h"
#include "tests/minor_bodies/ceres.h"
#include "tests/objects_model/listed_objects.h"
#include "vcl/runtime/errors.h"

namespace {

std::string Fixture(const char* name) { return std::string(VELMORA_SOURCE_DIR) + "/tests/objects_model/fixtures/" + name; }

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Place(const userlist::TPosition& p) {
    char text[96];
    switch (p.Source) {
        case userlist::TPosition::TSource::Sky:
            std::snprintf(text, sizeof text, "sky %.10Lf %.10Lf", p.RaHours, p.DecDegrees);
            return text;
        case userlist::TPosition::TSource::Asteroid: return "asteroid " + std::to_string(p.Number);
        case userlist::TPosition::TSource::Comet: return "comet " + std::to_string(p.Number);
        case userlist::TPosition::TSource::None: break;
    }
    return "none";
}

// The name of the layer a display switch belongs to.
std::string SwitchName(const int32_t* flag) {
    if (!flag) return "none";
    for (const TMapLayer& row : MapLayers())
        if (row.Switch == flag) return row.Name;
    return "?";
}

// What the list reads from one line, a conversion error in its place.
std::string Readings(const std::string& line) {
    std::ostringstream out;
    out << line << "\n";
    auto guarded = [](auto read) -> std::string {
        try {
            return read();
        } catch (const vcl::EConvertError& e) {
            return std::string("error ") + e.what();
        }
    };
    if (const std::optional<userlist::TKind> kind = userlist::GoToKind(line)) {
        TargetTitle = "(kept)";
        const userlist::TLayerSwitch layer = userlist::LayerSwitchOf(*kind);
        out << "  centre: " << kind->Name << " | " << guarded([&] { return Place(userlist::PositionOf(*kind, line)); })
            << " | title \"" << userlist::TargetTitleOf(*kind, line) << "\" | switch " << SwitchName(layer.Flag) << " "
            << layer.Value << "\n";
    } else {
        out << "  centre: none\n";
    }
    for (const userlist::TKind kind : userlist::LayerKinds(line))
        out << "  layer: " << kind.Name << " | " << guarded([&] { return Place(userlist::PositionOf(kind, line)); })
            << " | label \"" << userlist::LayerLabelOf(kind, line) << "\"\n";
    return out.str();
}

class StoredUserList : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        userlist::ForgetSavedUserList();
        listed_.emplace();  // the catalogue entries and minor bodies the fixture's lines name
    }
    void TearDown() override {
        listed_.reset();
        TargetTitle.clear();
    }

private:
    std::optional<TListedObjects> listed_;
};

TEST_F(StoredUserList, IsReadAsTheStartUpFindsItAndWrittenBackUnchanged) {
    const std::string stored = FileBytes(Fixture("user_list.txt"));
    ASSERT_FALSE(stored.empty());
    folder.Put("user_list.txt", stored);
    shell::LoadUserList();
    const std::vector<std::string> lines = controls::GetLines("ListBox11");
    ASSERT_GE(lines.size(), 40u);
    // Unchanged, it is not written again; saved, it is the same file.
    EXPECT_FALSE(userlist::SaveUserListIfChanged(lines));
    userlist::SaveUserList(lines);
    EXPECT_EQ(folder.Get("user_list.txt"), stored);

    std::string readings;
    for (const std::string& line : lines) readings += Readings(line);
    if (std::getenv("VELMORA_WRITE_USER_LIST_READINGS")) {
        std::ofstream(Fixture("user_list_readings.txt"), std::ios::binary) << readings;
        GTEST_SKIP() << "wrote " << Fixture("user_list_readings.txt");
    }
    const std::string expected = FileBytes(Fixture("user_list_readings.txt"));
    ASSERT_FALSE(expected.empty());
    // Line by line, so a difference names its line.
    std::istringstream got(readings), want(expected);
    std::string a, b;
    int n = 0;
    while (std::getline(want, b)) {
        ++n;
        ASSERT_TRUE(std::getline(got, a)) << "readings end before line " << n << ": " << b;
        EXPECT_EQ(a, b) << "line " << n << " of the readings";
    }
    EXPECT_FALSE(std::getline(got, a)) << "more readings than stored: " << a;
}

}  // namespace
