#include "App.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "frame/Help.h"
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

Zenoval::Zenoval() {
    InitZenovalResources();
    // Qt's own dialogs (file, print, message boxes) speak German too.
    translator_ = std::make_unique<QTranslator>();
    if (translator_->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator_.get());
    Created().clear();
    QApplication::setApplicationName(QStringLiteral("Zenoval"));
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
    frmStart->SetModuleWindows({frmGluecksrad.get(), frmNagelbrett.get(), frmBinomial.get(),
                                frmBinomialNormal.get(), frmNormal.get()});
}

Zenoval::~Zenoval() {
    HelpQuit();
    qApp->removeEventFilter(helpKeys_.get());
    QCoreApplication::removeTranslator(translator_.get());
}

QStringList Zenoval::CreationOrder() const { return Created(); }

}  // namespace zenoval
