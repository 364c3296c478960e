#include "base/regular_file.h"

#include <QFile>
#include <QFileInfo>

namespace orbisco {

bool isRegularFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

QByteArray regularFileBytes(const QString &path, qint64 largest)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > largest)
        return {};
    // No more than the file holds: a read of `largest` bytes would take that much memory first.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(info.size()) : QByteArray();
}

} // namespace orbisco
