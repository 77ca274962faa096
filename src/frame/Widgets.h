#pragma once
// Small controls the windows are laid out with: paint boxes, panels with a
// double bevel, scroll bars, the focus frame, the program's look, and the
// help context every control may carry. What assistive tools are told of
// them is in Accessibility.h.
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "Accessibility.h"
#include "toolkit/LayerCache.h"

class QAction;
class QGroupBox;
class QKeyEvent;
class QScrollBar;

namespace zenoval {

// The text a scroll bar's value reads as ("p = 0,30", "n = 40", "180 Grad"):
// a reader gets it as the bar's value text and description.
void SetValueText(QScrollBar* bar, std::function<QString(int)> text);

// A box whose picture its owner's handler paints; the one widget that knows
// whether it paints for the screen or for a document. onPaint draws the
// whole picture from the state onto a canvas that carries the medium:
// Medium::Screen when the box is shown, Medium::Document when the window is
// rendered into a document (see RenderMediumScope), which is always drawn
// afresh as vectors. On the screen the box keeps what its picture lets it
// keep: the layers, curves and texts of Kept(), and, made with
// Keeping::Picture, the whole picture as an image: then onPaint runs when
// the box is first shown and after Invalidate(), a run draws into the kept
// picture step by step with Draw(), and an exposure shows the kept picture,
// so nothing drawn is lost. The kept images carry the screen's device pixel
// ratio, so the picture stays sharp on a scaled screen.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    enum class Keeping { Layers, Picture };
    PaintBox(QWidget* parent, const QString& name, QRect geometry, const QColor& background = QColor(),
             Keeping keeping = Keeping::Layers);

    std::function<void(Canvas&)> onPaint;
    std::function<void()> onClick;
    Describe describe;

    // Tells assistive tools the box's text now, if it changed since it was
    // last told: called before the focus moves to a box with a new result,
    // so that a reader speaks the new text, not the one before.
    void TellText();
    // The picture is drawn afresh from the state before it is next shown.
    void Invalidate();
    // Draws into the kept picture now (drawing it from the state first if it
    // is not current) and shows the changed area (the whole box when empty).
    void Draw(const std::function<void(QPainter&)>& step, QRect changed = QRect());
    // Draws into the kept picture now; the changed area (the whole box when
    // empty) reaches the screen with the next Show().
    void Paint(const std::function<void(QPainter&)>& step, QRect changed = QRect());
    // One update of the smallest rectangle around everything painted since
    // the last Show(): repainted at once (now) or at the event loop's next turn.
    void Show(bool now = false);
    // The kept picture, current with the state.
    const QImage& Picture();
    // Gives back everything kept (a hidden window); it is drawn afresh from
    // the state when next needed.
    void Release();
    // The picture drawn afresh from the state onto any painter for a medium.
    void Render(QPainter& painter, Medium medium);
    // What the box keeps for the screen between repaints.
    LayerCache& Kept() { return kept_; }
    bool KeepsPicture() const { return keeping_ == Keeping::Picture; }
    // The colour the picture is drawn on: its own, else the program's paper.
    QColor Paper() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void EnsureCurrent();
    QColor background_;
    Keeping keeping_;
    QImage image_;
    bool valid_ = false;
    QRect pending_;  // painted but not yet shown
    QString described_;
    LayerCache kept_;
};

// A label showing a fixed picture that draw paints in logical coordinates.
// The picture is drawn for the device pixel ratio of the screen the label is
// on, and again when that ratio changes, so it is sharp on a scaled screen.
class DrawnPicture : public QLabel {
public:
    DrawnPicture(QWidget* parent, const QString& name, QRect geometry, std::function<void(QPainter&)> draw);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawForCurrentRatio();
    std::function<void(QPainter&)> draw_;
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

// The keyboard focus frame the program draws where the style draws none (a
// scroll bar, a result box): 2 pixels in the highlight colour along the
// inside of the widget's edge.
void DrawFocusFrame(QPainter& painter, const QWidget* widget);

// Controls made the way every window lays them out: named, at their place.
// A horizontal scroll bar whose arrow keys move it the way they point. It
// takes the focus by Tab and then shows a focus frame; with tabStop it keeps
// its place in the order it was made in, else it joins after the window's
// other controls (see TabOrderWithLateScrollBars). Its accessible name is
// its group box's caption.
QScrollBar* MakeScrollBar(QWidget* parent, const QString& name, QRect geometry, int min, int max, int page,
                          int position, bool tabStop = false);
// The controls Tab visits in a window, in order: the window's own order,
// then the scroll bars made without tabStop (of a radio group only the
// chosen button). MoveFocusInTabOrder moves the focus one step along it and
// around; false when the window has no such control.
QList<QWidget*> TabOrderWithLateScrollBars(const QWidget* window);
bool MoveFocusInTabOrder(QWidget* window, bool next);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption, QRect geometry);
// The centred label along the bottom of a group box ("n = 40").
QLabel* BottomLabel(QGroupBox* box, const QString& name, const QString& text);

// Whether a menu item can be chosen in its menus now: it and every menu it
// lies in are enabled and shown. (A shortcut fires even where the menu that
// holds its item is hidden or disabled.)
bool ReachableInMenus(const QAction* action);

// The menu action of a window by its object name (nullptr: none).
QAction* FindAction(const QWidget* window, const QString& name);

// A window font: Arial at a pixel height, bold or plain.
QFont WindowFont(int pixelSize, bool bold);

// The colour of a label's or panel's text: a colour of at least 4.5:1 against
// the widget's background, in the high-contrast look of at least 7:1.
void SetTextColour(QWidget* w, const QColor& colour);

// The program's own look: its light palette for every window of the program,
// or with highContrast the high-contrast one (the pictures' texts and lines
// then in colours of at least 7:1, see ColourScheme). Under a dark desktop
// palette the windows, dialogs and menus follow the desktop's (or, with
// highContrast, white on black), while the pictures keep their light paper.
// Widgets' text colours set by SetTextColour follow a change at once.
QPalette ProgramPalette(bool highContrast);
void ApplyProgramLook(bool highContrast);
// Dark: the window's colour darker than its text's.
bool IsDarkPalette(const QPalette& palette);
// The palette of the windows for a look under a desktop palette.
QPalette WindowPalette(bool highContrast, const QPalette& desktop);
// The desktop's palette: what Qt had (from its platform theme or style)
// before the program first set its own look.
QPalette DesktopPalette();
// Takes another desktop palette (a changed desktop theme); the next
// ApplyProgramLook follows it.
void FollowDesktopPalette(const QPalette& desktop);
// The colour the pictures are drawn on where they have none of their own.
QColor PaperColour();
// Drops the pictures the style kept of a dialog or box that has closed. With
// the program's own palette every new widget gets a palette key of its own,
// and the style keys its pictures of buttons and frames by it: no later
// widget finds them again, so they only fill the store. The open windows' pictures are drawn again when they are
// next painted.
void ForgetClosedPictures();
bool HighContrastInUse();

// The heading of a simulation window: a label in a bevelled panel across the
// top of the client, wrapping its text.
QLabel* MakeHeading(QWidget* client, Panel** panel = nullptr);
// Shows a heading text in a colour, bold Arial of a pixel size, vertically centred.
void SetHeading(QLabel* heading, const QString& text, const QColor& colour, int pixelSize,
                Qt::Alignment alignment);

// An information box of a simulation window: a group box, hidden at first,
// with one label filling it below its caption (from labelTop on), centred,
// bold Arial of 19 pixels.
struct InfoBox {
    QGroupBox* box = nullptr;
    QLabel* label = nullptr;
};
InfoBox MakeInfoBox(QWidget* parent, const QString& boxName, const QString& caption, QRect geometry,
                    const QString& labelName, int labelTop, const QString& text = QString());

// The key filter of every number field: true when the key types a character
// that is no digit. Keys that type nothing, the editing keys (Backspace "\b",
// Delete "\x7f", Tab, Enter, Escape) and the shortcuts (Ctrl+A/C/V/X/Z, which
// X11 delivers with a control character as text) are never refused.
bool RefusedInNumberField(const QKeyEvent& key);

// Help contexts: a control or window carries one; F1 looks from the focused
// control outwards.
void SetHelpContext(QWidget* w, int context);
int HelpContextOf(const QWidget* w);  // 0: none

}  // namespace zenoval
