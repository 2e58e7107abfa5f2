// The links panel's handlers on the plain control store, in a temporary program folder: a
// set file filling the buttons, the reloads, the set after a modal window, the titles, a
// missing set, addresses the opener refuses and "./net_link.txt" written back.
#include <gtest/gtest.h>

#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "office/model/link_sets.h"
#include "office/model/office_commands.h"
#include "shell/model/startup_file_readers.h"
#include "state/control_store.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "tests/runtime/recorded_commands.h"

namespace {

class TOfficeWindow : public TCelvoAstro, public TCelvoOfficeCommands {
public:
    int redraws = 0;
    TOfficeWindow() { SetAstro(this); }
    ~TOfficeWindow() override { SetAstro(nullptr); }
    void Redrawn() { ++redraws; }

private:
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};

// 48 lines: caption "<tag> k" and address "https://example.org/<tag>/k" of link k.
std::string SetFile(const std::string& tag) {
    std::string text;
    for (int k = 1; k <= LinkCount; ++k)
        text += tag + " " + std::to_string(k) + "\r\nhttps://example.org/" + tag + "/" + std::to_string(k) + "\r\n";
    return text;
}

class LinkSets : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        UiLanguage = "polski";
        LinkSetNumber = 1;
        for (auto& url : LinkUrls) url.clear();
        vcl::SetOpener(&opener);
    }
    void TearDown() override { vcl::SetOpener(nullptr); }
    static TControlStore& C() { return ControlStore(); }

    TempProgramFolder folder;
    vcl::RecordingOpener opener;
    TOfficeWindow window;
};

TEST_F(LinkSets, ASetFileOf48LinesFillsEveryButtonAndStandsOutItsSetButton) {
    folder.Put("links3.txt", SetFile("c"));
    window.LinkSetClick(3);
    EXPECT_EQ(LinkSetNumber, 3);
    EXPECT_EQ(C().GetText("Button85"), "c 1");
    EXPECT_EQ(C().GetText("Button96"), "c 12");
    EXPECT_EQ(C().GetText("Button114"), "c 13");  // the right column from the top
    EXPECT_EQ(C().GetText("Button103"), "c 24");  // line 47, the bottom-right button
    EXPECT_EQ(LinkUrls[24], "https://example.org/c/24");  // line 48
    EXPECT_EQ(C().GetText("Label642"), "LINKI - zestaw nr 3");
    for (int n = 1; n <= office::LinkSetCount; ++n)
        EXPECT_EQ(C().FontSize[office::SetButtons[static_cast<size_t>(n - 1)]], n == 3 ? 14 : 10) << n;

    // A short file leaves the remaining links empty.
    folder.Put("links4.txt", "only\r\nhttps://example.org/only\r\n");
    window.LinkSetClick(4);
    EXPECT_EQ(C().GetText("Button85"), "only");
    EXPECT_EQ(C().GetText("Button86"), "");
    EXPECT_EQ(LinkUrls[2], "");
}

// A set saved by the system's editor may be UTF-8, with or without its byte-order mark; the
// program's own Windows-1250 reads as before. Each shows the same Polish caption.
TEST_F(LinkSets, ASetSavedInUtf8OrWindows1250ShowsItsPolishCaptions) {
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"UTF-8", "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 nieba\r\nhttps://example.org/a\r\n"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 nieba\r\nhttps://example.org/a\r\n"},
        {"Windows-1250", "\xAF\xF3\xB3\xE6 nieba\r\nhttps://example.org/a\r\n"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        folder.Put("links5.txt", f.bytes);
        window.LinkSetClick(5);
        EXPECT_EQ(C().GetText("Button85"), "Żółć nieba");
        EXPECT_EQ(LinkUrls[1], "https://example.org/a");
    }
}

TEST_F(LinkSets, TheShownSetAndRefreshReadTheFileAgainAndOnlyTheCurrentSet) {
    folder.Put("links1.txt", SetFile("one"));
    folder.Put("links2.txt", SetFile("two"));
    window.LinkSetClick(2);
    folder.Put("links1.txt", SetFile("ONE"));
    folder.Put("links2.txt", SetFile("TWO"));
    window.Button116Click();  // "Odśwież"
    EXPECT_EQ(C().GetText("Button85"), "TWO 1");
    EXPECT_EQ(LinkUrls[1], "https://example.org/TWO/1");
    EXPECT_EQ(LinkSetNumber, 2);
    folder.Put("links2.txt", SetFile("again"));
    window.LinkSetClick(2);  // the set already shown
    EXPECT_EQ(C().GetText("Button85"), "again 1");
}

TEST_F(LinkSets, AfterAModalWindowTheSetIsOneAndEditingOpensItsFile) {
    folder.Put("links1.txt", SetFile("one"));
    folder.Put("links7.txt", SetFile("seven"));
    window.LinkSetClick(7);
    CurrentCardFile = 5;
    window.OfficeReactivated();
    EXPECT_EQ(LinkSetNumber, 1);
    EXPECT_EQ(CurrentCardFile, 1);
    EXPECT_EQ(C().GetText("Button85"), "one 1");
    window.Button115Click();  // "Edycja linków"
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0].verb, "open");
    EXPECT_EQ(opener.calls[0].target, "links1.txt");
}

TEST_F(LinkSets, TheTitleFollowsTheLanguage) {
    folder.Put("links7.txt", SetFile("x"));
    UiLanguage = "english";
    window.LinkSetClick(7);
    EXPECT_EQ(C().GetText("Label642"), "HYPERLINKS no. 7");
    UiLanguage = "klingon";
    window.LinkSetClick(7);
    EXPECT_EQ(C().GetText("Label642"), "HYPERLINKS no. 7");  // left as it was
}

TEST_F(LinkSets, AMissingSetFileChangesNothing) {
    folder.Put("links2.txt", SetFile("two"));
    window.LinkSetClick(2);
    EXPECT_THROW(window.LinkSetClick(5), vcl::EInOutError);
    EXPECT_EQ(LinkSetNumber, 2);
    EXPECT_EQ(C().GetText("Label642"), "LINKI - zestaw nr 2");
    EXPECT_EQ(C().FontSize["Button121"], 14);
    EXPECT_EQ(C().FontSize["Button124"], 10);
    EXPECT_EQ(C().GetText("Button85"), "two 1");
    EXPECT_EQ(LinkUrls[1], "https://example.org/two/1");
    // "Odśwież" and "Edycja linków" still act on set 2.
    window.Button115Click();
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0].target, "links2.txt");
    window.LinkSetClick(11);  // no such set: nothing
    EXPECT_EQ(LinkSetNumber, 2);
}

TEST_F(LinkSets, AddressesTheOpenerRefusesAreReportedOnTheHintLineInTheInterfaceLanguage) {
    struct TCase {
        const char* language;
        const char* start;  // how the refusal reads
    };
    for (const TCase& language : {TCase{"polski", "Nie można otworzyć: "}, TCase{"english", "Cannot open: "}}) {
        UiLanguage = language.language;
        for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "C:\\x.exe", "../outside.txt",
                                    "https://example.org/a b"}) {
            SCOPED_TRACE(std::string(language.language) + " " + address);
            LinkUrls[4] = address;
            C().SetVisible("Label252", true);
            C().SetVisible("Label349", false);
            C().SetText("Label349", "");
            window.LinkClick(4);
            EXPECT_TRUE(opener.calls.empty());
            EXPECT_TRUE(C().IsVisible("Label349"));
            EXPECT_FALSE(C().IsVisible("Label252"));
            EXPECT_EQ(C().GetText("Label349").rfind(language.start, 0), 0u) << C().GetText("Label349");
        }
    }
    // A link without an address does nothing visible: the refusal of the link before stays
    // as it was, no opener is asked.
    LinkUrls[4] = "";
    window.LinkClick(4);
    EXPECT_TRUE(opener.calls.empty());
    EXPECT_EQ(C().GetText("Label349").rfind("Cannot open: ", 0), 0u);
    C().SetVisible("Label252", true);
    C().SetVisible("Label349", false);
    window.LinkClick(4);
    EXPECT_TRUE(C().IsVisible("Label252"));
    EXPECT_FALSE(C().IsVisible("Label349"));
    // An address that opens takes a refusal shown before off the hint line.
    LinkUrls[5] = "javascript:alert(1)";
    window.LinkClick(5);
    EXPECT_TRUE(C().IsVisible("Label349"));
    LinkUrls[4] = "https://www.aavso.org/";
    window.LinkClick(4);
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0].verb, "open");
    EXPECT_EQ(opener.calls[0].target, "https://www.aavso.org/");
    EXPECT_TRUE(C().IsVisible("Label252"));
    EXPECT_FALSE(C().IsVisible("Label349"));
}

TEST_F(LinkSets, SaveAndCloseWritesNetLinkBackAsReadAndClosesThePanel) {
    folder.Put("net_link.txt", "https://a.example/\r\nhttps://b.example/\r\n");
    shell::LoadNetLinks();
    C().SetVisible("Panel359", true);
    window.Image275Click();
    EXPECT_EQ(folder.Get("net_link.txt"), "https://a.example/\r\nhttps://b.example/\r\n\r\n");
    EXPECT_FALSE(C().IsVisible("Panel359"));
    EXPECT_EQ(window.redraws, 1);
}

}  // namespace
