// Whether an editable memo holds edits not yet saved: each memo's text as it was last
// loaded from or saved to its file. A memo never loaded counts as loaded empty.
#pragma once
#include <string>
#include <vector>

// The memo's present lines become its saved text.
void MarkMemoSaved(const std::string& memo);
// `lines` become the memo's saved text (the file as it is now), whatever the memo shows.
void SetMemoSavedLines(const std::string& memo, const std::vector<std::string>& lines);
// The memo's present lines differ from its saved text.
bool MemoEdited(const std::string& memo);
// The saved text of a memo (empty when never marked).
const std::vector<std::string>& MemoSavedLines(const std::string& memo);
// Every memo back to "never loaded" (a fresh window).
void ForgetSavedMemos();

// Hides the side memo Memo1 after saving what it shows to SideMemoFile when that names a
// file: every way of closing it keeps the user's text. A failed save (EInOutError) leaves it
// shown with its text.
void CloseSideMemo();
// Saves what the side memo shows while it is shown and SideMemoFile names a file, and leaves
// it shown: the end of the program keeps the text however it comes. A file that holds that
// text already is not written (not even tried: in a folder this program only reads, nothing
// is refused then). A failed save raises EInOutError.
void SaveSideMemo();
