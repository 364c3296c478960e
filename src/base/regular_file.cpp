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
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(largest) : QByteArray();
}

} // namespace orbisco
