#pragma once
// Every window of the program, created once at start in a fixed order and
// kept until the program ends.
#include <QIcon>
#include <QObject>
#include <QTranslator>
#include <functional>
#include <memory>

#include "CommandLine.h"

namespace zenoval {

class TfrmStart;
class TfrmGluecksradDlg;
class TfrmGluecksrad;
class TfrmBinomial;
class TfrmBinomialNormal;
class TfrmNormalDlg;
class TfrmNormal;
class TfrmBinomialDlg;
class TfrmNagelbrettDlg;
class TfrmNagelbrett;
class TfrmKennzahlenDlg;

// The program's icon in all its sizes; every window carries it.
QIcon ProgramIcon();

class Zenoval {
public:
    Zenoval();
    ~Zenoval();

    std::unique_ptr<TfrmStart> frmStart;
    std::unique_ptr<TfrmGluecksradDlg> frmGluecksradDlg;
    std::unique_ptr<TfrmGluecksrad> frmGluecksrad;
    std::unique_ptr<TfrmBinomial> frmBinomial;
    std::unique_ptr<TfrmBinomialNormal> frmBinomialNormal;
    std::unique_ptr<TfrmNormalDlg> frmNormalDlg;
    std::unique_ptr<TfrmNormal> frmNormal;
    std::unique_ptr<TfrmBinomialDlg> frmBinomialDlg;
    std::unique_ptr<TfrmNagelbrettDlg> frmNagelbrettDlg;
    std::unique_ptr<TfrmNagelbrett> frmNagelbrett;
    std::unique_ptr<TfrmKennzahlenDlg> frmKennzahlenDlg;

    // Object names in the order the windows were created.
    QStringList CreationOrder() const;

private:
    std::unique_ptr<QObject> helpKeys_;
    std::unique_ptr<QTranslator> translator_;
};

// Runs `then` once, as soon as the start window has been painted for the
// first time (queued, so the painted picture is on the screen first).
void AfterFirstPaint(TfrmStart& start, std::function<void()> then);

// Opens a module the way the start window's menu command does.
void OpenModule(TfrmStart& start, StartModule module);

}  // namespace zenoval
