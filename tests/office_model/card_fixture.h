// A temporary program folder with eight empty card files ("Tytuł 1" .. "Tytuł 8") and
// their titles, and the card file window on the plain control store, with the user's
// typing, clicks and choices spelled as the window runs them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/window_globals.h"
#include "office/model/card_window.h"
#include "state/control_store.h"
#include "state/main_window_state.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

class TCardWindow : public office::TCardFileCommands {
public:
    std::string caption;
    int closes = 0;
    int row = -1;  // the hint list's selection

protected:
    void PlaceWindow() override {}  // no main window to cover
    void SetWindowCaption(const std::string& c) override { caption = c; }
    void CloseWindow() override { ++closes; }
    void SetFieldSelectorsMaximum(int) override {}  // the selectors are the window's
    int SelectedRow() override { return row; }
};

class CardFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        UiLanguage = "polski";
        CurrentCardFile = 1;
        vcl::SetOpener(&opener);
        std::vector<std::string> titles;
        for (int k = 1; k <= office::CardFileCount; ++k) {
            titles.push_back("Tytuł " + std::to_string(k));
            Put(k, CardFile(titles.back(), 4, {}, {}));
        }
        PutLines("PRIVATE/tytuly.txt", titles);
    }
    void TearDown() override {
        vcl::SetOpener(nullptr);
        vcl::SetWriteFaultForTests(0);
    }

    // The lines of a card file: fields of width 10, values padded to nine per item.
    static std::vector<std::string> CardFile(const std::string& title, int fieldCount,
                                             std::vector<std::string> descriptions,
                                             const std::vector<std::vector<std::string>>& items) {
        std::vector<std::string> lines = {title, std::to_string(fieldCount)};
        for (int f = 0; f < 9; ++f) lines.push_back("10");
        descriptions.resize(9);
        lines.insert(lines.end(), descriptions.begin(), descriptions.end());
        lines.push_back(std::to_string(items.size()));
        for (std::vector<std::string> item : items) {
            item.resize(9);
            lines.insert(lines.end(), item.begin(), item.end());
        }
        return lines;
    }
    static std::vector<std::vector<std::string>> Values(const std::vector<office::TCardItem>& items) {
        std::vector<std::vector<std::string>> values;
        for (const auto& item : items) values.emplace_back(item.begin(), item.end());
        return values;
    }
    void PutLines(const std::string& name, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        folder.Put(name, vcl::Utf8ToCp1250(text));
    }
    void Put(int cardFile, const std::vector<std::string>& lines) {
        PutLines("PRIVATE/kartoteka" + std::to_string(cardFile) + ".txt", lines);
    }
    static std::vector<std::string> LinesOf(int cardFile) {
        return vcl::LoadTextLines(vcl::ResolveName(office::CardFileName(cardFile)));
    }

    static TControlStore& C() { return ControlStore(); }
    void Activate() { window.FormActivate(); }
    void Choose(int cardFile) {
        C().SetChecked("Kartot.RadioButton" + std::to_string(cardFile), true);
        window.RadioButtonClick(cardFile);
    }
    // Typing into an edit: its text, then its change handler.
    void Type(const std::string& edit, const std::string& text) {
        C().SetText("Kartot." + edit, text);
        const int k = std::stoi(edit.substr(4));
        if (k <= 9) window.ItemEditChange(k);
        else if (k == 10) window.Edit10Change();
        else if (k <= 19) window.DescriptionEditChange(k - 10);
    }
    void Show(int item) {
        C().SetValue("Kartot.SpinEdit11", item);
        window.SpinEdit11Change();
    }
    void Unlock() {
        C().SetChecked("Kartot.CheckBox2", false);
        window.CheckBox2Click();
    }
    static std::vector<int> Checked() {
        std::vector<int> on;
        for (int k = 1; k <= office::CardFileCount; ++k)
            if (C().IsChecked("Kartot.RadioButton" + std::to_string(k))) on.push_back(k);
        return on;
    }

    TempProgramFolder folder;
    vcl::RecordingOpener opener;
    TCardWindow window;
};
