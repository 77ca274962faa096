/*
 * Shows numbered help topics, stored as HTML resources, in one viewer window that is made at the
 * first call and then reused. The event filter turns F1 into a topic number, found on the focused
 * widget or its parents, and hands it to HelpContext(), which opens the topic as the start of a
 * new trail. A followed link extends the trail instead; both ways end in HelpText::Go(), which
 * loads the text and then has the buttons updated. For assistive tools the viewer's text is given
 * as a document, and message box icons get names.
 */
#include "Help.h"
#include <QCoreApplication>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <vector>

#include "frame/ModuleWindow.h"
#include "frame/Widgets.h"

namespace zenoval {
namespace {

// The topic's text with the history of followed links: Alt+Left and
// Alt+Right (which QTextBrowser maps to backward() and forward()) and the
// viewer's buttons move through it.
class HelpText : public QTextBrowser {
public:
    explicit HelpText(QWidget* parent, std::function<void(int)> load) : QTextBrowser(parent), load_(std::move(load)) {}

    // A topic opened from outside starts a new trail.
    void Open(int context) {
        back_.clear();
        forward_.clear();
        Go(context);
    }
    // A followed link: the topic shown so far can be gone back to.
    void Follow(int context) {
        // 0 means that no topic has been shown yet and is kept off the trail. A link to the topic
        // already shown is still pushed, so one step back then shows the same text.
        if (current_) back_.push_back(current_);
        forward_.clear();
        Go(context);
    }
    // Example: Open(5), Follow(7), Follow(9) leave back_ = 5, 7. backward() shows 7 with back_ = 5
    // and forward_ = 9; a link followed from there drops the 9.
    void backward() override { Step(back_, forward_); }
    void forward() override { Step(forward_, back_); }
    bool CanGoBack() const { return !back_.empty(); }
    bool CanGoForward() const { return !forward_.empty(); }
    // Called after each move, when text and trail are already the new ones, so that a listener may
    // ask CanGoBack() and CanGoForward(). May be empty.
    std::function<void()> onMoved;

private:
    // To the last topic of `from`; the topic shown so far goes onto `to`.
    void Step(std::vector<int>& from, std::vector<int>& to) {
        // At the end of the trail nothing moves; the keys get here even while the button is
        // disabled.
        if (from.empty()) return;
        to.push_back(current_);
        const int next = from.back();
        from.pop_back();
        // Last, because Go() calls onMoved, which reads both stacks.
        Go(next);
    }
    void Go(int context) {
        current_ = context;
        load_(context);
        if (onMoved) onMoved();
    }
    std::function<void(int)> load_;
    std::vector<int> back_, forward_;
    int current_ = 0;
};

// The topic's text for assistive tools: a read-only document whose plain
// text a reader walks line by line and word by word (Qt tells a text
// browser as one label).
class HelpDocument : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpDocument(QTextBrowser* text) : QAccessibleWidget(text, QAccessible::Document) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    // Qt reaches the text functions of this class through this cast; without it a reader would
    // find only the widget's name and description.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // Tools are told of no selection (count 0, empty range), and their requests to change one do
    // nothing.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Browser()->textCursor();
        // QTextCursor refuses a position outside the document, so a reader's offset is brought
        // into range first: 900 in a text of 500 characters becomes 500, the end.
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        Browser()->setTextCursor(cursor);
    }
    // Repeated here because the text(int, int) below would otherwise hide the base class's
    // function of the same name.
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    // The end is exclusive: text(3, 7) gives the four characters 3 to 6.
    QString text(int start, int end) const override { return Plain().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Plain().size()); }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(std::clamp(offset, 0, characterCount()));
        // This is the text cursor's rectangle before the character, in viewport coordinates, so
        // its width is not the character's; tools expect screen coordinates, hence the mapping.
        const QRect r = Browser()->cursorRect(cursor);
        return QRect(Browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Browser()->cursorForPosition(Browser()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(std::clamp(start, 0, characterCount()));
        // ensureCursorVisible() scrolls to the browser's own cursor, so that cursor has to be
        // moved to the start first; the end of the range is not used.
        Browser()->setTextCursor(cursor);
        Browser()->ensureCursorVisible();
    }
    // The whole text counts as one run without attributes, so a reader that steps from run to run
    // is through after one.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    // The cast holds because the constructor takes nothing but a QTextBrowser.
    QTextBrowser* Browser() const { return static_cast<QTextBrowser*>(widget()); }
    // One character per document position: paragraphs end in a new line.
    QString Plain() const {
        // The raw text keeps one character per cursor position, and each replacement is one for
        // one. Anything that changed the length here would shift all offsets against QTextCursor.
        QString text = Browser()->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }
};

// The viewer is a window of its own for assistive tools (a frame), not a
// filler; its text is a document.
QAccessibleInterface* HelpViewerFactory(const QString& key, QObject* object) {
    // Neither viewer class declares Q_OBJECT, so Qt passes the base class's name as the key, and
    // the object name tells them from other widgets. Renaming either object must be done here too.
    // Null leaves the object to Qt's other factories.
    if (key == QLatin1String("QWidget") && object->isWidgetType() &&
        object->objectName() == QLatin1String("HelpViewer"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (key == QLatin1String("QTextBrowser") && object->objectName() == QLatin1String("HelpText"))
        return new HelpDocument(static_cast<QTextBrowser*>(object));
    return nullptr;
}

class HelpViewer : public QWidget {
public:
    HelpViewer() : QWidget(nullptr, Qt::Window) {
        // A static initialiser, so the factory is installed once however many viewers are made.
        static const bool named = [] {
            QAccessible::installFactory(HelpViewerFactory);
            return true;
        }();
        (void)named;
        setObjectName(QStringLiteral("HelpViewer"));
        setWindowTitle(QCoreApplication::translate("Help", "Zenoval – Hilfe"));
        // An open help window does not keep the program running once its last other window is
        // closed.
        setAttribute(Qt::WA_QuitOnClose, false);
        browser_ = new HelpText(this, [this](int context) { Load(context); });
        browser_->setObjectName(QStringLiteral("HelpText"));
        browser_->setAccessibleName(QCoreApplication::translate("Help", "Hilfetext"));
        // The browser must not open the link itself: topics are loaded by number through Follow(),
        // which keeps the trail.
        browser_->setOpenLinks(false);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            bool ok = false;
            // Both "12.html" and "12" give 12; a link that is not a number fails the conversion
            // and does nothing.
            const int ctx = url.toString().remove(QStringLiteral(".html")).toInt(&ok);
            if (ok) browser_->Follow(ctx);
        });
        back_ = MakeNavigationButton(QStringLiteral("HelpBack"), QCoreApplication::translate("Help", "◀ &Zurück"),
                                     QCoreApplication::translate("Help", "Zurück (Alt+Links)"), [this] { browser_->backward(); });
        forward_ = MakeNavigationButton(QStringLiteral("HelpForward"), QCoreApplication::translate("Help", "&Vor ▶"),
                                        QCoreApplication::translate("Help", "Vor (Alt+Rechts)"), [this] { browser_->forward(); });
        // Goes through Follow(), so the topic left can be gone back to, whereas Shift+F1 starts a
        // new trail through HelpContext().
        keys_ = MakeNavigationButton(QStringLiteral("HelpKeys"), QCoreApplication::translate("Help", "&Tastaturhilfe"),
                                     QCoreApplication::translate("Help", "Tastaturhilfe (Umschalt+F1)"),
                                     [this] { browser_->Follow(HelpTopic::Keyboard); });
        // MakeNavigationButton() returns a disabled button. This one works from the start; the
        // other two wait for onMoved.
        keys_->setEnabled(true);
        browser_->onMoved = [this] {
            back_->setEnabled(browser_->CanGoBack());
            forward_->setEnabled(browser_->CanGoForward());
        };
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(4, 4, 4, 0);
        buttons->addWidget(back_);
        buttons->addWidget(forward_);
        buttons->addWidget(keys_);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(buttons);
        layout->addWidget(browser_);
        setTabOrder(browser_, back_);
        setTabOrder(back_, forward_);
        setTabOrder(forward_, keys_);
        resize(620, 640);
    }

    void Show(int context, const QWidget* caller) {
        browser_->Open(context);
        // A viewer already open stays where it is (the user may have moved it).
        if (!isVisible()) PlaceBeside(this, caller);
        // An open viewer may lie behind other windows: show() alone would leave it there, so it is
        // raised and activated too.
        show();
        raise();
        activateWindow();
        browser_->setFocus();
    }

    // The topic number outlives hiding, but is reported as 0 while the viewer is not on the
    // screen.
    int context() const { return isVisible() ? context_ : 0; }
    QTextBrowser* browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            hide();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    // Closed, the viewer keeps its topic and trail but gives back its native
    // window and backing store (about 1,6 MB); minimised it keeps them.
    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        GiveBackWhenHidden(this, event, [this] {
            // Without a native window there is nothing to destroy; the next show() makes a new
            // one.
            if (windowHandle()) destroy();
        });
    }

private:
    void Load(int context) {
        // The topics in the program's language where it has them, else the German ones.
        QFile file(QCoreApplication::translate("Help", ":/help/%1.html", "the topic files of this language").arg(context));
        // The path itself is a translatable text, so a language can name its own files. The
        // fallback is decided topic by topic: a language may have just some of them.
        if (!file.exists()) file.setFileName(QStringLiteral(":/help/%1.html").arg(context));
        if (file.open(QIODevice::ReadOnly)) {
            // A link reads as the title of the topic it leads to.
            QString html = QString::fromUtf8(file.readAll());
            static const QRegularExpression link(QStringLiteral("<a href=\"(\\d+)(\\.html)?\">(?:Thema|topic) \\1</a>"));
            QRegularExpressionMatch m;
            qsizetype from = 0;
            while ((m = link.match(html, from)).hasMatch()) {
                // Opens and reads the linked topic's file, once per matched link at each load.
                const QString title = HelpTopicTitle(m.captured(1).toInt());
                const QString replaced = title.isEmpty() ? m.captured(0)
                                                         : QStringLiteral("<a href=\"%1\">%2</a>").arg(m.captured(1), title);
                html.replace(m.capturedStart(), m.capturedLength(), replaced);
                // Goes on behind the replacement. A link without a title is put back unchanged,
                // and searching from its start would find it again without end.
                from = m.capturedStart() + replaced.size();
            }
            browser_->setHtml(html);
        } else {
            browser_->setHtml(QCoreApplication::translate("Help", "<h2>Hilfe</h2><p>Zum Hilfekontext %1 gibt es kein Thema.</p>")
                                  .arg(context));
        }
        // Set for a missing topic as well, so the current context is the number asked for.
        context_ = context;
    }

    QToolButton* MakeNavigationButton(const QString& name, const QString& caption, const QString& tip,
                                      std::function<void()> go) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(caption);
        button->setToolTip(tip);
        // The tip is the name because the caption holds an arrow sign and a shortcut mark.
        button->setAccessibleName(tip);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setEnabled(false);
        connect(button, &QToolButton::clicked, this, std::move(go));
        return button;
    }

    HelpText* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* keys_;
    int context_ = 0;
};

// Returns a reference so that HelpContext() can store the viewer it makes; null until then, which
// the other functions check.
HelpViewer*& Viewer() {
    static HelpViewer* viewer = nullptr;
    return viewer;
}

}  // namespace

void HelpContext(int context) {
    if (!Viewer()) Viewer() = new HelpViewer;
    // Beside the window the help was called from (a dialog's, or a window's).
    const QWidget* caller = QApplication::activeModalWidget();
    if (!caller) caller = QApplication::activeWindow();
    // The viewer cannot be placed beside itself, so a call from within it has no caller.
    if (caller == Viewer()) caller = nullptr;
    Viewer()->Show(context, caller);
}

// Just hides the viewer: its topic and trail stay. Does nothing if help was not yet called.
void HelpQuit() {
    if (Viewer()) Viewer()->hide();
}

bool HelpIsOpen() { return Viewer() && Viewer()->isVisible(); }

int HelpCurrentContext() { return Viewer() ? Viewer()->context() : 0; }

QTextBrowser* HelpBrowser() { return Viewer() ? Viewer()->browser() : nullptr; }

// The nearest widget with a number other than 0 wins. The window itself is still asked, but not
// its parent: a dialog without a topic gives 0, not the topic of the window behind it. Null gives
// 0.
int HelpContextFrom(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (const int ctx = HelpContextOf(w)) return ctx;
        if (w->isWindow()) break;
    }
    return 0;
}

QString HelpTopicTitle(int context) {
    // The title in the program's language where it has the topic, else the German one.
    QFile file(QCoreApplication::translate("Help", ":/help/%1.html", "the topic files of this language").arg(context));
    if (!file.exists()) file.setFileName(QStringLiteral(":/help/%1.html").arg(context));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    // Takes the first heading, up to its nearest end tag; the dot does not match a line break, so
    // the heading must stand on one line. Without one the result is empty, and Load() leaves the
    // link's text as it was.
    static const QRegularExpression heading(QStringLiteral("<h2>(.*?)</h2>"));
    const QRegularExpressionMatch m = heading.match(QString::fromUtf8(file.readAll()));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

namespace {
// A message box's icon, named for assistive tools by what it says.
void NameMessageIcon(QMessageBox* box) {
    // The label is found by the object name Qt gives it; if there is none, or it already has an
    // accessible name, nothing is changed.
    auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!icon || !icon->accessibleName().isEmpty()) return;
    switch (box->icon()) {
        case QMessageBox::Critical: icon->setAccessibleName(QCoreApplication::translate("Help", "Fehler")); break;
        case QMessageBox::Warning: icon->setAccessibleName(QCoreApplication::translate("Help", "Warnung")); break;
        case QMessageBox::Information: icon->setAccessibleName(QCoreApplication::translate("Help", "Hinweis")); break;
        case QMessageBox::Question: icon->setAccessibleName(QCoreApplication::translate("Help", "Frage")); break;
        case QMessageBox::NoIcon:
            // A box with a picture of its own also reports NoIcon, so the picture decides whether
            // there is something to name.
            if (!icon->pixmap().isNull()) icon->setAccessibleName(QCoreApplication::translate("Help", "Symbol von Zenoval"));
            break;
    }
}
}  // namespace

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (auto* box = qobject_cast<QMessageBox*>(watched)) NameMessageIcon(box);
    // Tested before plain F1, whose condition ignores modifiers and would take Shift+F1 as well.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier) && watched->isWidgetType()) {
        HelpContext(HelpTopic::Keyboard);
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        watched->isWidgetType()) {
        // The topic belongs to the widget with the focus; the one that received the event is used
        // when none has it.
        const QWidget* from = QApplication::focusWidget();
        if (!from) from = static_cast<QWidget*>(watched);
        // Plain F1 inside the viewer is passed on, so it does not replace the topic being read.
        if (Viewer() && from->window() == Viewer()) return false;
        if (const int ctx = HelpContextFrom(from)) HelpContext(ctx);
        // F1 is used up even when no topic was found, so it does not travel on to parent widgets.
        return true;
    }
    return false;
}

}  // namespace zenoval
