#pragma once
// The real program run as a user runs it from a terminal, in a folder, with
// no display and no platform chosen: it draws offscreen as an export does.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <initializer_list>

struct HeadlessRun {
    int status = -1;   // the exit code; -1 when it crashed or did not end
    QString errors;    // all it wrote on stderr
};

// Runs the program (ZENOVAL_BINARY) with `words` in `folder`; `alsoRemoved`
// names further variables to leave out of its environment (e.g. LANG).
inline HeadlessRun RunHeadless(const QStringList& words, const QString& folder,
                               std::initializer_list<const char*> alsoRemoved = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
        env.remove(QLatin1String(name));
    for (const char* name : alsoRemoved) env.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(ZENOVAL_BINARY), words);
    EXPECT_TRUE(program.waitForFinished(120000)) << words.join(u' ').toStdString();
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}
