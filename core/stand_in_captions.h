// The texts and visibilities of controls that no window shows: what the shared procedures
// write through their control hooks when no window maps the name (core/celvo_astro.h), and
// what the plain store of the controls keeps (state/control_store.h). One set for both, so a
// caption a procedure wrote reads back through Controls() and the other way round. A new
// instance of the shared procedures (a window being made) starts with none.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

struct TStandInCaptions {
    std::map<std::string, std::string, std::less<>> Texts;
    std::map<std::string, bool, std::less<>> Visible;

    void SetText(std::string_view control, const std::string& text) { Texts[std::string(control)] = text; }
    std::string Text(std::string_view control) const {
        auto it = Texts.find(control);
        return it == Texts.end() ? std::string() : it->second;
    }
    void SetVisible(std::string_view control, bool visible) { Visible[std::string(control)] = visible; }
    bool IsVisible(std::string_view control) const {
        auto it = Visible.find(control);
        return it != Visible.end() && it->second;
    }
    void Clear() {
        Texts.clear();
        Visible.clear();
    }
};

TStandInCaptions& StandInCaptions();
