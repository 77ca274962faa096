#pragma once
// Small controls the windows are laid out with: paint boxes, panels with a
// double bevel, and the help context every control may carry.
#include <QFrame>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;

namespace zenoval {

// A control that draws nothing of its own: its owner's paint handler does.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent, const QString& name, QRect geometry,
                      const QColor& background = QColor());
    std::function<void(QPainter&)> onPaint;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QColor background_;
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

// The menu action of a window by its object name (nullptr: none).
QAction* FindAction(const QWidget* window, const QString& name);

// A window font: Arial at a pixel height, bold or plain.
QFont WindowFont(int pixelSize, bool bold);

// Help contexts: a control or window carries one; F1 looks from the focused
// control outwards.
void SetHelpContext(QWidget* w, int context);
int HelpContextOf(const QWidget* w);  // 0: none

}  // namespace zenoval
