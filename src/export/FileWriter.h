#pragma once
// Putting a finished file's bytes in place of what is at a path, safely.
#include <QByteArray>
#include <QString>
#include <functional>

namespace zenoval {

// Writes bytes to path, replacing an existing file. A symbolic link is
// written through to the file it ends at; an existing file keeps its mode
// and, where the user may change it, its owner. A file the user may not
// write is refused. On failure returns false with the reason in *error
// (in German for the usual causes) and leaves no new file behind; an old
// file of that name stays as it was wherever its folder can be written.
bool WriteFileBytes(const QByteArray& bytes, const QString& path, QString* error);

// The points a rewrite in place passes (a file with other names, of another
// owner, or in a folder that takes no new files): the complete new file is
// kept beside it, the file is cut to nothing, half of it is written again.
// Killed at any of them, the file holds the old bytes or a prefix of the new
// ones, never a mix; a failure after the copy is kept names it in *error.
enum class RewriteStep { CopyKept, Truncated, HalfWritten };
using RewriteSteps = std::function<void(RewriteStep)>;
// WriteFileBytes telling `reached` each point of a rewrite in place as it
// passes it (for a test that stops the program there).
bool WriteFileBytes(const QByteArray& bytes, const QString& path, QString* error, const RewriteSteps& reached);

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
