#pragma once
// The help viewer: help topics addressed by context numbers 100..108,
// shown in a window of its own that stays usable beside the module windows.
#include <QObject>

class QTextBrowser;
class QWidget;

namespace zenoval {

// The help topics by context number.
namespace HelpTopic {
inline constexpr int Start = 100;
inline constexpr int Wheel = 101;
inline constexpr int GaltonMenu = 102;  // the Galton board's menu command
inline constexpr int Binomial = 103;
inline constexpr int Transition = 104;
inline constexpr int Normal = 105;
inline constexpr int Galton = 106;      // F1 in the Galton board window
inline constexpr int KeyFigures = 107;
inline constexpr int Keyboard = 108;        // the keyboard help (Shift+F1 everywhere)
}  // namespace HelpTopic

// Shows the topic of a context number; a missing topic shows a notice.
void HelpContext(int context);
// Closes the viewer if it is open.
void HelpQuit();
bool HelpIsOpen();
int HelpCurrentContext();  // 0 while closed
QTextBrowser* HelpBrowser();  // the viewer's text, for tests

// A topic's title: its heading (empty for a missing topic).
QString HelpTopicTitle(int context);

// F1: the first help context found from the focused control outwards to its
// window; Shift+F1: the keyboard help. Installed once on the application,
// it also names the icons of message boxes for assistive tools.
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
// The context F1 would open from a widget (0: none).
int HelpContextFrom(const QWidget* w);

}  // namespace zenoval
