/*
 * Binds command names to handlers on the interaction part, some written out here and the others
 * taken from its command table, and separately gives the registry each table row's Polish and
 * English texts and shortcut key.
 */
#include "shell/interaction/model/registered_commands.h"

#include "shell/interaction/model/interaction_commands.h"
#include "core/commands.h"
#include "core/window_globals.h"
#include "state/control_text.h"

#include <utility>

void RegisterInteractionCommands(TCelvoInteractionCommands& part, cmd::TCommandRegistry& registry) {
    // The handlers keep this pointer, so the part must outlive their last run.
    TCelvoInteractionCommands* const p = &part;
    registry.Register("Image137Click", [p] { p->Image137Click(); });
    registry.Register("Button72Click", [p] { p->Button72Click(); });
    registry.Register("Panel339Click", [p] { p->Panel339Click(); });
    // The Saturn window, which the command bar's "Saturn" and its icon open too.
    registry.Register("Label134Click", [p] { p->Label134Click(); });
    registry.Register("ShowHintAgain", [p] { p->ShowHintAgain(); });
    registry.Register("InformationListInLanguage", [p] { p->InformationListInLanguage(); });
    // The measured distance in the language now in force (the map writes it too).
    registry.Register("DistanceInLanguage", [] {
        // A caption without the other language's prefix comes back unchanged, so repeating the
        // command does no harm.
        controls::SetText("Label108", interaction::DistanceCaptionInLanguage(controls::GetText("Label108"), UiLanguage));
    });
    // Each handler holds a reference to its row, so the table must outlive the registration.
    for (const TCelvoInteractionCommands::TCommandRow& row : TCelvoInteractionCommands::CommandRows())
        if (row.Own) registry.Register(row.Name, [p, &row] { row.Own(*p); });
}

void DescribeKeysAndMenus(cmd::TCommandRegistry& registry) {
    for (const TCelvoInteractionCommands::TCommandRow& row : TCelvoInteractionCommands::CommandRows()) {
        cmd::TCommandInfo info{row.Polish, row.English, {}};
        // Key 0 means no shortcut: Keys stays empty.
        if (row.Key != 0) info.Keys.push_back(row.Key);
        registry.Describe(row.Name, std::move(info));
    }
}
