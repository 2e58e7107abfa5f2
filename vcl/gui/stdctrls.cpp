/*
 * Builds the standard window controls on Qt widgets: each constructor makes the widget and hands
 * it to Attach, and the rest of the class translates between the control's own fields and that
 * widget. User events arrive as Qt signals or event overrides, update the fields, then run the
 * program's handlers through Guard. Changes made by the program go the other way, with syncing_ or
 * a QSignalBlocker up so that the widget's echo isn't taken for the user. For list, combo and memo
 * the string list is the master copy: a change queues one Flush, which refills the widget later
 * from the message loop. Colours pass through the Shown... functions or DisplayPalette, so
 * painting follows the day or night mode.
 */
#include "vcl/gui/stdctrls.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QLocale>
#include <QTextCharFormat>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>

#include "vcl/gui/detail.h"
#include "vcl/gui/forms.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/night_palette.h"

namespace vcl {
namespace {

using detail::Guard;
using detail::Hosted;
using detail::ToQ;
using detail::ToQColor;

// A caption's lines; an empty caption still has its one (empty) line.
std::vector<std::string> CaptionLines(const std::string& caption) {
    auto lines = SplitText(caption);
    // Callers multiply the line height by the number of lines, so no lines at all would give a
    // label of no height.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

// Controls that show their parent's colour around themselves (check and radio buttons,
// group boxes) fill their background only when given a colour of their own. They fill it
// from the window role: a button's own role (Qt's for check and radio buttons) holds the
// face of the box beside the caption, in the style's grey by day and a night shade by night.
void ApplyBackground(QWidget* w, TColor color, bool parentColor) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(ShownGround(color)));
    w->setPalette(pal);
    w->setBackgroundRole(QPalette::Window);
    // With the parent's colour the fill is off and what the parent painted shows through; the
    // role's colour is set above all the same, ready for when a colour of its own is given.
    w->setAutoFillBackground(!parentColor);
}

QStringList ToQList(const std::vector<std::string>& lines) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& l : lines) list.push_back(ToQ(l));
    return list;
}

// Raised or lowered edge of a bevel, as the original platform draws it.
void Frame3D(QPainter& p, QRect& r, TColor topLeft, TColor bottomRight, int width) {
    // Each pass draws one ring a pixel wide and shrinks r by it, so the caller gets back the space
    // inside the edge: a 10 by 10 rectangle with width 2 comes back as 6 by 6. The bottom and
    // right lines are drawn second and own the two corners they share with the top and left ones.
    // A rectangle that runs out of space ends the loop early.
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        p.setPen(ToQColor(topLeft));
        p.drawLine(r.left(), r.bottom(), r.left(), r.top());
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.setPen(ToQColor(bottomRight));
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

// The night text colour at a fraction of its brightness.
TColor Dimmed(TColor c, int percent) {
    // Each of the three colour bytes is scaled by itself and rounded down: a byte of 200 at 40
    // percent becomes 80. A percentage above 100 could spill into the neighbouring byte.
    const TColor rgb = ColorToRGB(c);
    const auto part = [&](int shift) { return static_cast<TColor>((((rgb >> shift) & 0xFF) * percent / 100) << shift); };
    return part(0) | part(8) | part(16);
}

// Shrinks r by the edge drawn, so that calls can be nested one inside the other; bvNone leaves it
// as it was. Any other cut that isn't bvRaised is drawn lowered, which is the same frame with the
// two colours exchanged.
void DrawBevel(QPainter& p, QRect& r, TBevelCut cut, int width) {
    if (cut == bvNone) return;
    // By night the edges are dim shades of the night text: the system's white and grey
    // would be the brightest lines on the screen.
    const bool night = DisplayPalette().Night;
    const TColor light = night ? Dimmed(DisplayPalette().Text, 40) : clBtnHighlight;
    const TColor dark = night ? Dimmed(DisplayPalette().Text, 12) : clBtnShadow;
    if (cut == bvRaised)
        Frame3D(p, r, light, dark, width);
    else
        Frame3D(p, r, dark, light, width);
}

// By night the text caret is drawn in the night text's red. Qt draws it by inverting the
// ground under it, which on a night ground is a near-white bar: the style gives it no width
// by night (TDisplayModeStyle), and the field draws its own, steady while it has the focus.
QColor NightCaretColour() { return ToQColor(ColorToRGB(DisplayPalette().Text)); }

class NightCaretEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // The field paints itself first, so the caret lies on top of its text and ground. By day,
    // without the focus or when read-only, nothing is added.
    void paintEvent(QPaintEvent* e) override {
        QLineEdit::paintEvent(e);
        if (!DisplayPalette().Night || !hasFocus() || isReadOnly()) return;
        // The caret's box is 4 pixels wider than the caret on either side.
        const QRect r = cursorRect();
        QPainter p(this);
        p.fillRect(QRect(r.left() + 5, r.top(), 1, std::max(1, r.height() - 1)), NightCaretColour());
    }
};

// The spin box's frame and arrows around a plain text field: the number lives in the owner's text,
// and the overrides pass stepping and leaving the field to the owner. owner_ is a bare pointer, so
// each override using it checks control first.
class SpinWidget : public Hosted<QAbstractSpinBox> {
public:
    SpinWidget(TSpinEdit* owner, QWidget* parent) : Hosted<QAbstractSpinBox>(owner, parent), owner_(owner) {
        // Has to be in place before the TSpinEdit constructor asks for Edit(), because it keeps
        // that pointer and connects to it.
        setLineEdit(new NightCaretEdit(this));
    }
    void stepBy(int steps) override {
        if (control) Guard([&] { owner_->Step(steps); });
    }
    // Only a whole number can be typed: digits, after a minus where the field takes negative
    // values (its minimum is negative, or it has no limits). An empty field or a lone minus is
    // a number still being typed.
    QValidator::State validate(QString& text, int&) const override {
        if (!control) return QValidator::Acceptable;
        // Equal limits mean no limits, so a minus is allowed there too. With limits 0 to 100 the
        // text "-5" is refused at its first character; with 0 and 0 it is accepted.
        const bool negative = owner_->MinValue() < 0 || owner_->MinValue() == owner_->MaxValue();
        qsizetype from = negative && text.startsWith(u'-') ? 1 : 0;
        for (qsizetype i = from; i < text.size(); ++i)
            if (text[i] < u'0' || text[i] > u'9') return QValidator::Invalid;
        // True when nothing follows the optional minus: "" has size 0 and from 0, "-" has size 1
        // and from 1. The range isn't checked here, since on the way to 50 in a field of 10 to 100
        // the user has to pass through 5; CheckValue limits the number when it is read.
        return text.size() == from ? QValidator::Intermediate : QValidator::Acceptable;
    }
    // Leaves the text alone; putting a proper number in the field is the work of FocusLeft.
    void fixup(QString&) const override {}
    QLineEdit* Edit() const { return lineEdit(); }

protected:
    // Both arrows stay live even at a limit or in a read-only field: Step does nothing when
    // read-only, and CheckValue holds the number at the limit.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void focusOutEvent(QFocusEvent* e) override {
        Hosted<QAbstractSpinBox>::focusOutEvent(e);
        if (control) Guard([&] { owner_->FocusLeft(); });
    }

private:
    TSpinEdit* owner_;
};

// Makes a selection by keyboard count as a click. The mouse has its own way to UserSelected,
// through the itemClicked signal connected in the TListBox constructor.
class ListWidget : public Hosted<QListWidget> {
public:
    ListWidget(TListBox* owner, QWidget* parent) : Hosted<QListWidget>(owner, parent), owner_(owner) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Taken before the base class handles the key, as that is what moves the row; a key that
        // leaves the row where it was runs no click.
        const int before = currentRow();
        Hosted<QListWidget>::keyPressEvent(e);
        if (control && currentRow() != before) owner_->UserSelected(currentRow());
    }

private:
    TListBox* owner_;
};

}  // namespace

// ---------------------------------------------------------------------------------
void detail::ItemsOwner::StringsChanged() {
    // However many changes come before the message loop runs again, one refill is queued; Flush
    // lowers pending_ and so allows the next. With flushContext_ as the call's context, Qt drops
    // the queued call if that widget is destroyed first, so a constructor must set it before the
    // strings can change.
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(flushContext_, [this] { Flush(); }, Qt::QueuedConnection);
}

void detail::ItemsOwner::StringsShifted(int index, int delta) {
    if (itemIndex_ < 0) return;
    if (delta > 0 && index <= itemIndex_) ++itemIndex_;
    if (delta < 0) {
        if (index == itemIndex_) itemIndex_ = -1;
        else if (index < itemIndex_) --itemIndex_;
    }
}

// ---------------------------------------------------------------------------------
TPanel::TPanel(TWinControl* parent) : TWinControl(parent) {
    // The new widget goes into the parent's client widget; a panel made without a parent starts
    // with no parent widget.
    auto* w = new Hosted<QWidget>(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(185, 41);
    Attach(w, w, false);
}

void TPanel::SetCaption(std::string_view caption) { SetAndRepaint(caption_, std::string(caption)); }
void TPanel::SetAlignment(TAlignment a) { SetAndRepaint(alignment_, a); }
void TPanel::SetBevelOuter(TBevelCut b) { SetAndRepaint(bevelOuter_, b); }
void TPanel::SetBevelInner(TBevelCut b) { SetAndRepaint(bevelInner_, b); }
// Zero or a negative width becomes 1; an edge is removed with bvNone, not by its width.
void TPanel::SetBevelWidth(int w) { SetAndRepaint(bevelWidth_, std::max(1, w)); }
void TPanel::SetColourSample(bool sample) { SetAndRepaint(colourSample_, sample); }

void TPanel::Paint(QPainter& p) {
    QRect r = widget_->rect();
    p.fillRect(r, ToQColor(colourSample_ ? ShownShade(Color()) : ShownGround(Color())));
    r.adjust(0, 0, -1, -1);
    // The outer edge shrinks r, the inner one is drawn inside what is left, and the caption is
    // then placed inside both.
    DrawBevel(p, r, bevelOuter_, bevelWidth_);
    DrawBevel(p, r, bevelInner_, bevelWidth_);
    if (caption_.empty()) return;
    p.setFont(Font.ToQFont());
    p.setPen(ToQColor(enabled_ ? ShownInk(Font.Color()) : ShownShade(clGray)));
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    flags |= alignment_ == taCenter ? Qt::AlignHCenter : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    p.drawText(r.adjusted(0, 0, 1, 1), flags, ToQ(caption_));
}

// ---------------------------------------------------------------------------------
TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent) {
    parentColor_ = true;
    auto* w = new Hosted<QGroupBox>(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(185, 105);
    Attach(w, w, false);
}

void TGroupBox::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    static_cast<QGroupBox*>(widget_)->setTitle(ToQ(caption_));
}

void TGroupBox::ApplyColor() { ApplyBackground(widget_, Color(), parentColor_); }

// ---------------------------------------------------------------------------------
TLabel::TLabel(TWinControl* parent) : TControl(parent) {
    parentColor_ = true;
    auto* w = new Hosted<QWidget>(this, parent ? parent->ClientWidget() : nullptr);
    Attach(w, w, true);
    // Even an empty caption gives the label the height of one line.
    AdjustSize();
}

void TLabel::SetCaption(std::string_view caption) {
    // Setting the caption already shown costs neither a measurement nor a repaint, so it can be
    // repeated freely.
    if (caption_ == caption) return;
    caption_ = std::string(caption);
    AdjustSize();
    Invalidate();
}

// Switching it on fits the label at once; switching it off keeps the size the label has at that
// moment.
void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustSize();
}
void TLabel::SetAlignment(TAlignment a) { SetAndRepaint(alignment_, a); }
void TLabel::SetTransparent(bool t) { SetAndRepaint(transparent_, t); }
void TLabel::SetEllipsisPosition(TEllipsisPosition e) { SetAndRepaint(ellipsis_, e); }

// A line as painted: the Symbol font shows Greek letters; a line wider than a fixed-size label
// with the end ellipsis is shortened at a whole character and ends in "…".
std::string TLabel::ShownLine(const std::string& line) const {
    QString s = ToQ(Font.IsSymbol() ? SymbolToGreek(line) : line);
    if (ellipsis_ == epEndEllipsis && !autoSize_ && widget_)
        s = QFontMetrics(Font.ToQFont()).elidedText(s, Qt::ElideRight, widget_->width());
    return detail::FromQ(s);
}

// The lines as the user sees them, Greek letters and shortening included; Paint goes through the
// same ShownLine, so the two agree.
std::vector<std::string> TLabel::ShownLines() const {
    std::vector<std::string> shown;
    for (const auto& line : CaptionLines(caption_)) shown.push_back(ShownLine(line));
    return shown;
}

// An auto-size label takes only the position from these bounds: AdjustSize then replaces the width
// and height by those of the text.
void TLabel::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    AdjustSize();
}

void TLabel::ApplyFont() {
    // Another font gives the text another size, so an auto-size label is fitted again.
    AdjustSize();
    TControl::ApplyFont();
}

void TLabel::AdjustSize() {
    if (!autoSize_ || !widget_) return;
    const QFontMetrics fm(Font.ToQFont());
    int w = 0;
    const auto lines = CaptionLines(caption_);
    // Measures the full line after the Greek replacement, as that is what gets painted; shortening
    // never applies to an auto-size label.
    for (const auto& line : lines) w = std::max(w, fm.horizontalAdvance(ToQ(Font.IsSymbol() ? SymbolToGreek(line) : line)));
    const int h = fm.height() * static_cast<int>(lines.size());
    int x = widget_->x();
    // Keeps the right edge still while the width changes: a label at 10 with width 100 and a text
    // of 60 moves to 50, and its right edge stays at 110.
    if (alignment_ == taRightJustify) x += widget_->width() - w;
    widget_->setGeometry(x, widget_->y(), w, h);
}

// Draws line by line at computed positions instead of leaving the layout to Qt, so that the
// accents' shift, the alignment and the shortened lines all work on the same measurements.
void TLabel::Paint(QPainter& p) {
    const QRect r = widget_->rect();
    if (!transparent_) p.fillRect(r, ToQColor(ShownGround(Color())));
    const QFont f = Font.ToQFont();
    p.setFont(f);
    p.setPen(ToQColor(enabled_ ? ShownInk(Font.Color()) : ShownShade(clGray)));
    const QFontMetrics fm(f);
    const auto lines = CaptionLines(caption_);
    // Accented capitals of some faces rise above the ascent: the text moves down by as much of
    // the label's spare height as they need, so that their accents are not cut at its top.
    int rise = 0;
    // The top of a text's bounding box is negative above the baseline. With an ascent of 13 and a
    // top of -15, the accent stands 2 pixels too high and rise becomes 2; the largest over all
    // lines counts.
    for (const auto& line : lines)
        rise = std::max(rise, -fm.boundingRect(ToQ(Font.IsSymbol() ? SymbolToGreek(line) : line)).top() - fm.ascent());
    // Never moves the text by more than the label has to spare: a 20 pixel label with one line of
    // 16 allows 4 at most. A label exactly as high as its lines has nothing to spare, and its text
    // stays at the top.
    int y = std::clamp(rise, 0, std::max(0, r.height() - fm.height() * static_cast<int>(lines.size())));
    for (const auto& line : lines) {
        const QString s = ToQ(ShownLine(line));
        int x = 0;
        // Measured on the shortened text, which is what is drawn. A line wider than the label gets
        // a negative x, so a centred one is cut at both ends and a right-justified one at its
        // beginning.
        if (alignment_ == taCenter) x = (r.width() - fm.horizontalAdvance(s)) / 2;
        else if (alignment_ == taRightJustify) x = r.width() - fm.horizontalAdvance(s);
        // Qt takes the point as the baseline's start, hence the ascent added to the line's top.
        p.drawText(QPoint(x, y + fm.ascent()), s);
        y += fm.height();
    }
}

// ---------------------------------------------------------------------------------
TImage::TImage(TWinControl* parent) : TControl(parent) {
    parentColor_ = true;
    auto* w = new Hosted<QWidget>(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(105, 105);
    Attach(w, w, true);
    // Connected after Attach, because the handler resizes widget_.
    Picture.SetOnChange([this] { PictureChanged(); });
}

// Runs when the picture or the auto-size setting changes. An empty picture doesn't shrink the
// control: it keeps the size it had.
void TImage::PictureChanged() {
    if (autoSize_ && !Picture.Empty()) widget_->resize(Picture.Width(), Picture.Height());
    Invalidate();
}

TCanvas& TImage::Canvas() {
    // Gives a program that draws on an empty image something to draw on: a bitmap as large as the
    // control, and at least 1 by 1 so that it isn't empty again.
    if (Picture.Empty()) Picture.Bitmap().SetSize(std::max(1, Width()), std::max(1, Height()));
    return Picture.Bitmap().Canvas();
}

void TImage::SetStretch(bool on) { SetAndRepaint(stretch_, on); }
void TImage::SetProportional(bool on) { SetAndRepaint(proportional_, on); }
void TImage::SetCenter(bool on) { SetAndRepaint(center_, on); }
void TImage::SetAutoSize(bool on) {
    autoSize_ = on;
    PictureChanged();
}

void TImage::Paint(QPainter& p) {
    if (Picture.Empty()) return;
    const QImage& img = Picture.Bitmap().Image();
    const int cw = widget_->width(), ch = widget_->height();
    int w = img.width(), h = img.height();
    // Stretch alone fills the control and ignores the picture's shape. Proportional alone only
    // shrinks a picture too large for the control, and a smaller one keeps its size. The two
    // together scale both up and down and keep the shape.
    if (stretch_ || (proportional_ && (w > cw || h > ch))) {
        if (proportional_) {
            // The tighter side decides: a 400 by 200 picture in a 100 by 100 control gives the
            // smaller of 0.25 and 0.5, so it is drawn 100 by 50, and centring puts it at y 25.
            const double k = std::min(static_cast<double>(cw) / w, static_cast<double>(ch) / h);
            w = std::max(1, static_cast<int>(w * k));
            // A very thin picture scaled down could round to zero and vanish; at least one pixel
            // is kept.
            h = std::max(1, static_cast<int>(h * k));
        } else {
            w = cw;
            h = ch;
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
    int x = 0, y = 0;
    if (center_) {
        // Negative when an unscaled picture is larger than the control, which then shows the
        // picture's middle.
        x = (cw - w) / 2;
        y = (ch - h) / 2;
    }
    // The night colours are worked out for this painting; the picture itself keeps its own.
    if (DisplayPalette().Night)
        p.drawImage(QRect(x, y, w, h), ShownPicture(img));
    else
        p.drawImage(QRect(x, y, w, h), img);
}

// ---------------------------------------------------------------------------------
TShape::TShape(TWinControl* parent) : TControl(parent), canvas_(std::make_unique<TCanvas>(static_cast<detail::CanvasTarget*>(this))) {
    parentColor_ = true;
    auto* w = new Hosted<QWidget>(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(65, 65);
    Attach(w, w, true);
    // The shape is painted from a cached image, so a change of pen or brush has to mark it stale
    // as well as ask for a repaint. The change of size needs no mark: Paint compares the sizes
    // itself.
    Brush.SetOnChange([this] {
        dirty_ = true;
        Invalidate();
    });
    Pen.SetOnChange([this] {
        dirty_ = true;
        Invalidate();
    });
}

// The canvas was given a pointer to this shape as its target, so it goes first, while the shape's
// other members still exist.
TShape::~TShape() { canvas_.reset(); }

void TShape::SetShape(TShapeType shape) {
    if (shape_ == shape) return;
    shape_ = shape;
    dirty_ = true;
    Invalidate();
}

// Draws the shape into cache_, which Paint then copies to the screen until something makes it
// stale.
void TShape::Render() {
    const int width = widget_->width(), height = widget_->height();
    // Comes before the image may be replaced below, and is called again after the last stroke,
    // before Paint reads the image.
    canvas_->Release();
    // The image is at least 1 by 1 even for a control of no size, since an empty QImage can't be
    // painted on.
    if (!cache_ || cache_->width() != width || cache_->height() != height)
        cache_ = std::make_unique<QImage>(std::max(1, width), std::max(1, height),
                                          QImage::Format_ARGB32_Premultiplied);
    // What the shape doesn't cover, such as the corners around a circle, stays transparent.
    cache_->fill(Qt::transparent);
    // The canvas works on copies, so the night colour set below never reaches the shape's own
    // Brush, and day colours return by drawing again.
    canvas_->Pen.Assign(Pen);
    canvas_->Brush.Assign(Brush);
    // A shape as large as a panel is a surface (the chart's page, a board): by night a dark
    // ground, where a lamp or a mark shows the night red of its brightness.
    if (DisplayPalette().Night && Brush.Style() == bsSolid && width * height >= kNightSurfaceArea)
        canvas_->Brush.SetColor(static_cast<TColor>(NightSurfaceFor(static_cast<uint32_t>(ColorToRGB(Brush.Color())) & 0xFFFFFF)));
    // Moves the outline in by half the pen, as a line is drawn on both sides of its path. At 65
    // pixels a pen of 1 gives x 0 and w 65, and a pen of 3 gives x 1 and w 63.
    int x = Pen.Width() / 2, y = x;
    int w = width - Pen.Width() + 1, h = height - Pen.Width() + 1;
    // A pen of width 0 is laid out like one of width 1; without this step w would be 66 for a 65
    // pixel control.
    if (Pen.Width() == 0) {
        --w;
        --h;
    }
    const int s = std::min(w, h);
    // These three use the shorter side for both directions and sit in the middle of the longer
    // one: with w 65 and h 45, s is 45 and x moves by 10.
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = h = s;
    }
    switch (shape_) {
        case stRectangle:
        case stSquare: canvas_->Rectangle(x, y, x + w, y + h); break;
        case stRoundRect:
        // The corners grow with the shape: a shorter side of 64 gives corners of 16.
        case stRoundSquare: canvas_->RoundRect(x, y, x + w, y + h, s / 4, s / 4); break;
        case stEllipse:
        case stCircle: canvas_->Ellipse(x, y, x + w, y + h); break;
    }
    canvas_->Release();
    dirty_ = false;
}

void TShape::ApplyColor() {
    dirty_ = true;  // the display mode may have changed: the surface rule above
    TControl::ApplyColor();
}

void TShape::Paint(QPainter& p) {
    // The size is compared here, so a resized shape is drawn anew without anyone marking it.
    if (dirty_ || !cache_ || cache_->width() != widget_->width() || cache_->height() != widget_->height())
        Render();
    p.drawImage(0, 0, *cache_);
}

// ---------------------------------------------------------------------------------
TButton::TButton(TWinControl* parent) : TButtonControl(parent) {
    auto* w = new Hosted<QPushButton>(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(75, 25);
    // In a dialog Qt would otherwise let a focused button become the default one and take Enter.
    w->setAutoDefault(false);
    Attach(w, w, false);
    QObject::connect(w, &QPushButton::clicked, w, [this] {
        Guard([this] { Click(); });
    });
}

// Recolours the indicator after the base class has applied the font, then shortens the caption
// again, because the room it needs depends on the font. A push button has no box or circle and
// skips the colouring.
void TButtonControl::ApplyFont() {
    TControl::ApplyFont();
    if (!dynamic_cast<QPushButton*>(widget_)) detail::ColourIndicator(*widget_);
    if (ellipsis_ != epNone) ShowCaption();
}

// The box or circle of a check or radio button and its mark: by day the style's white box
// and black mark, by night a black box, dim red edges and the night text's mark.
void detail::ColourIndicator(QWidget& w) {
    QPalette pal = w.palette();
    const QStyle* style = QApplication::style();
    const QPalette standard = style ? style->standardPalette() : QPalette();
    const bool night = DisplayPalette().Night;
    const QColor ground = night ? ToQColor(DisplayPalette().Ground) : ToQColor(clWindow);
    const QColor mark = night ? ToQColor(DisplayPalette().Text) : ToQColor(clWindowText);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, ground);
        pal.setColor(g, QPalette::Text, mark);
        for (QPalette::ColorRole r : {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Mid,
                                      QPalette::Dark, QPalette::Shadow, QPalette::Highlight}) {
            // By day each of these roles is set back to the style's own colour, which undoes the
            // shades an earlier night left in the palette.
            if (!night) {
                pal.setColor(g, r, standard.color(g, r));
                continue;
            }
            const bool light = r == QPalette::Light || r == QPalette::Midlight || r == QPalette::Highlight;
            // Three steps of brightness keep the parts apart on black: the face at 8 percent of
            // the night text, the dark edges at 20, the light ones at 40.
            pal.setColor(g, r, ToQColor(Dimmed(DisplayPalette().Text, r == QPalette::Button ? 8 : light ? 40 : 20)));
        }
    }
    pal.setColor(QPalette::Disabled, QPalette::Text,
                 night ? ToQColor(Dimmed(DisplayPalette().Text, 40)) : standard.color(QPalette::Disabled, QPalette::Text));
    // A disabled caption dimmed towards the ground it stands on now, as every control's is
    // (the mark's colour above kept).
    const QColor disabledMark = pal.color(QPalette::Disabled, QPalette::Text);
    TControl::DimDisabledText(pal);
    pal.setColor(QPalette::Disabled, QPalette::Text, disabledMark);
    w.setPalette(pal);
}

// Goes through every check box and radio button of the application, those made outside these
// classes included. Without an application object there are no widgets to go through, and nothing
// is done.
void detail::ColourIndicators() {
    if (!QApplication::instance()) return;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) ColourIndicator(*w);
}

void TButtonControl::SetCaption(std::string_view caption) {
    // caption_ keeps the full text whatever fits on the button, so a wider button can show more of
    // it again.
    caption_ = std::string(caption);
    ShowCaption();
}

void TButtonControl::SetEllipsisPosition(TEllipsisPosition e) {
    ellipsis_ = e;
    ShowCaption();
}

// Reads the widget, so the result may be shortened.
std::string TButtonControl::ShownCaption() const {
    return detail::FromQ(static_cast<const QAbstractButton*>(widget_)->text());
}

void TButtonControl::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    // A new width means new room for the text; without an ellipsis the caption doesn't depend on
    // it.
    if (ellipsis_ != epNone) ShowCaption();
}

// The caption, with the end ellipsis shortened to the room the style leaves for the text
// (beside the box of a check or radio button, inside the frame of a push button).
void TButtonControl::ShowCaption() {
    // Starts from the full caption each time, never from the text shown, so turning the ellipsis
    // off or widening the button brings the whole text back.
    auto* button = static_cast<QAbstractButton*>(widget_);
    QString text = ToQ(caption_);
    if (ellipsis_ == epEndEllipsis) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle::SubElement contents = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                            : qobject_cast<QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                                                 : QStyle::SE_PushButtonContents;
        const int room = button->style()->subElementRect(contents, &option, button).width();
        // A button narrower than its own frame could report a negative room, taken here as none.
        text = button->fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, room));
    }
    // Setting the same text again would only cost Qt a new layout and repaint.
    if (button->text() != text) button->setText(text);
}

// ---------------------------------------------------------------------------------
TCheckBox::TCheckBox(TWinControl* parent) : TButtonControl(parent) {
    parentColor_ = true;
    auto* w = new Hosted<QCheckBox>(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(97, 17);
    Attach(w, w, false);
    // Qt sends clicked for the user's action and not for setChecked, so SetChecked doesn't come
    // back here. checked_ is stored before Click, and a handler reads the new state.
    QObject::connect(w, &QCheckBox::clicked, w, [this](bool checked) {
        checked_ = checked;
        Guard([this] { Click(); });
    });
}

void TCheckBox::SetChecked(bool checked) {
    // A change by the program runs Click just as the user's does, but setting the state the box
    // already has runs nothing, which also ends a handler that sets its own box to the same value.
    if (checked_ == checked) return;
    checked_ = checked;
    {
        QSignalBlocker block(widget_);
        static_cast<QCheckBox*>(widget_)->setChecked(checked);
    }
    Click();
}

void TCheckBox::ApplyColor() {
    // The ground comes first: ColourIndicator dims the disabled caption towards the colour set
    // here.
    ApplyBackground(widget_, Color(), parentColor_);
    detail::ColourIndicator(*widget_);
}

// ---------------------------------------------------------------------------------
TRadioButton::TRadioButton(TWinControl* parent) : TButtonControl(parent) {
    parentColor_ = true;
    auto* w = new Hosted<QRadioButton>(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(113, 17);
    // Qt's own grouping is off, because SetChecked keeps one button checked among those of the
    // same parent and needs to know which ones it changed.
    w->setAutoExclusive(false);
    Attach(w, w, false);
    QObject::connect(w, &QRadioButton::clicked, w, [this] { UserClicked(); });
}

// By the time this runs Qt has already switched the widget, while checked_ still holds the state
// before the click. With Qt's grouping off, a click on a checked button unchecks the widget, so it
// has to be put back.
void TRadioButton::UserClicked() {
    if (checked_) {
        // A click on the checked button keeps it checked and runs nothing.
        QSignalBlocker block(widget_);
        static_cast<QRadioButton*>(widget_)->setChecked(true);
        return;
    }
    // checked_ is still false, so SetChecked sees a real change, clears the others and runs Click.
    Guard([this] { SetChecked(true); });
}

// Only checking runs Click; unchecking is silent. With A checked, B.SetChecked(true) marks B,
// clears A without running A's handler, and then runs B's, which finds the group already settled.
void TRadioButton::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    {
        QSignalBlocker block(widget_);
        static_cast<QRadioButton*>(widget_)->setChecked(checked);
    }
    if (!checked) return;
    if (parent_) {
        // The group is the radio buttons placed directly in the same parent; those inside a panel
        // or group box of their own form another group.
        for (TControl* c : parent_->Controls()) {
            auto* r = dynamic_cast<TRadioButton*>(c);
            if (r && r != this && r->checked_) {
                r->checked_ = false;
                // Blocked so that clearing a neighbour sends no signals of its own.
                QSignalBlocker block(r->widget_);
                static_cast<QRadioButton*>(r->widget_)->setChecked(false);
            }
        }
    }
    Click();
}

void TRadioButton::ApplyColor() {
    ApplyBackground(widget_, Color(), parentColor_);
    detail::ColourIndicator(*widget_);
}

// ---------------------------------------------------------------------------------
TEdit::TEdit(TWinControl* parent) : TControl(parent) {
    color_ = clWindow;
    auto* w = new Hosted<NightCaretEdit>(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(121, 21);
    edit_ = w;
    Attach(w, w, false);
    QObject::connect(w, &QLineEdit::textChanged, w, [this] {
        // While SetText writes into the field this stays quiet, as SetText runs OnChange itself.
        if (syncing_ || !OnChange) return;
        // A copy is run, here and in the other handlers of this kind, so that a handler may
        // replace or clear OnChange while it is running.
        auto handler = OnChange;
        Guard(handler);
    });
    QObject::connect(w, &QLineEdit::returnPressed, w, [this] {
        if (!OnReturn) return;
        auto handler = OnReturn;
        Guard(handler);
    });
}

std::string TEdit::Text() const { return edit_->text().toStdString(); }

void TEdit::SetText(std::string_view text) {
    const QString q = ToQ(text);
    // The same text again runs no OnChange and leaves the caret and selection where they are.
    if (edit_->text() == q) return;
    syncing_ = true;
    edit_->setText(q);
    // A text put in by the program shows its beginning, as the user would read it; the
    // field being typed in keeps its caret.
    if (!edit_->hasFocus()) edit_->setCursorPosition(0);
    syncing_ = false;
    // Runs after syncing_ is down, so an edit made by the handler is noticed. It is called without
    // Guard: what the handler throws goes to the code that set the text.
    if (OnChange) {
        auto handler = OnChange;
        handler();
    }
}

bool TEdit::ReadOnly() const { return edit_->isReadOnly(); }
void TEdit::SetReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }
void TEdit::SetMaxLength(int length) {
    maxLength_ = std::max(0, length);
    // Zero or less means no limit of the program's own; 32767 is the length QLineEdit itself
    // starts with.
    edit_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}
void TEdit::SelectAll() { edit_->selectAll(); }

// ---------------------------------------------------------------------------------
TSpinEdit::TSpinEdit(TWinControl* parent) : TControl(parent) {
    color_ = clWindow;
    auto* w = new SpinWidget(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(121, 22);
    w->setKeyboardTracking(true);
    edit_ = w->Edit();
    Attach(w, w, false);
    {
        // The starting zero is put in silently.
        QSignalBlocker block(edit_);
        edit_->setText("0");
    }
    QObject::connect(edit_, &QLineEdit::textChanged, w, [this] {
        if (syncing_ || !OnChange) return;
        auto handler = OnChange;
        Guard(handler);
    });
}

// Takes a long long so that callers can pass a sum that no longer fits an int. With limits 0 and
// 100 a value of 150 gives 100 and -5 gives 0; with equal limits it is held only to the range of
// an int.
int TSpinEdit::CheckValue(long long value) const {
    if (max_ != min_) {
        if (value < min_) return min_;
        if (value > max_) return max_;
    }
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

int TSpinEdit::Value() const {
    int32_t v = 0;
    // Text that isn't a number, such as an empty field or a lone minus, counts as the minimum. The
    // field itself isn't changed by reading it.
    if (!TryStrToInt(Text(), v)) v = min_;
    return CheckValue(v);
}

void TSpinEdit::SetValue(int value) { SetText(IntToStr(CheckValue(value))); }

std::string TSpinEdit::Text() const { return edit_->text().toStdString(); }

// The text is taken as it is, without CheckValue: Value limits what it reads, and FocusLeft
// corrects what the field shows.
void TSpinEdit::SetText(std::string_view text) {
    const QString q = ToQ(text);
    if (edit_->text() == q) return;
    syncing_ = true;
    edit_->setText(q);
    syncing_ = false;
    if (OnChange) {
        auto handler = OnChange;
        handler();
    }
}

void TSpinEdit::Step(int steps) {
    if (edit_->isReadOnly()) return;
    // Starts from Value(), so an empty field steps from its minimum. The sum is made in long long
    // and limited before it becomes an int again: 95 with an increment of 10 and a maximum of 100
    // gives 100, and a step beyond the largest int stops there.
    SetValue(CheckValue(static_cast<long long>(Value()) + static_cast<long long>(steps) * increment_));
}

// Replaces what was left in the field by the number it stands for: with limits 5 to 100 an empty
// field becomes "5" and "150" becomes "100". It goes through SetText, so OnChange runs when the
// text does change.
void TSpinEdit::FocusLeft() {
    const std::string shown = IntToStr(Value());
    if (Text() != shown) SetText(shown);
}

// ---------------------------------------------------------------------------------
TListBox::TListBox(TWinControl* parent) : TControl(parent), Items(this) {
    color_ = clWindow;
    auto* w = new ListWidget(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(121, 97);
    // Mouse moves are reported without a button held down too.
    w->viewport()->setMouseTracking(true);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    list_ = w;
    flushContext_ = w;
    Attach(w, w, false);
    QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int row) {
        // The refill in Flush empties the widget, which reports row -1; taking that over would
        // lose the selection the program keeps.
        if (!syncing_) itemIndex_ = row;
    });
    // A click on the row already selected counts as well, unlike a key that doesn't move the row.
    QObject::connect(w, &QListWidget::itemClicked, w, [this](QListWidgetItem* item) {
        UserSelected(list_->row(item));
    });
}

// Returns -1 where there is no line, as below the last one.
int TListBox::ItemAtPos(int x, int y) const {
    QListWidgetItem* item = list_->itemAt(x, y);
    return item ? list_->row(item) : -1;
}

void TListBox::UserSelected(int row) {
    // Stored before Click, so a handler that asks for the selected line gets the new one.
    itemIndex_ = row;
    Guard([this] { Click(); });
}

// Fills the widget anew from Items and puts the selection back from itemIndex_, which
// StringsShifted has kept up to date in the meantime.
void TListBox::Flush() {
    pending_ = false;
    syncing_ = true;
    list_->clear();
    if (ShownText) {
        QStringList shown;
        shown.reserve(static_cast<qsizetype>(Items.Raw().size()));
        // ShownText changes only what is displayed; Items keeps the original lines, and row
        // numbers mean the same in both.
        for (const std::string& l : Items.Raw()) shown.push_back(ToQ(ShownText(l)));
        list_->addItems(shown);
    } else {
        list_->addItems(ToQList(Items.Raw()));
    }
    list_->setCurrentRow(itemIndex_);
    // Lines replaced whole show from the first, as a list filled anew does; an added or
    // deleted line keeps the place the user scrolled to.
    if (replaced_) list_->scrollToTop();
    replaced_ = false;
    syncing_ = false;
}

void TListBox::SetItemIndex(int index) {
    // Checked against the strings and not the widget, which may still be waiting for its refill.
    // An index out of range selects nothing.
    if (index < -1 || index >= static_cast<int>(Items.Raw().size())) index = -1;
    itemIndex_ = index;
    // The widget may not have the line yet; the Flush already queued will select itemIndex_.
    if (pending_) return;
    syncing_ = true;
    list_->setCurrentRow(index);
    if (index < 0) list_->clearSelection();
    syncing_ = false;
}

// ---------------------------------------------------------------------------------
namespace {

// A memo's text box that pastes only the clipboard's plain text, taken in one call to
// QClipboard::text(). Qt's own paste walks the clipboard's mime data format by format, and
// when the clipboard's owner takes it back or goes away in between (another program
// copying, a program quitting) that data is deleted under it and the program crashes.
// Ctrl+V, Shift+Insert, the context menu's "Paste" and the middle button (the selection)
// all come here; a drop keeps Qt's handling, whose data the drag owns.
class MemoWidget : public Hosted<QPlainTextEdit> {
public:
    using Hosted<QPlainTextEdit>::Hosted;

    void PastePlainText(QClipboard::Mode mode = QClipboard::Clipboard) {
        // Needed because insertPlainText writes into a read-only box as well: that setting holds
        // back the user, not the program.
        if (isReadOnly()) return;
        const QString text = QGuiApplication::clipboard()->text(mode);
        if (!text.isEmpty()) insertPlainText(text);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e == QKeySequence::Paste) {
            PastePlainText();
            e->accept();
            return;
        }
        Hosted<QPlainTextEdit>::keyPressEvent(e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        // The menu belongs to the caller, so the pointer deletes it once it has closed.
        std::unique_ptr<QMenu> menu(createStandardContextMenu(e->pos()));
        if (!menu) return;
        for (QAction* action : menu->actions()) {
            // Found by its object name, since the visible text changes with the language.
            if (action->objectName() != QLatin1String("edit-paste")) continue;
            // Qt's own paste is taken off first; otherwise the entry would paste twice, once in
            // the way avoided here.
            action->disconnect();
            QObject::connect(action, &QAction::triggered, this, [this] { PastePlainText(); });
        }
        menu->exec(e->globalPos());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            if (!isReadOnly()) {
                // The selection goes in where the pointer is, so the caret moves there first.
                setTextCursor(cursorForPosition(e->position().toPoint()));
                PastePlainText(QClipboard::Selection);
            }
            // The base class doesn't see this release, so the control is told of it here.
            if (control) control->MouseReleased(e);
            e->accept();
            return;
        }
        Hosted<QPlainTextEdit>::mouseReleaseEvent(e);
    }
    // By night the caret in the night text's red, as in the fields (NightCaretEdit).
    void paintEvent(QPaintEvent* e) override {
        // Set at each painting, so a change of the display mode takes effect with the next
        // repaint.
        const bool night = DisplayPalette().Night;
        if (auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout()))
            layout->setCursorWidth(night ? 0 : 1);
        Hosted<QPlainTextEdit>::paintEvent(e);
        if (!night || !hasFocus() || isReadOnly()) return;
        const QRect r = cursorRect();
        // A caret scrolled out of view isn't drawn. Both rectangles are in the viewport's
        // coordinates, and the painter works on the viewport too.
        if (!viewport()->rect().intersects(r)) return;
        QPainter p(viewport());
        p.fillRect(QRect(r.left(), r.top(), 1, std::max(1, r.height())), NightCaretColour());
    }
};

}  // namespace

TMemo::TMemo(TWinControl* parent) : TControl(parent), Lines(this) {
    color_ = clWindow;
    auto* w = new MemoWidget(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(185, 89);
    w->viewport()->setMouseTracking(true);
    edit_ = w;
    Attach(w, w, false);
    SetScrollBars(ssNone);
    // Typing only marks the strings as out of date; copying the whole text at each key would be
    // slow in a long memo. StringsFetch does it when the lines are wanted.
    QObject::connect(w, &QPlainTextEdit::textChanged, w, [this] {
        if (syncing_) return;
        userEdited_ = true;
        if (OnChange) {
            auto handler = OnChange;
            Guard(handler);
        }
    });
}

// Brings the user's typing into Lines, and does nothing when there was none since the last time.
void TMemo::StringsFetch() {
    if (!userEdited_) return;
    userEdited_ = false;
    QString text = edit_->toPlainText();
    auto& raw = Lines.Raw();
    raw.clear();
    if (text.isEmpty()) return;
    const QStringList parts = text.split('\n');
    for (const QString& p : parts) raw.push_back(p.toStdString());
    // A line break at the very end closes the last line and doesn't start another: "a\n" splits
    // into "a" and "" and gives one line, "a\n\n" gives "a" and an empty one.
    if (!raw.empty() && raw.back().empty()) raw.pop_back();
}

// An added line makes the next Flush show the end of the text, as a running log wants; a deleted
// one doesn't.
void TMemo::StringsShifted(int, int delta) {
    if (delta > 0) scrollToEnd_ = true;
}

void TMemo::StringsChanged() {
    if (!pending_) {
        pending_ = true;
        QMetaObject::invokeMethod(edit_, [this] { Flush(); }, Qt::QueuedConnection);
    }
    // Runs at once, before the queued Flush: the handler finds the new text in Lines while the box
    // still shows the old one.
    if (OnChange) {
        auto handler = OnChange;
        handler();
    }
}

void TMemo::Flush() {
    // ShowLineAtTop calls this directly, and the queued call that comes later then finds nothing
    // to do.
    if (!pending_) return;
    pending_ = false;
    // setPlainText reports a change like the user's; without the flag it would set userEdited_ and
    // run OnChange a second time.
    syncing_ = true;
    const auto& raw = Lines.Raw();
    QString text;
    for (size_t i = 0; i < raw.size(); ++i) {
        // Breaks go between lines and not after the last, so the box shows no empty line at its
        // end.
        if (i) text += '\n';
        text += ToQ(raw[i]);
    }
    edit_->setPlainText(text);
    if (scrollToEnd_) {
        edit_->moveCursor(QTextCursor::End);
        edit_->ensureCursorVisible();
    }
    syncing_ = false;
}

void TMemo::ShowLineAtTop(int line) {
    // The line asked for may still be waiting in Lines, so the box is brought up to date first.
    // Dropping scrollToEnd_ keeps a later refill from jumping to the end.
    Flush();
    scrollToEnd_ = false;
    // Lines count from 0. A negative number means the first line, one past the end the last.
    QTextBlock block = edit_->document()->findBlockByNumber(std::max(0, line));
    if (!block.isValid()) block = edit_->document()->lastBlock();
    QScrollBar* bar = edit_->verticalScrollBar();
    // From the very bottom, making the caret visible scrolls up just far enough to bring its line
    // to the top edge. A line of the last page is already visible there and stays where it is.
    bar->setValue(bar->maximum());
    QTextCursor cursor(block);
    edit_->setTextCursor(cursor);
    edit_->ensureCursorVisible();
}

// Counts lines of the text and not rows on the screen, so a wrapped line counts once.
int TMemo::TopLine() const { return edit_->cursorForPosition(QPoint(2, 2)).blockNumber(); }

// The lines "a" and "b" give "a\r\nb": a break between lines, none after the last.
std::string TMemo::Text() const {
    const auto& lines = Lines.Lines();
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += "\r\n";
        out += lines[i];
    }
    return out;
}

bool TMemo::ReadOnly() const { return edit_->isReadOnly(); }
void TMemo::SetReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }

void TMemo::SetScrollBars(TScrollStyle style) {
    scrollBars_ = style;
    edit_->setVerticalScrollBarPolicy(style == ssVertical || style == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
    edit_->setHorizontalScrollBarPolicy(style == ssHorizontal || style == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                                 : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    edit_->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// ---------------------------------------------------------------------------------
TComboBox::TComboBox(TWinControl* parent) : TControl(parent), Items(this) {
    color_ = clWindow;
    auto* w = new Hosted<QComboBox>(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(145, 21);
    combo_ = w;
    flushContext_ = w;
    Attach(w, w, false);
    // Enter in the field would otherwise add the typed text to the widget's list, which would then
    // no longer match Items.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    SetStyle(csDropDown);
    QObject::connect(w, &QComboBox::activated, w, [this](int index) { UserPicked(index); });
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    style_ = style;
    // Saved first, because changing the style makes or removes the text field that holds it.
    const QString text = combo_->currentText();
    combo_->setEditable(style == csDropDown);
    if (style == csDropDown) {
        if (!dynamic_cast<NightCaretEdit*>(combo_->lineEdit())) combo_->setLineEdit(new NightCaretEdit(combo_));
        QSignalBlocker block(combo_);
        combo_->setEditText(text);
        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, combo_, [this] { UserTyped(); });
        QObject::connect(combo_->lineEdit(), &QLineEdit::editingFinished, combo_, [this] { UserEndedTyping(); });
    }
}

void TComboBox::UserPicked(int index) {
    itemIndex_ = index;
    // Both handlers run in the same Guard, Click first; if it throws, OnChange isn't run.
    Guard([this] {
        Click();
        if (OnChange) {
            auto handler = OnChange;
            handler();
        }
    });
}

// Typing leaves itemIndex_ as it was, so after it the text and the selected item may differ.
void TComboBox::UserTyped() {
    if (OnChange) {
        auto handler = OnChange;
        Guard(handler);
    }
}

// Qt reports this when Enter is pressed or the field loses the focus.
void TComboBox::UserEndedTyping() {
    if (OnEditDone) {
        auto handler = OnEditDone;
        Guard(handler);
    }
}

void TComboBox::Flush() {
    // SetText and SetItemIndex call this directly, so the queued call may come when the work is
    // already done.
    if (!pending_) return;
    pending_ = false;
    QSignalBlocker block(combo_);
    const QString text = combo_->currentText();
    combo_->clear();
    combo_->addItems(ToQList(Items.Raw()));
    combo_->setCurrentIndex(itemIndex_);
    // Emptying the list and selecting an item both change the field; what the user had typed is
    // put back.
    if (style_ == csDropDown) combo_->setEditText(text);
}

std::string TComboBox::Text() const { return combo_->currentText().toStdString(); }

// With a text field any text is accepted, and neither the selected item nor a handler is touched.
// Without one the text has to be an item: it is looked up regardless of case, and one not found
// selects nothing.
void TComboBox::SetText(std::string_view text) {
    if (style_ == csDropDown) {
        QSignalBlocker block(combo_);
        combo_->setEditText(ToQ(text));
        return;
    }
    // The search runs over the widget's items, which may be behind the strings until this call.
    Flush();
    const int index = combo_->findText(ToQ(text), Qt::MatchFixedString);
    SetItemIndex(index);
}

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(Items.Raw().size())) index = -1;
    // Stored before Flush, which selects itemIndex_ once it has refilled the list.
    itemIndex_ = index;
    Flush();
    QSignalBlocker block(combo_);
    combo_->setCurrentIndex(index);
    if (index < 0 && style_ == csDropDown) combo_->setEditText(QString());
}

int TComboBox::DropDownCount() const { return combo_->maxVisibleItems(); }
void TComboBox::SetDropDownCount(int count) { combo_->setMaxVisibleItems(std::max(1, count)); }

// ---------------------------------------------------------------------------------
TMonthCalendar::TMonthCalendar(TWinControl* parent) : TControl(parent) {
    color_ = clWindow;
    auto* w = new Hosted<QCalendarWidget>(this, parent ? parent->ClientWidget() : nullptr);
    w->resize(267, 160);
    w->setFirstDayOfWeek(Qt::Monday);
    w->setLocale(InterfaceLocale());
    Attach(w, w, false);
    // Needs the widget, so it comes after Attach.
    ApplyCalendarColours();
    QObject::connect(w, &QCalendarWidget::clicked, w, [this](QDate date) {
        // The day clicked is remembered for the double-click below; a year of 0 means none has
        // been clicked since the calendar was made or last set.
        clickedYear_ = date.year();
        clickedMonth_ = date.month();
        clickedDay_ = date.day();
        Guard([this] { Click(); });
    });
    QObject::connect(w, &QCalendarWidget::activated, w, [this] { DoubleClicked(); });
    // A double-click means the day under its first click. A day of the next or the previous
    // month turns the page at that first click, so the second one lands on another day (or,
    // refused by the calendar, on the window behind it): the calendar answers the double-click
    // itself with the day first clicked.
    if (auto* view = w->findChild<QAbstractItemView*>()) {
        struct TDoubleClicks : QObject {
            TMonthCalendar* Calendar;
            explicit TDoubleClicks(TMonthCalendar* c, QObject* parent) : QObject(parent), Calendar(c) {}
            // Watches the grid's viewport, where an item view gets its mouse events. A
            // double-click with another button, or with no day remembered, goes on to the
            // calendar.
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() != QEvent::MouseButtonDblClick ||
                    static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton || Calendar->clickedYear_ == 0)
                    return false;
                auto* cal = static_cast<QCalendarWidget*>(Calendar->widget_);
                {
                    // Going back to the day first clicked is no new choice, so it sends no
                    // signals.
                    QSignalBlocker block(cal);
                    cal->setSelectedDate(
                        QDate(Calendar->clickedYear_, Calendar->clickedMonth_, Calendar->clickedDay_));
                }
                Calendar->DoubleClicked();
                // The calendar never sees this double-click, so it can't report it a second time
                // through activated.
                return true;
            }
        };
        view->viewport()->installEventFilter(new TDoubleClicks(this, view));
    }
    // A press the calendar's day grid passes on (a day it refuses) stays with the calendar:
    // on the panel behind it the press would close the panel, on the window pick the map.
    struct TKeepPresses : QObject {
        using QObject::QObject;
        // Installed on the calendar itself, it sees only presses that its child widgets have not
        // taken; true ends their way here, before they reach the parent.
        bool eventFilter(QObject*, QEvent* e) override {
            return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
                   e->type() == QEvent::MouseButtonDblClick;
        }
    };
    w->installEventFilter(new TKeepPresses(w));
}

void TMonthCalendar::DoubleClicked() {
    if (OnDblClick) {
        auto handler = OnDblClick;
        Guard(handler);
    }
}

void TMonthCalendar::SetDate(int year, int month, int day) {
    const QDate date(year, month, day);
    // A date that doesn't exist, such as February 30, throws before anything is changed.
    if (!date.isValid())
        throw EConvertError("Invalid date: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                            std::to_string(day));
    auto* cal = static_cast<QCalendarWidget*>(widget_);
    QSignalBlocker block(cal);
    cal->setSelectedDate(date);
    // Forgets the day clicked earlier; a double-click would otherwise bring it back in place of
    // the date set here.
    clickedYear_ = clickedMonth_ = clickedDay_ = 0;
}

void TMonthCalendar::ApplyFont() {
    // The base class goes first, as the calendar's colours are laid over the palette it leaves.
    TControl::ApplyFont();
    ApplyCalendarColours();
}

void TMonthCalendar::ApplyColor() {
    TControl::ApplyColor();
    ApplyCalendarColours();
}

void TMonthCalendar::ApplyCalendarColours() {
    auto* cal = static_cast<QCalendarWidget*>(widget_);
    // Font and colour may be applied before there is a widget.
    if (!cal) return;
    const QColor text = detail::ToQColor(ShownInk(Font.Color())), ground = detail::ToQColor(ShownGround(Color()));
    QPalette pal = cal->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::AlternateBase, ground);
        // The selected day is shown reversed: the ground's colour on the text's, which stands out
        // by day and by night alike.
        pal.setColor(g, QPalette::Highlight, text);
        pal.setColor(g, QPalette::HighlightedText, ground);
    }
    cal->setPalette(pal);
    QTextCharFormat header;
    header.setForeground(text);
    header.setBackground(ground);
    cal->setHeaderTextFormat(header);
    // A light ground takes a dark red (6:1 on white); a dark one the text's own colour.
    const bool light = ground.lightness() > 128;
    QTextCharFormat weekend;
    weekend.setForeground(light ? QColor(0xB0, 0x00, 0x00) : text);
    for (Qt::DayOfWeek d : {Qt::Saturday, Qt::Sunday}) cal->setWeekdayTextFormat(d, weekend);
    QTextCharFormat weekday;
    weekday.setForeground(text);
    for (Qt::DayOfWeek d : {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday})
        cal->setWeekdayTextFormat(d, weekday);
}

int TMonthCalendar::Year() const { return static_cast<QCalendarWidget*>(widget_)->selectedDate().year(); }
int TMonthCalendar::Month() const { return static_cast<QCalendarWidget*>(widget_)->selectedDate().month(); }
int TMonthCalendar::Day() const { return static_cast<QCalendarWidget*>(widget_)->selectedDate().day(); }

}  // namespace vcl
