// Writes the key helps data/key_pol.txt and data/key_eng.txt from the command table, or with
// --check compares the shipped ones with what it would write (exit status 1 when one differs).
//   velmora_key_help [--check] <data folder>
#include <exception>
#include <iostream>
#include <string>
#include <utility>

#include "tools/common/generated_file.h"
#include "tools/key_help/key_help.h"

int main(int argc, char** argv) {
    bool check = false;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") check = true;
        else folder = arg;
    }
    if (folder.empty()) {
        std::cerr << "usage: velmora_key_help [--check] <data folder>\n";
        return 2;
    }
    try {
        int faults = 0;
        for (const auto& [name, polish] : {std::pair{"key_pol.txt", true}, std::pair{"key_eng.txt", false}}) {
            const std::string bytes = key_help::KeyHelpFile(TCelvoInteractionCommands::CommandRows(), polish);
            const tools::TGeneratedFile result = tools::WriteOrCheckGenerated(folder + "/" + name, bytes, check);
            if (result == tools::TGeneratedFile::Differs || result == tools::TGeneratedFile::WriteFailed) ++faults;
        }
        return faults == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
