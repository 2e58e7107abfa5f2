#include "state/edited_memos.h"

#include <map>

#include "state/control_lines.h"
#include "state/control_visibility.h"
#include "state/startup_files.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace {
std::map<std::string, std::vector<std::string>>& Saved() {
    static std::map<std::string, std::vector<std::string>> saved;
    return saved;
}
}  // namespace

void MarkMemoSaved(const std::string& memo) { Saved()[memo] = controls::GetLines(memo); }

void SetMemoSavedLines(const std::string& memo, const std::vector<std::string>& lines) { Saved()[memo] = lines; }

bool MemoEdited(const std::string& memo) { return controls::GetLines(memo) != MemoSavedLines(memo); }

const std::vector<std::string>& MemoSavedLines(const std::string& memo) {
    static const std::vector<std::string> none;
    const auto found = Saved().find(memo);
    return found == Saved().end() ? none : found->second;
}

void ForgetSavedMemos() { Saved().clear(); }

void CloseSideMemo() {
    if (!SideMemoFile.empty()) vcl::SaveTextLinesWhole(vcl::ResolveName(SideMemoFile), controls::GetLines("Memo1"));
    controls::SetVisible("Memo1", false);
}

void SaveSideMemo() {
    if (SideMemoFile.empty() || !controls::IsVisible("Memo1")) return;
    const std::vector<std::string> lines = controls::GetLines("Memo1");
    const auto path = vcl::ResolveName(SideMemoFile);
    try {
        if (vcl::LoadTextLines(path) == lines) return;
    } catch (const vcl::EInOutError&) {
        // Not there or not readable: the save says what it meets.
    }
    vcl::SaveTextLinesWhole(path, lines);
}
