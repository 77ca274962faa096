#include "Widgets.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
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

}  // namespace zenoval
