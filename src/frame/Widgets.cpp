#include "Widgets.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QVariant>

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

PaintBox::PaintBox(QWidget* parent, const QString& name, QRect geometry, const QColor& background)
    : QWidget(parent), background_(background) {
    setObjectName(name);
    setGeometry(geometry);
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_.isValid()) p.fillRect(rect(), background_);
    if (onPaint) onPaint(p);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
}

BufferedPaintBox::BufferedPaintBox(QWidget* parent, const QString& name, QRect geometry, const QColor& background)
    : QWidget(parent), background_(background) {
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BufferedPaintBox::Invalidate() {
    valid_ = false;
    update();
}

void BufferedPaintBox::EnsureCurrent() {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (image_.size() != pixels || image_.devicePixelRatio() != dpr) {
        image_ = QImage(pixels, QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        valid_ = false;
    }
    if (valid_) return;
    image_.fill(background_.isValid() ? background_ : palette().color(QPalette::Window));
    if (onDraw) {
        QPainter p(&image_);
        onDraw(p);
    }
    valid_ = true;
}

void BufferedPaintBox::Draw(const std::function<void(QPainter&)>& step, QRect changed) {
    EnsureCurrent();
    {
        QPainter p(&image_);
        step(p);
    }
    if (changed.isEmpty())
        update();
    else
        update(changed);
}

const QImage& BufferedPaintBox::Picture() {
    EnsureCurrent();
    return image_;
}

void BufferedPaintBox::Render(QPainter& painter) const {
    if (background_.isValid()) painter.fillRect(rect(), background_);
    if (onDraw) onDraw(painter);
}

void BufferedPaintBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Rendered into a document (a PDF, an SVG, a printer): the picture is drawn afresh
    // as vectors rather than shown as the kept image.
    const QPaintEngine::Type engine = p.paintEngine() ? p.paintEngine()->type() : QPaintEngine::Raster;
    if (engine == QPaintEngine::Pdf || engine == QPaintEngine::Picture || engine == QPaintEngine::SVG) {
        Render(p);
        return;
    }
    EnsureCurrent();
    const QRect r = event->rect();
    p.drawImage(r, image_, QRectF(QPointF(r.topLeft()) * image_.devicePixelRatio(),
                                  QSizeF(r.size()) * image_.devicePixelRatio()));
}

void BufferedPaintBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
}

Panel::Panel(QWidget* parent, const QString& name, QRect geometry) : QFrame(parent) {
    setObjectName(name);
    setGeometry(geometry);
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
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

QScrollBar* MakeScrollBar(QWidget* parent, const QString& name, QRect geometry, int min, int max, int page,
                          int position, bool tabStop) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setGeometry(geometry);
    bar->setRange(min, max);
    bar->setSingleStep(1);
    bar->setPageStep(page);
    bar->setInvertedControls(false);
    if (tabStop) bar->setFocusPolicy(Qt::StrongFocus);
    bar->setValue(position);
    return bar;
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
