// The controls windows are built from.
//
// Events and properties follow controls.h. What each control adds:
//   TPanel         Caption (one line, centred vertically, Alignment horizontally), bevels;
//                  holds other controls; acts as a button (click, double click, mouse).
//   TGroupBox      Caption; holds other controls.
//   TLabel         Caption (line breaks start new lines); AutoSize (default on: the size
//                  follows the text); Transparent (default off: the background is the
//                  label's Color, which is its parent's until set).
//   TImage         Picture (BMP, JPEG, PNG by extension); Canvas() draws on the picture
//                  (an empty picture first becomes a white bitmap of the control's size);
//                  Stretch, Proportional, Center; AutoSize (size follows the picture).
//   TShape         Shape (rectangle, square, rounded, ellipse, circle), Pen, Brush.
//   TButton        Caption; OnClick on the user's click. Hidden buttons serve as procedures.
//   TCheckBox      Caption, Checked. Setting Checked to a new value (from code too) runs
//                  OnClick once; setting the value it has runs nothing.
//   TRadioButton   Caption, Checked. Becoming checked (from code too) unchecks the other
//                  radio buttons of the same parent and runs OnClick once; being unchecked
//                  runs nothing.
//   TEdit          Text; OnChange runs whenever the text really changes, by the user or
//                  from code; setting the text it has runs nothing. OnReturn when the user
//                  presses Enter in the field.
//   TSpinEdit      Value within MinValue .. MaxValue (no limits while both are equal):
//                  SetValue clamps; Value() reads the text, clamped, and a text that is not a
//                  whole number reads as MinValue; leaving the field rewrites a text that
//                  differs from Value(). The arrows and the wheel step by Increment.
//                  OnChange as for TEdit.
//   TListBox       Items, ItemIndex (-1: none), Sorted. OnClick when the user selects a
//                  line (mouse or keys); setting ItemIndex from code runs nothing. Items
//                  follow ItemIndex's line through inserts and deletes; Clear and loading
//                  reset it to -1.
//   TMemo          Lines, Text (lines joined with CR LF), ReadOnly, ScrollBars, WordWrap.
//                  OnChange when the user edits and after every change made from code.
//   TComboBox      Items, Text, ItemIndex, Style (csDropDown: typed text; csDropDownList:
//                  choice only). When the user picks a line: Text := the line, OnClick,
//                  OnChange; when the user types: OnChange. Code changes run nothing.
//   TMonthCalendar The date (year, month, day); OnClick when the user picks a day,
//                  OnDblClick on a double click or Enter. Setting the date runs nothing.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "vcl/gui/controls.h"
#include "vcl/gui/graphics.h"
#include "vcl/gui/strings.h"

class QLineEdit;
class QPlainTextEdit;
class QListWidget;
class QComboBox;
class QObject;

namespace vcl {

namespace detail {
// A control whose strings show in its widget.
class StringsOwner {
public:
    virtual ~StringsOwner() = default;
    virtual void StringsChanged() = 0;
    virtual void StringsFetch() {}
    virtual void StringsShifted(int /*index*/, int /*delta*/) {}
    virtual void StringsReset() {}
};

// A list or combo box: the selected line follows its line through inserts and deletes,
// and changes made by code show in the widget when the handler has returned.
class ItemsOwner : public StringsOwner {
public:
    virtual void Flush() = 0;

protected:
    void StringsChanged() override;
    void StringsShifted(int index, int delta) override;
    void StringsReset() override {
        itemIndex_ = -1;
        replaced_ = true;
    }
    QObject* flushContext_ = nullptr;
    int itemIndex_ = -1;
    bool pending_ = false;
    bool replaced_ = false;  // the lines were replaced whole (cleared or assigned) since the last flush
};
}  // namespace detail

// The strings of a list box, memo or combo box.
class TControlStrings : public TStrings {
public:
    explicit TControlStrings(detail::StringsOwner* owner) : owner_(owner) {}
    // For the owner: the lines as they stand, without asking the widget.
    std::vector<std::string>& Raw() const { return items_; }

protected:
    void Changed() override { owner_->StringsChanged(); }
    void Fetch() const override { owner_->StringsFetch(); }
    void Shifted(int index, int delta) override { owner_->StringsShifted(index, delta); }
    void Reset() override { owner_->StringsReset(); }

private:
    detail::StringsOwner* owner_;
};

class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    // A colour sample (the key of a legend): by night its colour is shown as a mark of that
    // colour is, the night palette's own colours as they are and others as the night red at
    // their brightness, not turned into a ground; and the night palette's pass leaves it be.
    bool ColourSample() const { return colourSample_; }
    void SetColourSample(bool sample);

    bool CustomPainted() const override { return true; }
    void Paint(QPainter& painter) override;

private:
    std::string caption_;
    TAlignment alignment_ = taCenter;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    bool colourSample_ = false;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TWinControl* parent);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);

protected:
    void ApplyColor() override;

private:
    std::string caption_;
};

class TLabel : public TControl {
public:
    explicit TLabel(TWinControl* parent);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // Applies to a label of fixed size (AutoSize off); the caption is kept whole.
    TEllipsisPosition EllipsisPosition() const { return ellipsis_; }
    void SetEllipsisPosition(TEllipsisPosition position);
    // The caption's lines as they are painted (shortened by the ellipsis position).
    std::vector<std::string> ShownLines() const;
    void SetBounds(int left, int top, int width, int height) override;

    bool CustomPainted() const override { return true; }
    void Paint(QPainter& painter) override;

protected:
    void ApplyFont() override;

private:
    void AdjustSize();
    std::string ShownLine(const std::string& line) const;
    std::string caption_;
    bool autoSize_ = true;
    bool transparent_ = false;
    TAlignment alignment_ = taLeftJustify;
    TEllipsisPosition ellipsis_ = epNone;
};

class TImage : public TControl {
public:
    explicit TImage(TWinControl* parent);
    TPicture Picture;
    TCanvas& Canvas();
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool on);
    bool Center() const { return center_; }
    void SetCenter(bool on);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    bool CustomPainted() const override { return true; }
    void Paint(QPainter& painter) override;

private:
    void PictureChanged();
    bool stretch_ = false, proportional_ = false, center_ = false, autoSize_ = false;
};

class TShape : public TControl, private detail::CanvasTarget {
public:
    explicit TShape(TWinControl* parent);
    ~TShape() override;
    TBrush Brush;
    TPen Pen;
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);

    bool CustomPainted() const override { return true; }
    void Paint(QPainter& painter) override;

protected:
    void ApplyColor() override;

private:
    QImage* CanvasImage() override { return cache_.get(); }
    void Render();
    TShapeType shape_ = stRectangle;
    std::unique_ptr<QImage> cache_;
    std::unique_ptr<TCanvas> canvas_;
    bool dirty_ = true;
};

// Push, check and radio buttons: a caption, and clicks reported by the button itself.
class TButtonControl : public TControl {
public:
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    // The caption is kept whole; the button shows it shortened to the room beside its box.
    TEllipsisPosition EllipsisPosition() const { return ellipsis_; }
    void SetEllipsisPosition(TEllipsisPosition position);
    std::string ShownCaption() const;  // as the button shows it
    void SetBounds(int left, int top, int width, int height) override;

protected:
    explicit TButtonControl(TWinControl* parent) : TControl(parent) {}
    bool ClicksFromMouse() const override { return false; }
    // The font colour is the caption's; the box and mark of check and radio boxes take the
    // display mode's colours.
    void ApplyFont() override;

private:
    void ShowCaption();
    std::string caption_;
    TEllipsisPosition ellipsis_ = epNone;
};

class TButton : public TButtonControl {
public:
    explicit TButton(TWinControl* parent);
};

class TCheckBox : public TButtonControl {
public:
    explicit TCheckBox(TWinControl* parent);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

protected:
    void ApplyColor() override;

private:
    bool checked_ = false;
};

class TRadioButton : public TButtonControl {
public:
    explicit TRadioButton(TWinControl* parent);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

protected:
    void ApplyColor() override;

private:
    void UserClicked();
    bool checked_ = false;
};

class TEdit : public TControl {
public:
    explicit TEdit(TWinControl* parent);
    std::string Text() const;
    void SetText(std::string_view text);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);  // 0: no limit
    void SelectAll();

    TNotifyEvent OnChange;
    TNotifyEvent OnReturn;  // Enter pressed in the field

private:
    QLineEdit* edit_;
    bool syncing_ = false;
    int maxLength_ = 0;
};

class TSpinEdit : public TControl {
public:
    explicit TSpinEdit(TWinControl* parent);
    int Value() const;
    void SetValue(int value);
    int MinValue() const { return min_; }
    void SetMinValue(int value) { min_ = value; }
    int MaxValue() const { return max_; }
    void SetMaxValue(int value) { max_ = value; }
    int Increment() const { return increment_; }
    void SetIncrement(int value) { increment_ = value; }
    std::string Text() const;
    void SetText(std::string_view text);

    TNotifyEvent OnChange;

    // For the layer.
    void Step(int steps);
    void FocusLeft();

private:
    int CheckValue(long long value) const;
    QLineEdit* edit_ = nullptr;
    bool syncing_ = false;
    int min_ = 0, max_ = 100, increment_ = 1;
};

class TListBox : public TControl, private detail::ItemsOwner {
public:
    explicit TListBox(TWinControl* parent);
    TControlStrings Items;
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    bool Sorted() const { return Items.Sorted(); }
    void SetSorted(bool sorted) { Items.SetSorted(sorted); }
    int Count() const { return Items.Count(); }
    // The text the list shows for a line (unset: the line itself); Items keep the lines.
    std::function<std::string(const std::string& line)> ShownText;
    // Every line shown again through ShownText, the selection kept (what it reads changed).
    void ShowItemsAgain() { StringsChanged(); }

    // The line under a point of the list's client area, -1 where there is none (below the
    // last line of a short list).
    int ItemAtPos(int x, int y) const;

    // For the layer: the user picked a line.
    void UserSelected(int row);
    // Shows pending changes of Items at once (they show by themselves between handlers).
    void Flush() override;

protected:
    bool ClicksFromMouse() const override { return false; }

private:
    QListWidget* list_;
    bool syncing_ = false;
};

class TMemo : public TControl, private detail::StringsOwner {
public:
    explicit TMemo(TWinControl* parent);
    TControlStrings Lines;
    std::string Text() const;
    void SetText(std::string_view text) { Lines.SetText(text); }
    void Clear() { Lines.Clear(); }
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);

    TNotifyEvent OnChange;

    void Flush();
    // Scrolled so that line `line` (0-based) is the first shown; the caret goes there.
    void ShowLineAtTop(int line);
    // The first line shown (0-based).
    int TopLine() const;

private:
    void StringsChanged() override;
    void StringsFetch() override;
    void StringsShifted(int index, int delta) override;
    void StringsReset() override { scrollToEnd_ = false; }
    QPlainTextEdit* edit_;
    TScrollStyle scrollBars_ = ssNone;
    bool wordWrap_ = true;
    bool pending_ = false;
    bool syncing_ = false;
    bool userEdited_ = false;
    bool scrollToEnd_ = false;
};

class TComboBox : public TControl, private detail::ItemsOwner {
public:
    explicit TComboBox(TWinControl* parent);
    TControlStrings Items;
    std::string Text() const;
    void SetText(std::string_view text);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    int DropDownCount() const;
    void SetDropDownCount(int count);
    bool Sorted() const { return Items.Sorted(); }
    void SetSorted(bool sorted) { Items.SetSorted(sorted); }

    TNotifyEvent OnChange;
    // The user ended typing into the box (Enter, or the focus gone elsewhere).
    TNotifyEvent OnEditDone;

    void Flush() override;
    // For the layer.
    void UserPicked(int index);
    void UserTyped();
    void UserEndedTyping();

protected:
    bool ClicksFromMouse() const override { return false; }

private:
    QComboBox* combo_;
    TComboBoxStyle style_ = csDropDown;
};

class TMonthCalendar : public TControl {
public:
    explicit TMonthCalendar(TWinControl* parent);
    void SetDate(int year, int month, int day);
    int Year() const;
    int Month() const;
    int Day() const;

protected:
    bool ClicksFromMouse() const override { return false; }
    void ApplyFont() override;
    void ApplyColor() override;

private:
    // The handler of a double-click on a day (or of Enter on the chosen day).
    void DoubleClicked();
    int clickedYear_ = 0, clickedMonth_ = 0, clickedDay_ = 0;  // the day of the last click (0: none)
    // Every part of the calendar in its own two colours: the headers, the week numbers and
    // the month bar on its ground, the chosen day and the bar in its text colour; the
    // weekend in a red that reads on the ground (a darker red on a light ground).
    void ApplyCalendarColours();
};

}  // namespace vcl
