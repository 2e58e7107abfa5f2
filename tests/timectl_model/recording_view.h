// The sky map's view commands (and the user date list's opener) as the time controls' tests see them: each run is recorded by
// its handler's name. `Base` is the time control's class the test window builds on.
#pragma once
#include <string>
#include <vector>

template <class Base>
class TRecordingView : public Base {
public:
    using Base::Base;
    std::vector<std::string> viewCommands;

    void Label169Click() override { viewCommands.push_back("Label169Click"); }
    void Label170Click() override { viewCommands.push_back("Label170Click"); }
    void Label171Click() override { viewCommands.push_back("Label171Click"); }
    void Label32Click() override { viewCommands.push_back("Label32Click"); }
    void Label33Click() override { viewCommands.push_back("Label33Click"); }
    void Label34Click() override { viewCommands.push_back("Label34Click"); }
    void Label35Click() override { viewCommands.push_back("Label35Click"); }
    void Button35Click() override { viewCommands.push_back("Button35Click"); }
    void Button36Click() override { viewCommands.push_back("Button36Click"); }
    void Button41Click() override { viewCommands.push_back("Button41Click"); }
    void Button42Click() override { viewCommands.push_back("Button42Click"); }
    void Button43Click() override { viewCommands.push_back("Button43Click"); }
    void Button44Click() override { viewCommands.push_back("Button44Click"); }
    // The user date list's panel, which the date bar opens.
    void Label165Click() override { viewCommands.push_back("Label165Click"); }
};
