#pragma once
// Small controls the windows are laid out with: paint boxes, panels with a
// double bevel, and the help context every control may carry.
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <functional>

#include "toolkit/LayerCache.h"

class QAction;
class QGroupBox;
class QLabel;
class QScrollBar;

namespace zenoval {

// A control that draws nothing of its own: its owner's paint handler does.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent, const QString& name, QRect geometry,
                      const QColor& background = QColor());
    std::function<void(QPainter&)> onPaint;
    std::function<void()> onClick;
    // The still layer of the box's picture, kept for repaints on the screen.
    LayerCache& StillLayer() { return still_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QColor background_;
    LayerCache still_;
};

// A paint box that keeps its picture in an image. onDraw draws the whole
// picture from the state; it runs when the box is first shown and after
// Invalidate(). A run draws into the kept picture step by step with Draw(),
// and an exposure shows the kept picture, so nothing drawn is lost. The image
// carries the screen's device pixel ratio, so the picture stays sharp on a
// scaled screen.
class BufferedPaintBox : public QWidget {
    Q_OBJECT
public:
    BufferedPaintBox(QWidget* parent, const QString& name, QRect geometry,
                     const QColor& background = QColor(Qt::white));

    std::function<void(QPainter&)> onDraw;
    std::function<void()> onClick;

    // The picture is drawn afresh from the state before it is next shown.
    void Invalidate();
    // Draws into the kept picture now (drawing it from the state first if it
    // is not current) and shows the changed area (the whole box when empty).
    void Draw(const std::function<void(QPainter&)>& step, QRect changed = QRect());
    // The kept picture, current with the state.
    const QImage& Picture();
    // The picture drawn afresh from the state onto any device (a PDF, a printer).
    void Render(QPainter& painter) const;
    // The still layer of the box's picture, kept for drawing it on the screen.
    LayerCache& StillLayer() { return still_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void EnsureCurrent();
    QColor background_;
    QImage image_;
    bool valid_ = false;
    LayerCache still_;
};

// A panel with a lowered outer and a raised inner bevel and an optional
// centred caption.
class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, QRect geometry);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
};

// Controls made the way every window lays them out: named, at their place.
// A horizontal scroll bar whose arrow keys move it the way they point; with
// tabStop it takes the focus by Tab as well.
QScrollBar* MakeScrollBar(QWidget* parent, const QString& name, QRect geometry, int min, int max, int page,
                          int position, bool tabStop = false);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption, QRect geometry);
// The centred label along the bottom of a group box ("n = 40").
QLabel* BottomLabel(QGroupBox* box, const QString& name, const QString& text);

// The menu action of a window by its object name (nullptr: none).
QAction* FindAction(const QWidget* window, const QString& name);

// A window font: Arial at a pixel height, bold or plain.
QFont WindowFont(int pixelSize, bool bold);

// Help contexts: a control or window carries one; F1 looks from the focused
// control outwards.
void SetHelpContext(QWidget* w, int context);
int HelpContextOf(const QWidget* w);  // 0: none

}  // namespace zenoval
