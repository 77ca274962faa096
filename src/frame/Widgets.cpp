/*
 * Builds the hand-placed controls of the windows and gives them their common look. A PaintBox
 * draws through its onPaint callback, either afresh at a paint event or into an image that it
 * keeps and redraws when it is stale; steps painted on that image gather a changed area until they
 * are shown. Scroll bars made here carry a focus frame, a text for assistive tools and a mark that
 * puts some of them last in the Tab order, which is worked out from Qt's focus chain. Colours
 * start from the desktop's palette: ApplyProgramLook sets the colour scheme, then the
 * application's palette, and only then redoes the text colours remembered on the widgets and drops
 * the kept pictures, as both are chosen against the new look.
 */
#include "Widgets.h"
#include <QCoreApplication>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QSettings>
#include <optional>
#include <utility>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QPixmapCache>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPen>
#include <QVariant>

#include "toolkit/FormulaText.h"
#include "toolkit/DrawHelpers.h"

namespace zenoval {

DrawnPicture::DrawnPicture(QWidget* parent, const QString& name, QRect geometry,
                           std::function<void(QPainter&)> draw)
    : QLabel(parent), draw_(std::move(draw)) {
    setObjectName(name);
    setGeometry(geometry);
    // Comes after setGeometry because the picture is made in the label's size().
    DrawForCurrentRatio();
}

// paintEvent compares the pixmap's own ratio with the widget's. The image therefore has to carry
// the ratio it was drawn for, or the picture would be drawn again at each paint event.
void DrawnPicture::DrawForCurrentRatio() {
    setPixmap(QPixmap::fromImage(DrawAtPixelRatio(size(), devicePixelRatioF(), draw_)));
}

void DrawnPicture::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another ratio: drawn afresh rather than stretched.
    if (pixmap().devicePixelRatio() != devicePixelRatioF()) DrawForCurrentRatio();
    QLabel::paintEvent(event);
}


PaintBox::PaintBox(QWidget* parent, const QString& name, QRect geometry, const QColor& background,
                   Keeping keeping)
    : QWidget(parent), background_(background), keeping_(keeping) {
    InstallDescribedBoxes();
    setObjectName(name);
    setGeometry(geometry);
    // Qt then no longer erases the background before a paint event. The kept image can stand in
    // for that: it has no alpha channel and is filled with the paper before onPaint draws, so
    // copying it covers the whole updated area.
    if (keeping_ == Keeping::Picture) setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor PaintBox::Paper() const {
    // A picture keeps its light paper whatever the windows' palette.
    return background_.isValid() ? background_ : PaperColour();
}

// Nothing is redrawn here. The next EnsureCurrent(), from a paint event, Paint() or Picture(),
// does the work, so several calls in a row cost one redraw.
void PaintBox::Invalidate() {
    valid_ = false;
    update();
}

// Makes image_ match the box before it is shown or drawn on. It is made anew when its size or
// ratio is off, and refilled through onPaint when it is new or was invalidated. A refill loses
// what Paint() had added, so onPaint must be able to draw the state reached by those steps.
void PaintBox::EnsureCurrent() {
    const qreal dpr = devicePixelRatioF();
    // The image is measured in device pixels: a box of 200 x 100 at ratio 1.5 needs 300 x 150.
    // With the ratio set on the image, painters go on working in the box's own coordinates.
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (image_.size() != pixels || image_.devicePixelRatio() != dpr) {
        image_ = QImage(pixels, QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        valid_ = false;
    }
    if (valid_) return;
    image_.fill(Paper());
    if (onPaint) {
        QPainter p(&image_);
        Canvas canvas(p, Medium::Screen);
        canvas.SetSurface(Paper());
        onPaint(canvas);
    }
    valid_ = true;
}

void PaintBox::Draw(const std::function<void(QPainter&)>& step, QRect changed) {
    Paint(step, changed);
    Show();
}

// Draws a step on top of the kept picture without showing it yet. The picture is brought up to
// date first, so that the step does not land on a stale or missing one. This also gives an image
// to a box that was not set to keep one; paintEvent then copies from it until Release().
void PaintBox::Paint(const std::function<void(QPainter&)>& step, QRect changed) {
    EnsureCurrent();
    {
        QPainter p(&image_);
        step(p);
    }
    // An empty rectangle stands for the whole box. The areas add up to one bounding rectangle:
    // changes at (0, 0) and at (90, 90), each 10 x 10, leave 100 x 100 to be shown. A change
    // wholly outside the box adds nothing.
    pending_ |= changed.isEmpty() ? rect() : changed.intersected(rect());
}

void PaintBox::Show(bool now) {
    if (pending_.isEmpty()) return;
    const QRect area = pending_;
    // Cleared before repaint(), which runs the paint event before it returns; what is painted from
    // then on counts for the next Show().
    pending_ = QRect();
    if (now)
        repaint(area);
    else
        update(area);
}

// Gives up the picture and what was waiting to be shown, but asks for no repaint: a caller that
// wants the box redrawn calls update() itself. A box that keeps its picture builds it again at the
// next paint event; another goes back to drawing directly.
void PaintBox::Release() {
    image_ = QImage();
    kept_.Clear();
    valid_ = false;
    pending_ = QRect();
}

// The reference is to the box's own image, so a later step, redraw or Release() changes what the
// caller sees; take a copy to hold on to it.
const QImage& PaintBox::Picture() {
    EnsureCurrent();
    return image_;
}

// Leaves image_, valid_ and pending_ alone, so the picture on the screen is not disturbed by a
// rendering. Steps added with Paint() appear here only as far as onPaint draws them too. Without
// onPaint the box is still given its background.
void PaintBox::Render(QPainter& painter, Medium medium) {
    // Its own colour, or the paper where the window around it is not of that colour.
    if (background_.isValid() || palette().color(QPalette::Window) != Paper()) painter.fillRect(rect(), Paper());
    if (!onPaint) return;
    Canvas canvas(painter, medium);
    canvas.SetDocumentScheme(RenderSchemeOf(this));
    canvas.SetSurface(Paper());
    // Only the screen uses what the box keeps.
    onPaint(canvas);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const Medium medium = RenderMediumOf(this);
    if (medium == Medium::Document || RenderSchemeOf(this) != DocumentScheme::Colour) {
        // Rendered into a document (or a picture in greyscale): the picture
        // drawn afresh, as vectors for a document.
        Render(p, medium);
        // Returns before the announcement below, so rendering the box tells a listener nothing.
        return;
    }
    // The second condition covers a box that draws directly but got an image from Paint() or
    // Picture(): without it the steps on that image would not reach the screen.
    if (keeping_ == Keeping::Picture || !image_.isNull()) {
        EnsureCurrent();
        const QRect r = event->rect();
        // The target is in the box's coordinates, the source in the image's pixels: at ratio 2 an
        // area at (10, 20) of 30 x 40 is read from (20, 40) with 60 x 80.
        p.drawImage(r, image_, QRectF(QPointF(r.topLeft()) * image_.devicePixelRatio(),
                                      QSizeF(r.size()) * image_.devicePixelRatio()));
    } else {
        Render(p, Medium::Screen);
    }
    AnnounceDescription(this, describe, described_);
}

void PaintBox::TellText() { SendDescriptionNow(this, describe, described_); }

// A click counts when the button is let go inside the box. Qt sends the release to the widget that
// was pressed even if the pointer has left it, so the position test lets the user drag away to
// cancel.
void PaintBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
}

Panel::Panel(QWidget* parent, const QString& name, QRect geometry) : QFrame(parent) {
    setObjectName(name);
    setGeometry(geometry);
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    // The caption is painted: a reader gets it as the panel's name.
    setAccessibleName(caption.trimmed());
    update();
}

// Draws the frame by itself and does not call QFrame's painting, so a frame style set on the panel
// would not show.
void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // One-pixel lines along the inside of the rectangle: right() and bottom() are the last pixels
    // within it, 1004 for a panel 1005 wide. The second colour is drawn last and takes the corners
    // that both pairs of lines share.
    auto bevel = [&](QRect b, QColor topLeft, QColor bottomRight) {
        p.setPen(topLeft);
        p.drawLine(b.left(), b.top(), b.right(), b.top());
        p.drawLine(b.left(), b.top(), b.left(), b.bottom());
        p.setPen(bottomRight);
        p.drawLine(b.left(), b.bottom(), b.right(), b.bottom());
        p.drawLine(b.right(), b.top(), b.right(), b.bottom());
    };
    bevel(r, dark, light);                            // lowered outer
    bevel(r.adjusted(1, 1, -1, -1), light, dark);     // raised inner
    if (!caption_.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter, caption_);
    }
}

// The pen is 2 wide and centred on its line, so the rectangle is drawn in by 1 to keep the whole
// stroke inside the widget: at a width of 200 the lines run at 1 and 199 and cover 0 to 2 and 198
// to 200. The miter join keeps the corners square.
void DrawFocusFrame(QPainter& painter, const QWidget* widget) {
    QPen pen(widget->palette().color(QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(widget->rect()).adjusted(1, 1, -1, -1));
}

namespace {

// A scroll bar that shows when it has the focus: the style draws no focus
// mark on a scroll bar, so a frame in the highlight colour goes round it.
class FocusMarkedScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    // Turns a value into the text the window shows for it; while it is empty the plain number is
    // used.
    std::function<QString(int)> valueText;
    QString ValueText() const { return valueText ? valueText(value()) : QString::number(value()); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus()) return;
        QPainter p(this);
        DrawFocusFrame(p, this);
    }
    // The frame depends on hasFocus() at paint time, so gaining and losing the focus each ask for
    // a repaint; otherwise an old frame could stay behind.
    void focusInEvent(QFocusEvent* event) override {
        QScrollBar::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QScrollBar::focusOutEvent(event);
        update();
    }
};

// Name of the dynamic property that MakeScrollBar sets on a bar without its own tab stop and
// TabOrderWithLateScrollBars reads.
constexpr const char* JoinsTabEnd = "zenovalJoinsTabEnd";

// A scroll bar as assistive tools see it: its group's caption as its name,
// its value as a number and as the text the window shows for it.
class ValueTextBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ValueTextBar(FocusMarkedScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}
    // The name carries the shown value too ("…: p = 0,50"): the platform
    // bridge gives readers the bar's number alone as its value.
    QString text(QAccessible::Text t) const override {
        // A description set on the bar itself comes first; the value text only fills in for a
        // missing one. A change of value can thus alter the name and the description.
        if (t == QAccessible::Value || (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()))
            return Bar()->ValueText();
        if (t == QAccessible::Name && Bar()->valueText) {
            const QString caption = QAccessibleWidget::text(t);
            return caption.isEmpty() ? Bar()->ValueText() : caption + QStringLiteral(": ") + Bar()->ValueText();
        }
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast is needed: the value interface is the second base class and lies at another
        // address than the object's start, and the caller receives a bare void pointer.
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return Bar()->value(); }
    // Goes through setValue, so a value from outside is held within the bar's range and a change
    // emits valueChanged as a move by the user does.
    void setCurrentValue(const QVariant& value) override { Bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Bar()->maximum(); }
    QVariant minimumValue() const override { return Bar()->minimum(); }
    QVariant minimumStepSize() const override { return Bar()->singleStep(); }

private:
    // The cast holds because ValueTextBarFactory has checked the object's type before it creates
    // this interface.
    FocusMarkedScrollBar* Bar() const { return static_cast<FocusMarkedScrollBar*>(widget()); }
};

// The bar's new value text: in its name and its description.
void TellValueText(QScrollBar* bar) {
    for (const QAccessible::Event e : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(bar, e);
        SendToAssistiveTools(&event);
    }
}

// Qt asks with a class name from the object's meta-object. FocusMarkedScrollBar declares no
// Q_OBJECT and so goes by the name of QScrollBar; dynamic_cast tells it from an ordinary one. With
// nullptr Qt goes on to look for another interface.
QAccessibleInterface* ValueTextBarFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("QScrollBar"))
        if (auto* bar = dynamic_cast<FocusMarkedScrollBar*>(object)) return new ValueTextBar(bar);
    return nullptr;
}

}  // namespace

// Does nothing for a null pointer or for a bar that MakeScrollBar did not make.
void SetValueText(QScrollBar* bar, std::function<QString(int)> text) {
    auto* marked = dynamic_cast<FocusMarkedScrollBar*>(bar);
    if (!marked) return;
    marked->valueText = std::move(text);
    // The text can change here while the value stays the same, and valueChanged would not report
    // that.
    if (AssistiveToolsListen()) TellValueText(bar);
}

QScrollBar* MakeScrollBar(QWidget* parent, const QString& name, QRect geometry, int min, int max, int page,
                          int position, bool tabStop) {
    // The initialiser of a static runs once, so the factory is installed with the first bar made
    // and before that bar exists.
    static const bool valueTexts = [] {
        QAccessible::installFactory(ValueTextBarFactory);
        return true;
    }();
    (void)valueTexts;
    auto* bar = new FocusMarkedScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setGeometry(geometry);
    bar->setRange(min, max);
    bar->setSingleStep(1);
    bar->setPageStep(page);
    // With inverted controls off, Up and Page Up raise the value, Down and Page Down lower it.
    bar->setInvertedControls(false);
    // Every scroll bar is reached by Tab; one without its own place in the
    // window's order joins after the window's other controls.
    bar->setFocusPolicy(Qt::StrongFocus);
    if (!tabStop) bar->setProperty(JoinsTabEnd, true);
    // A listener hears what the bar sets: its group's caption.
    if (auto* box = qobject_cast<QGroupBox*>(parent)) bar->setAccessibleName(box->title().trimmed());
    // Follows setRange because setValue clamps: under Qt's default range of 0 to 99 a position of
    // 150 would end up as 99. It precedes the connection below, so the starting position is not
    // announced as a change.
    bar->setValue(position);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [bar] {
        if (AssistiveToolsListen()) TellValueText(bar);
    });
    return bar;
}

namespace {
// Goes by behaviour, not by class: radio buttons are checkable and auto-exclusive from the start,
// and another button set up that way counts as well. A widget that is no button, or null, gives
// false.
bool InRadioGroup(const QWidget* w) {
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && b->autoExclusive() && b->isCheckable();
}
}  // namespace

// Lists the widgets Tab can reach now: visible, enabled, accepting Tab focus and in this window.
// Bars marked with JoinsTabEnd are collected apart and appended, and both parts keep the order of
// Qt's focus chain. The list is built anew at each call, as it depends on what is shown, enabled
// and checked at the moment.
QList<QWidget*> TabOrderWithLateScrollBars(const QWidget* window) {
    QList<QWidget*> chain, late;
    QList<const QWidget*> groupsSeen;  // the parents of radio groups without a chosen button
    // The focus chain is a ring through the window itself, so the walk ends when it comes round to
    // the window.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled())
            continue;
        // Of a group of radio buttons, Tab and Shift+Tab reach the chosen
        // one, or the group's first while none is chosen.
        if (InRadioGroup(w) && !static_cast<QAbstractButton*>(w)->isChecked()) {
            // Buttons are grouped by their parent. With the third of eight choices checked, the
            // other seven are skipped here and the third is listed. With none checked, the first
            // one met is listed and its parent noted, which skips the remaining seven.
            bool chosen = false;
            for (const QAbstractButton* other : w->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
                chosen = chosen || (InRadioGroup(other) && other->isChecked());
            if (chosen || groupsSeen.contains(w->parentWidget())) continue;
            groupsSeen.append(w->parentWidget());
        }
        (w->property(JoinsTabEnd).toBool() ? late : chain).append(w);
    }
    return chain + late;
}

// Returns false, with the focus left where it is, only when no widget can be reached.
bool MoveFocusInTabOrder(QWidget* window, bool next) {
    const QList<QWidget*> order = TabOrderWithLateScrollBars(window);
    if (order.isEmpty()) return false;
    const qsizetype n = order.size();
    // The window's own focus, also while another window is the active one.
    QWidget* focus = window->focusWidget() ? window->focusWidget() : QApplication::focusWidget();
    const qsizetype at = order.indexOf(focus);
    // Going back adds n - 1 rather than subtracting 1, so the remainder never turns negative: with
    // 5 widgets, back from 0 gives (0 + 4) % 5 = 4. A focus that is not in the list has index -1
    // and leads to the first widget going forward, to the last going back.
    const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    order[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(align);
    return label;
}

QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

// The place is computed once from the box's present size, so the box needs its final geometry
// first. In a box 100 high the label runs from 76 to 98 and leaves 2 pixels for the frame.
QLabel* BottomLabel(QGroupBox* box, const QString& name, const QString& text) {
    return MakeLabel(box, name, text, QRect(2, box->height() - 24, box->width() - 4, 22), Qt::AlignCenter);
}

// Climbs from the action through each menu that holds it to the menu's own action, so a disabled
// or hidden menu at a higher level makes the action unreachable. An action held by several menus
// must be reachable through all of them; one held by none needs only to be enabled and visible
// itself.
bool ReachableInMenus(const QAction* action) {
    if (!action->isEnabled() || !action->isVisible()) return false;
    for (QObject* holder : action->associatedObjects()) {
        const auto* menu = qobject_cast<const QMenu*>(holder);
        if (menu && !ReachableInMenus(menu->menuAction())) return false;
    }
    return true;
}

// Searches the actions that are children of the window at any depth and returns the first with
// this name, or nullptr.
QAction* FindAction(const QWidget* window, const QString& name) {
    for (QAction* a : window->findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

// The size is in pixels, not points, so that it stays in proportion to the fixed pixel geometries
// whatever the screen's font resolution.
QFont WindowFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void SetHelpContext(QWidget* w, int context) { w->setProperty("helpContext", context); }

// 0 means that no context was set, so 0 cannot serve as a context of its own.
int HelpContextOf(const QWidget* w) {
    const QVariant v = w->property("helpContext");
    return v.isValid() ? v.toInt() : 0;
}

// True for a key whose character does not belong in the field. Shortcuts with Ctrl or Meta, keys
// without text such as the arrows, and control characters such as Backspace (0x08) or Delete
// (0x7f) pass. Of the rest only the digits 0 to 9 do: '5' gives false, while '-', ',' and letters
// give true.
bool RefusedInNumberField(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString text = key.text();
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return !(c >= u'0' && c <= u'9');
}

// The client owns the panel and the panel owns the label. A caller with no use for the panel
// passes null.
QLabel* MakeHeading(QWidget* client, Panel** panel) {
    auto* frame = new Panel(client, QStringLiteral("headingPanel"), QRect(5, 5, 1005, 50));
    auto* heading = new QLabel(frame);
    heading->setObjectName(QStringLiteral("headingLabel"));
    heading->setGeometry(10, 2, 990, 46);
    heading->setWordWrap(true);
    if (panel) *panel = frame;
    return heading;
}

// Vertical centring is added here, so the alignment passed in needs to name only the horizontal
// one. The colour goes through SetTextColour and is therefore adjusted again when the program's
// look changes.
void SetHeading(QLabel* heading, const QString& text, const QColor& colour, int pixelSize,
                Qt::Alignment alignment) {
    SetTextColour(heading, colour);
    heading->setFont(WindowFont(pixelSize, true));
    heading->setAlignment(alignment | Qt::AlignVCenter);
    heading->setText(text);
}

InfoBox MakeInfoBox(QWidget* parent, const QString& boxName, const QString& caption, QRect geometry,
                    const QString& labelName, int labelTop, const QString& text) {
    InfoBox b;
    b.box = new QGroupBox(caption, parent);
    b.box->setObjectName(boxName);
    b.box->setGeometry(geometry);
    // Hidden explicitly, so the box does not appear along with its parent but waits for a show()
    // of its own.
    b.box->hide();
    b.label = new QLabel(text, b.box);
    b.label->setObjectName(labelName);
    // Leaves 2 pixels at the sides and the bottom: a box of 300 x 100 with labelTop 20 gets a
    // label of 296 x 78, ending at 98.
    b.label->setGeometry(2, labelTop, geometry.width() - 4, geometry.height() - labelTop - 2);
    b.label->setAlignment(Qt::AlignCenter);
    b.label->setFont(WindowFont(19, true));
    return b;
}

namespace {
// Holds the colour as it was asked for, not as shown. Each change of look starts from it again;
// starting from an adjusted colour would let the adjustments pile up.
constexpr const char* TextColourProperty = "zenovalTextColour";

// The colour a widget's text is shown in, in the program's look now: on its
// own filled background, else on the windows'.
QColor ShownTextColour(const QColor& colour, const QWidget* w) {
    const QColor background = w->autoFillBackground() ? w->palette().color(QPalette::Window)
                                                      : QApplication::palette().color(QPalette::Window);
    return TextInk(colour, background, ProgramColourScheme());
}

// The palette the desktop gave Qt before the program set its own.
std::optional<QPalette>& DesktopPaletteKept() {
    static std::optional<QPalette> palette;
    return palette;
}

// Needs the property to be set, which ApplyProgramLook checks beforehand. setColor without a group
// covers active, inactive and disabled alike and makes the text colour the widget's own: a new
// application palette no longer changes it, so it has to be worked out again here.
void ShowTextColour(QWidget* w) {
    const QColor colour = w->property(TextColourProperty).value<QColor>();
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ShownTextColour(colour, w));
    w->setPalette(p);
}
}  // namespace

void SetTextColour(QWidget* w, const QColor& colour) {
    w->setProperty(TextColourProperty, colour);
    ShowTextColour(w);
}

QPalette ProgramPalette(bool highContrast) {
    // The light look the program is drawn for: the same in the active and
    // inactive windows.
    struct Role {
        QPalette::ColorRole role;
        QRgb normal, normalDisabled, contrast, contrastDisabled;
    };
    static const Role roles[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe, 0xff000000, 0xff505050},
        {QPalette::Button, 0xffefefef, 0xffefefef, 0xfff0f0f0, 0xfff0f0f0},
        {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffc0c0c0, 0xffc0c0c0},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe, 0xff404040, 0xff808080},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xff808080, 0xff808080},
        {QPalette::Text, 0xff000000, 0xffbebebe, 0xff000000, 0xff505050},
        {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe, 0xff000000, 0xff505050},
        {QPalette::Base, 0xffffffff, 0xffefefef, 0xffffffff, 0xfff0f0f0},
        {QPalette::Window, 0xffefefef, 0xffefefef, 0xffffffff, 0xffffffff},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1, 0xff000000, 0xff000000},
        {QPalette::Highlight, 0xff308cc6, 0xff919191, 0xff00006e, 0xff505050},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff00008b, 0xff00008b},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xff551a8b, 0xff551a8b},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff0f0f0, 0xfff0f0f0},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0xff505050, 0xff505050},
    };
    QPalette palette;
    for (const Role& r : roles) {
        // fromRgba keeps the alpha byte; the normal placeholder text, 0x80000000, is
        // half-transparent black and would turn opaque without it.
        const QColor on = QColor::fromRgba(highContrast ? r.contrast : r.normal);
        palette.setColor(QPalette::Active, r.role, on);
        palette.setColor(QPalette::Inactive, r.role, on);
        palette.setColor(QPalette::Disabled, r.role,
                         QColor::fromRgba(highContrast ? r.contrastDisabled : r.normalDisabled));
    }
    return palette;
}

// Compares the window with its text instead of using a fixed limit: 0xefefef under black text is
// light (239 against 0), black under white text is dark. Equal lightness counts as light.
bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QPalette DarkHighContrastPalette() {
    struct Role {
        QPalette::ColorRole role;
        QRgb on, disabled;
    };
    // White and yellow on black; frames light enough to be seen (3:1 and more).
    static const Role roles[] = {
        {QPalette::WindowText, 0xffffffff, 0xffa0a0a0},     {QPalette::Button, 0xff000000, 0xff000000},
        {QPalette::Light, 0xffffffff, 0xffa0a0a0},          {QPalette::Midlight, 0xffc0c0c0, 0xff808080},
        {QPalette::Dark, 0xffc0c0c0, 0xff808080},           {QPalette::Mid, 0xffa0a0a0, 0xff808080},
        {QPalette::Text, 0xffffffff, 0xffa0a0a0},           {QPalette::BrightText, 0xffffff00, 0xffffff00},
        {QPalette::ButtonText, 0xffffffff, 0xffa0a0a0},     {QPalette::Base, 0xff000000, 0xff1a1a1a},
        {QPalette::Window, 0xff000000, 0xff000000},         {QPalette::Shadow, 0xffffffff, 0xffa0a0a0},
        {QPalette::Highlight, 0xffffff00, 0xffa0a0a0},      {QPalette::HighlightedText, 0xff000000, 0xff000000},
        {QPalette::Link, 0xff8ab4ff, 0xff8ab4ff},           {QPalette::LinkVisited, 0xffd7a6ff, 0xffd7a6ff},
        {QPalette::AlternateBase, 0xff1a1a1a, 0xff1a1a1a},  {QPalette::ToolTipBase, 0xff000000, 0xff000000},
        {QPalette::ToolTipText, 0xffffffff, 0xffffffff},    {QPalette::PlaceholderText, 0xffb0b0b0, 0xffa0a0a0},
    };
    QPalette palette;
    for (const Role& r : roles) {
        palette.setColor(QPalette::Active, r.role, QColor::fromRgba(r.on));
        palette.setColor(QPalette::Inactive, r.role, QColor::fromRgba(r.on));
        palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    return palette;
}

// A light desktop gets the program's own palette in either contrast. A dark one gets the black
// palette with high contrast, and otherwise keeps its own colours unchanged.
QPalette WindowPalette(bool highContrast, const QPalette& desktop) {
    if (!IsDarkPalette(desktop)) return ProgramPalette(highContrast);
    return highContrast ? DarkHighContrastPalette() : desktop;
}

// The first call with an application keeps the palette in force, so it has to come before the
// program sets its own. ApplyProgramLook meets this, since the argument is evaluated before
// setPalette runs. Without an application nothing is kept, and a later call can still do so.
QPalette DesktopPalette() {
    if (!DesktopPaletteKept() && qobject_cast<QApplication*>(QCoreApplication::instance()))
        DesktopPaletteKept() = QApplication::palette();
    return DesktopPaletteKept().value_or(ProgramPalette(false));
}

// Only stores the palette; the windows change with the next ApplyProgramLook().
void FollowDesktopPalette(const QPalette& desktop) { DesktopPaletteKept() = desktop; }

// Taken from ProgramPalette and not from WindowPalette, so the paper stays light in dark windows
// too: 0xefefef normally, white with high contrast.
QColor PaperColour() { return ProgramPalette(HighContrastInUse()).color(QPalette::Window); }

void ApplyProgramLook(bool highContrast) {
    // Set first because the text colours and the paper below are derived from the scheme. It takes
    // effect even without an application, where the rest is skipped.
    SetProgramColourScheme(highContrast ? ColourScheme::HighContrast : ColourScheme::Normal);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QApplication::setPalette(WindowPalette(highContrast, DesktopPalette()));
    // The widgets take the new palette now, not at the event loop's next turn,
    // so that the text colours below are chosen against it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    // Widgets with a palette of their own: their text colours again, the
    // pictures drawn afresh.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->property(TextColourProperty).isValid()) ShowTextColour(w);
        // What the boxes keep was drawn in the other look.
        for (PaintBox* box : window->findChildren<PaintBox*>()) {
            // Release() alone would leave the old pixels on the screen, and update() alone would
            // copy the old picture again, so both are needed.
            box->Release();
            box->update();
        }
        window->update();
    }
}

// Empties the cache of the whole application. Pixmaps still held by a widget stay valid, as the
// cache only shares their data.
void ForgetClosedPictures() { QPixmapCache::clear(); }

bool HighContrastInUse() { return ProgramColourScheme() == ColourScheme::HighContrast; }

}  // namespace zenoval
