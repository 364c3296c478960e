#include "window/packed_image.h"

#include <QResource>
#include <QSysInfo>
#include <QtEndian>

#include <array>
#include <cstring>
#include <optional>

namespace orbisco::ui {

namespace {

constexpr std::array<char, 4> kMagic = {'O', 'P', 'X', '1'};
constexpr qsizetype kHeaderSize = 16;
constexpr qsizetype kPixelSize = 4;

bool isPackedFormat(quint32 format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QByteArray packImage(const QImage &image)
{
    const QImage pixels = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const qsizetype rowBytes = qsizetype(pixels.width()) * kPixelSize;
    QByteArray pack(kHeaderSize + rowBytes * pixels.height(), Qt::Uninitialized);
    char *out = pack.data();
    std::memcpy(out, kMagic.data(), kMagic.size());
    qToLittleEndian<quint32>(quint32(pixels.width()), out + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), out + 8);
    qToLittleEndian<quint32>(quint32(pixels.format()), out + 12);
    out += kHeaderSize;
    for (int y = 0; y < pixels.height(); ++y, out += rowBytes)
        qToLittleEndian<quint32>(pixels.constScanLine(y), pixels.width(), out);
    return pack;
}

namespace {

// A whole pack's header: its size and format, and where its rows begin; none for bytes that are
// not a whole pack of one of the packed formats.
struct Header
{
    int width = 0;
    int height = 0;
    QImage::Format format = QImage::Format_Invalid;
    const char *rows = nullptr;
};

std::optional<Header> headerOf(QByteArrayView pack)
{
    if (pack.size() < kHeaderSize || std::memcmp(pack.data(), kMagic.data(), kMagic.size()) != 0)
        return std::nullopt;
    const auto width = qFromLittleEndian<quint32>(pack.data() + 4);
    const auto height = qFromLittleEndian<quint32>(pack.data() + 8);
    const auto format = qFromLittleEndian<quint32>(pack.data() + 12);
    // 16 bits a side: a size no picture of a window needs, and no overflow in what follows.
    if (width == 0 || height == 0 || width > 0xffff || height > 0xffff || !isPackedFormat(format))
        return std::nullopt;
    if (pack.size() != kHeaderSize + qsizetype(width) * kPixelSize * qsizetype(height))
        return std::nullopt;
    return Header{int(width), int(height), QImage::Format(format), pack.data() + kHeaderSize};
}

} // namespace

QImage unpackImage(QByteArrayView pack)
{
    const std::optional<Header> header = headerOf(pack);
    if (!header)
        return {};
    QImage image{header->width, header->height, header->format};
    if (image.isNull())
        return {};
    const char *in = header->rows;
    for (int y = 0; y < image.height(); ++y, in += qsizetype(header->width) * kPixelSize)
        qFromLittleEndian<quint32>(in, image.width(), image.scanLine(y));
    return image;
}

QImage packedImage(const QString &resourcePath)
{
    const QResource resource(resourcePath);
    // An uncompressed pack is the program's own memory for as long as it runs: where its pixels
    // are the screen's as they stand (a little-endian machine, rows aligned as a picture's), the
    // picture is those bytes, not a copy of them. A map at twice the density would otherwise be
    // some four megabytes in the program's file and as many again in its memory.
    if (resource.compressionAlgorithm() == QResource::NoCompression
        && QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        const std::optional<Header> header
            = headerOf(QByteArrayView(resource.data(), resource.size()));
        if (header && reinterpret_cast<quintptr>(header->rows) % alignof(quint32) == 0) {
            return QImage(reinterpret_cast<const uchar *>(header->rows), header->width,
                          header->height, qsizetype(header->width) * kPixelSize, header->format);
        }
    }
    return unpackImage(resource.uncompressedData());
}

} // namespace orbisco::ui
