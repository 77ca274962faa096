#pragma once
// Putting a finished file's bytes in place of what is at a path, safely.
#include <QByteArray>
#include <QString>

namespace zenoval {

// Writes bytes to path, replacing an existing file. A symbolic link is
// written through to the file it ends at; an existing file keeps its mode
// and, where the user may change it, its owner. A file the user may not
// write is refused. On failure returns false with the reason in *error
// (in German for the usual causes) and leaves no new file behind; an old
// file of that name stays as it was wherever its folder can be written.
bool WriteFileBytes(const QByteArray& bytes, const QString& path, QString* error);

// A file name's bytes as a path for WriteFileBytes, whatever they are: a byte
// that is no UTF-8 is kept as the lone surrogate U+DC80..U+DCFF, so that
// NativePath gives back the same bytes (QFile::decodeName would turn it into
// U+FFFD, and the file would be written under another name).
QString PathFromNative(const QByteArray& bytes);
QByteArray NativePath(const QString& path);
// The path as a message shows it: control characters, bidirectional controls
// and kept bytes written as \n, \xHH or \uHHHH.
QString DisplayedPath(const QString& path);

}  // namespace zenoval
