#include "state/edited_memos.h"

#include <map>

#include "state/control_lines.h"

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
