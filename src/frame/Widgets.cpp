#include "Widgets.h"
#include <QCoreApplication>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPen>
#include <QVariant>

#include "toolkit/FontU.h"
#include "toolkit/GlobalDraw.h"

namespace zenoval {

DrawnPicture::DrawnPicture(QWidget* parent, const QString& name, QRect geometry,
                           std::function<void(QPainter&)> draw)
    : QLabel(parent), draw_(std::move(draw)) {
    setObjectName(name);
    setGeometry(geometry);
    DrawForCurrentRatio();
}

void DrawnPicture::DrawForCurrentRatio() {
    setPixmap(QPixmap::fromImage(DrawAtPixelRatio(size(), devicePixelRatioF(), draw_)));
}

void DrawnPicture::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another ratio: drawn afresh rather than stretched.
    if (pixmap().devicePixelRatio() != devicePixelRatioF()) DrawForCurrentRatio();
    QLabel::paintEvent(event);
}

QString ResultDescription(const QString& resultMarkup) {
    return resultMarkup.isEmpty() ? QCoreApplication::translate("Widgets", "noch keine Wahrscheinlichkeit berechnet")
                                  : FormulaPlainText(resultMarkup);
}

namespace {

const Describe* DescribeOf(QObject* object) {
    if (auto* box = qobject_cast<PaintBox*>(object)) return &box->describe;
    return nullptr;
}

// A paint box as assistive tools see it: a text, read from its describe.
class DescribedBox : public QAccessibleWidget {
public:
    explicit DescribedBox(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        const Describe* describe = DescribeOf(widget());
        if (!describe || !*describe || (t != QAccessible::Name && t != QAccessible::Description))
            return QAccessibleWidget::text(t);
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        return (*describe)();
    }
};

QAccessibleInterface* DescribedBoxFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("zenoval::PaintBox") && object->isWidgetType())
        return new DescribedBox(static_cast<QWidget*>(object));
    return nullptr;
}

void InstallDescribedBoxes() {
    static const bool installed = [] {
        QAccessible::installFactory(DescribedBoxFactory);
        return true;
    }();
    (void)installed;
}

// After a painting: a text that has changed is announced to assistive tools.
void AnnounceDescription(QWidget* box, const Describe& describe, QString& last) {
    if (!describe || !QAccessible::isActive()) return;
    QString now = describe();
    if (now == last) return;
    last = std::move(now);
    for (const QAccessible::Event e : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(box, e);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace

PaintBox::PaintBox(QWidget* parent, const QString& name, QRect geometry, const QColor& background,
                   Keeping keeping)
    : QWidget(parent), background_(background), keeping_(keeping) {
    InstallDescribedBoxes();
    setObjectName(name);
    setGeometry(geometry);
    if (keeping_ == Keeping::Picture) setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::Invalidate() {
    valid_ = false;
    update();
}

void PaintBox::EnsureCurrent() {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (image_.size() != pixels || image_.devicePixelRatio() != dpr) {
        image_ = QImage(pixels, QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        valid_ = false;
    }
    if (valid_) return;
    image_.fill(background_.isValid() ? background_ : palette().color(QPalette::Window));
    if (onPaint) {
        QPainter p(&image_);
        Canvas canvas(p, Medium::Screen);
        onPaint(canvas);
    }
    valid_ = true;
}

void PaintBox::Draw(const std::function<void(QPainter&)>& step, QRect changed) {
    Paint(step, changed);
    Show();
}

void PaintBox::Paint(const std::function<void(QPainter&)>& step, QRect changed) {
    EnsureCurrent();
    {
        QPainter p(&image_);
        step(p);
    }
    pending_ |= changed.isEmpty() ? rect() : changed.intersected(rect());
}

void PaintBox::Show(bool now) {
    if (pending_.isEmpty()) return;
    const QRect area = pending_;
    pending_ = QRect();
    if (now)
        repaint(area);
    else
        update(area);
}

void PaintBox::Release() {
    image_ = QImage();
    kept_.Clear();
    valid_ = false;
    pending_ = QRect();
}

const QImage& PaintBox::Picture() {
    EnsureCurrent();
    return image_;
}

void PaintBox::Render(QPainter& painter, Medium medium) {
    if (background_.isValid()) painter.fillRect(rect(), background_);
    if (!onPaint) return;
    Canvas canvas(painter, medium);
    // Only the screen uses what the box keeps.
    onPaint(canvas);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const Medium medium = RenderMediumOf(this);
    if (medium == Medium::Document) {
        // Rendered into a document: the picture drawn afresh as vectors.
        Render(p, medium);
        return;
    }
    if (keeping_ == Keeping::Picture || !image_.isNull()) {
        EnsureCurrent();
        const QRect r = event->rect();
        p.drawImage(r, image_, QRectF(QPointF(r.topLeft()) * image_.devicePixelRatio(),
                                      QSizeF(r.size()) * image_.devicePixelRatio()));
    } else {
        Render(p, Medium::Screen);
    }
    AnnounceDescription(this, describe, described_);
}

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

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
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

namespace {

// A scroll bar that shows when it has the focus: the style draws no focus
// mark on a scroll bar, so a frame in the highlight colour goes round it.
class FocusMarkedScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus()) return;
        QPainter p(this);
        QPen pen(palette().color(QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent* event) override {
        QScrollBar::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QScrollBar::focusOutEvent(event);
        update();
    }
};

constexpr const char* JoinsTabEnd = "zenovalJoinsTabEnd";

}  // namespace

QScrollBar* MakeScrollBar(QWidget* parent, const QString& name, QRect geometry, int min, int max, int page,
                          int position, bool tabStop) {
    auto* bar = new FocusMarkedScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setGeometry(geometry);
    bar->setRange(min, max);
    bar->setSingleStep(1);
    bar->setPageStep(page);
    bar->setInvertedControls(false);
    // Every scroll bar is reached by Tab; one without its own place in the
    // window's order joins after the window's other controls.
    bar->setFocusPolicy(Qt::StrongFocus);
    if (!tabStop) bar->setProperty(JoinsTabEnd, true);
    // A listener hears what the bar sets: its group's caption.
    if (auto* box = qobject_cast<QGroupBox*>(parent)) bar->setAccessibleName(box->title().trimmed());
    bar->setValue(position);
    return bar;
}

QList<QWidget*> TabOrderWithLateScrollBars(const QWidget* window) {
    QList<QWidget*> chain, late;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled())
            continue;
        // Of a group of radio buttons, Tab reaches the chosen one.
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->autoExclusive() && b->isCheckable() && !b->isChecked())
            continue;
        (w->property(JoinsTabEnd).toBool() ? late : chain).append(w);
    }
    return chain + late;
}

bool MoveFocusInTabOrder(QWidget* window, bool next) {
    const QList<QWidget*> order = TabOrderWithLateScrollBars(window);
    if (order.isEmpty()) return false;
    const qsizetype n = order.size();
    const qsizetype at = order.indexOf(QApplication::focusWidget());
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

QLabel* BottomLabel(QGroupBox* box, const QString& name, const QString& text) {
    return MakeLabel(box, name, text, QRect(2, box->height() - 24, box->width() - 4, 22), Qt::AlignCenter);
}

bool ReachableInMenus(const QAction* action) {
    if (!action->isEnabled() || !action->isVisible()) return false;
    for (QObject* holder : action->associatedObjects()) {
        const auto* menu = qobject_cast<const QMenu*>(holder);
        if (menu && !ReachableInMenus(menu->menuAction())) return false;
    }
    return true;
}

QAction* FindAction(const QWidget* window, const QString& name) {
    for (QAction* a : window->findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

QFont WindowFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void SetHelpContext(QWidget* w, int context) { w->setProperty("helpContext", context); }

int HelpContextOf(const QWidget* w) {
    const QVariant v = w->property("helpContext");
    return v.isValid() ? v.toInt() : 0;
}

bool RefusedInNumberField(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString text = key.text();
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return !(c >= u'0' && c <= u'9');
}

QLabel* MakeHeading(QWidget* client, Panel** panel) {
    auto* frame = new Panel(client, QStringLiteral("pnlUeberschrift"), QRect(5, 5, 1005, 50));
    auto* heading = new QLabel(frame);
    heading->setObjectName(QStringLiteral("lblOben"));
    heading->setGeometry(10, 2, 990, 46);
    heading->setWordWrap(true);
    if (panel) *panel = frame;
    return heading;
}

void SetHeading(QLabel* heading, const QString& text, const QColor& colour, int pixelSize,
                Qt::Alignment alignment) {
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, colour);
    heading->setPalette(palette);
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
    b.box->hide();
    b.label = new QLabel(text, b.box);
    b.label->setObjectName(labelName);
    b.label->setGeometry(2, labelTop, geometry.width() - 4, geometry.height() - labelTop - 2);
    b.label->setAlignment(Qt::AlignCenter);
    b.label->setFont(WindowFont(19, true));
    return b;
}

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

}  // namespace zenoval
