#pragma once

#include <QByteArray>
#include <QString>

namespace orbisco {

// The system's files the program reads (the time-zone database, zone.tab, iso-codes' JSON) are
// opened only where they are regular files: reading a pipe nobody writes to, or a device, could
// block the window for good.

// Whether path names a regular file (a link to one counts).
bool isRegularFile(const QString &path);

// The bytes of a regular file of at most `largest` bytes; empty for anything else: a missing or
// unreadable file, a larger one, or no regular file at all.
QByteArray regularFileBytes(const QString &path, qint64 largest);

} // namespace orbisco
