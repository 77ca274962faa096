#include "Help.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include "frame/Widgets.h"

namespace zenoval {
namespace {

class HelpViewer : public QWidget {
public:
    HelpViewer() : QWidget(nullptr, Qt::Window) {
        setObjectName(QStringLiteral("HelpViewer"));
        setWindowTitle(QStringLiteral("Zenoval – Hilfe"));
        setAttribute(Qt::WA_QuitOnClose, false);
        browser_ = new QTextBrowser(this);
        browser_->setOpenLinks(false);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            bool ok = false;
            const int ctx = url.toString().remove(QStringLiteral(".html")).toInt(&ok);
            if (ok) Show(ctx);
        });
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
        resize(620, 640);
    }

    void Show(int context) {
        QFile file(QStringLiteral(":/help/%1.html").arg(context));
        if (file.open(QIODevice::ReadOnly)) {
            browser_->setHtml(QString::fromUtf8(file.readAll()));
        } else {
            browser_->setHtml(QStringLiteral("<h2>Hilfe</h2><p>Zum Hilfekontext %1 gibt es kein Thema.</p>")
                                  .arg(context));
        }
        context_ = context;
        show();
        raise();
    }

    int context() const { return isVisible() ? context_ : 0; }
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    int context_ = 0;
};

HelpViewer*& Viewer() {
    static HelpViewer* viewer = nullptr;
    return viewer;
}

}  // namespace

void HelpContext(int context) {
    if (!Viewer()) Viewer() = new HelpViewer;
    Viewer()->Show(context);
}

void HelpQuit() {
    if (Viewer()) Viewer()->hide();
}

bool HelpIsOpen() { return Viewer() && Viewer()->isVisible(); }

int HelpCurrentContext() { return Viewer() ? Viewer()->context() : 0; }

QTextBrowser* HelpBrowser() { return Viewer() ? Viewer()->browser() : nullptr; }

int HelpContextFrom(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (const int ctx = HelpContextOf(w)) return ctx;
        if (w->isWindow()) break;
    }
    return 0;
}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        watched->isWidgetType()) {
        const QWidget* from = QApplication::focusWidget();
        if (!from) from = static_cast<QWidget*>(watched);
        if (Viewer() && from->window() == Viewer()) return false;
        if (const int ctx = HelpContextFrom(from)) HelpContext(ctx);
        return true;
    }
    return false;
}

}  // namespace zenoval
