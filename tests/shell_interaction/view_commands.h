// The sky map's view commands, which the time control declares as its own, forwarded to the
// sky map as the main window does (inside a class deriving from both).
#pragma once

#define VELMORA_FORWARD_VIEW_COMMANDS                                          \
    void Label169Click() override { TSkyMapCommands::Label169Click(); }       \
    void Label170Click() override { TSkyMapCommands::Label170Click(); }       \
    void Label171Click() override { TSkyMapCommands::Label171Click(); }       \
    void Label32Click() override { TSkyMapCommands::Label32Click(); }         \
    void Label33Click() override { TSkyMapCommands::Label33Click(); }         \
    void Label34Click() override { TSkyMapCommands::Label34Click(); }         \
    void Label35Click() override { TSkyMapCommands::Label35Click(); }         \
    void Button35Click() override { TSkyMapCommands::Button35Click(); }       \
    void Button36Click() override { TSkyMapCommands::Button36Click(); }       \
    void Button41Click() override { TSkyMapCommands::Button41Click(); }       \
    void Button42Click() override { TSkyMapCommands::Button42Click(); }       \
    void Button43Click() override { TSkyMapCommands::Button43Click(); }       \
    void Button44Click() override { TSkyMapCommands::Button44Click(); }
