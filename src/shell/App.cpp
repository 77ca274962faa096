#include "App.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "frame/Help.h"
#include "toolkit/Language.h"
#include "StartU.h"
#include "distributions/BinomialDlgU.h"
#include "distributions/BinomialNormalU.h"
#include "distributions/BinomialU.h"
#include "distributions/NormalDlgU.h"
#include "distributions/NormalU.h"
#include "simulations/GluecksradDlgU.h"
#include "simulations/GluecksradU.h"
#include "simulations/KennzahlenDlgU.h"
#include "simulations/NagelbrettDlgU.h"
#include "simulations/NagelbrettU.h"

// The pictures and help topics live in a static library: register them.
static void InitZenovalResources() { Q_INIT_RESOURCE(zenoval); }

namespace zenoval {

namespace {
QStringList& Created() {
    static QStringList names;
    return names;
}
template <class T, class... Args>
std::unique_ptr<T> Create(Args&&... args) {
    auto w = std::make_unique<T>(std::forward<Args>(args)...);
    Created().append(w->objectName());
    return w;
}
}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/zenoval-%1.png").arg(size));
    return icon;
}

Zenoval::Zenoval() {
    InitZenovalResources();
    // Qt's own dialogs (file, print, message boxes) speak the program's language too.
    translator_ = std::make_unique<QTranslator>();
    if (translator_->load(QLocale(QString::fromLatin1(LanguageCode(CurrentLanguage()))), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator_.get());
    Created().clear();
    QApplication::setApplicationName(QStringLiteral("Zenoval"));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    helpKeys_ = std::make_unique<HelpKeyFilter>();
    qApp->installEventFilter(helpKeys_.get());

    frmStart = Create<TfrmStart>();
    frmGluecksradDlg = Create<TfrmGluecksradDlg>();
    frmGluecksrad = Create<TfrmGluecksrad>();
    frmBinomial = Create<TfrmBinomial>();
    frmBinomialNormal = Create<TfrmBinomialNormal>();
    frmNormalDlg = Create<TfrmNormalDlg>();
    frmNormal = Create<TfrmNormal>();
    frmBinomialDlg = Create<TfrmBinomialDlg>();
    frmNagelbrettDlg = Create<TfrmNagelbrettDlg>();
    frmNagelbrett = Create<TfrmNagelbrett>();
    frmKennzahlenDlg = Create<TfrmKennzahlenDlg>();

    frmBinomial->SetProbabilityDialog(frmBinomialDlg.get());
    frmGluecksrad->SetDialogs(frmGluecksradDlg.get(), frmKennzahlenDlg.get());
    frmNormal->SetProbabilityDialog(frmNormalDlg.get());
    frmNagelbrett->SetStartValuesDialog(frmNagelbrettDlg.get());
    frmNagelbrett->SetKeyFiguresDialog(frmKennzahlenDlg.get());
    frmStart->SetModuleWindows({frmGluecksrad.get(), frmNagelbrett.get(), frmBinomial.get(),
                                frmBinomialNormal.get(), frmNormal.get()});
}

Zenoval::~Zenoval() {
    HelpQuit();
    qApp->removeEventFilter(helpKeys_.get());
    QCoreApplication::removeTranslator(translator_.get());
}

QStringList Zenoval::CreationOrder() const { return Created(); }

namespace {
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* watched, std::function<void()> then) : QObject(watched), then_(std::move(then)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};
}  // namespace

void AfterFirstPaint(TfrmStart& start, std::function<void()> then) {
    new FirstPaintWatch(start.centralWidget(), std::move(then));
}

void OpenModule(TfrmStart& start, StartModule module) {
    static constexpr const char* MenuCommand[] = {"Glcksrad1", "Nagelbrett", "Binomial", "Uebergang", "Normal"};
    if (QAction* command = start.Action(QLatin1String(MenuCommand[static_cast<int>(module)])))
        command->trigger();
}

}  // namespace zenoval
