#include "facts/iso_codes.h"

#include "data/country_codes.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace orbisco::facts {

namespace {

// The files are some 40 KB; anything far larger is none of them.
constexpr qint64 kLargestFile = 4 << 20;

// An entry of a part: its fields that are texts, name and value in UTF-8, in the file's order.
using Entry = std::vector<std::pair<QByteArrayView, QByteArrayView>>;
// A part's entries, and the texts their fields are in where they are not the file's own bytes.
struct Part
{
    std::vector<Entry> entries;
    std::vector<QByteArray> texts;
};

QString field(const Entry &entry, QByteArrayView key)
{
    const auto found
        = std::ranges::find(entry, key, &std::pair<QByteArrayView, QByteArrayView>::first);
    return found == entry.end() ? QString() : QString::fromUtf8(found->second);
}

// The entries of a part by Qt's JSON reader: the array under its key ("3166-1").
Part entriesByQt(QByteArrayView json, QByteArrayView key)
{
    Part part;
    if (json.isEmpty() || json.size() > kLargestFile)
        return part;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray());
    if (!document.isObject())
        return part;
    for (const auto &value : document.object().value(QString::fromUtf8(key)).toArray()) {
        Entry entry;
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (!member.value().isString())
                continue;
            // A QByteArray's bytes stay where they are as the list grows.
            part.texts.push_back(member.key().toUtf8());
            part.texts.push_back(member.value().toString().toUtf8());
            entry.emplace_back(part.texts[part.texts.size() - 2], part.texts.back());
        }
        part.entries.push_back(std::move(entry));
    }
    return part;
}

// A reader of exactly the shape iso-codes writes its files in, an object whose member is an
// array of objects of texts, at a fraction of the general reader's cost (some three million
// instructions for the two files, at each start). Anything beyond that shape (another kind of
// value, another member, an escaped character, a name twice, bytes that are not UTF-8) it leaves
// to the general reader: none, never other entries.
class ShapeReader
{
public:
    explicit ShapeReader(QByteArrayView text)
        : m_text(text)
    {}

    std::optional<std::vector<Entry>> entries(QByteArrayView key)
    {
        std::vector<Entry> entries;
        bool found = false;
        if (!take('{'))
            return std::nullopt;
        if (!take('}')) {
            do {
                const std::optional<QByteArrayView> name = text();
                if (!name || *name != key || found || !take(':') || !take('['))
                    return std::nullopt;
                found = true;
                if (!take(']')) {
                    do {
                        std::optional<Entry> entry = object();
                        if (!entry)
                            return std::nullopt;
                        entries.push_back(std::move(*entry));
                    } while (take(','));
                    if (!take(']'))
                        return std::nullopt;
                }
            } while (take(','));
            if (!take('}'))
                return std::nullopt;
        }
        skipSpace();
        if (m_at != m_text.size())
            return std::nullopt;
        return entries;
    }

private:
    void skipSpace()
    {
        while (m_at < m_text.size()
               && (m_text[m_at] == ' ' || m_text[m_at] == '\n' || m_text[m_at] == '\r'
                   || m_text[m_at] == '\t'))
            ++m_at;
    }
    bool take(char c)
    {
        skipSpace();
        if (m_at >= m_text.size() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }
    // A text's bytes, UTF-8.
    std::optional<QByteArrayView> text()
    {
        if (!take('"'))
            return std::nullopt;
        const qsizetype start = m_at;
        bool ascii = true;
        for (; m_at < m_text.size(); ++m_at) {
            const auto c = uchar(m_text[m_at]);
            if (c == '"')
                break;
            if (c == '\\' || c < 0x20)
                return std::nullopt;
            ascii = ascii && c < 0x80;
        }
        if (m_at >= m_text.size())
            return std::nullopt;
        const QByteArrayView bytes = m_text.sliced(start, m_at - start);
        ++m_at;
        if (!ascii && !bytes.isValidUtf8())
            return std::nullopt;
        return bytes;
    }
    std::optional<Entry> object()
    {
        Entry entry;
        if (!take('{'))
            return std::nullopt;
        if (take('}'))
            return entry;
        do {
            const std::optional<QByteArrayView> name = text();
            if (!name || !take(':'))
                return std::nullopt;
            const std::optional<QByteArrayView> value = text();
            if (!value
                || std::ranges::find(entry, *name,
                                     &std::pair<QByteArrayView, QByteArrayView>::first)
                    != entry.end())
                return std::nullopt;
            entry.emplace_back(*name, *value);
        } while (take(','));
        if (!take('}'))
            return std::nullopt;
        return entry;
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
};

Part entriesOf(QByteArrayView json, QByteArrayView key)
{
    if (json.isEmpty() || json.size() > kLargestFile)
        return {};
    if (std::optional<std::vector<Entry>> entries = ShapeReader(json).entries(key))
        return {std::move(*entries), {}};
    return entriesByQt(json, key);
}

QByteArray fileText(const QString &path)
{
    // Only a regular file: reading a pipe or a device could block.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestFile)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kLargestFile) : QByteArray();
}

bool isNumeric(QStringView text)
{
    return text.size() == 3 && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
}

using Entries = Part (*)(QByteArrayView json, QByteArrayView key);

struct Codes
{
    QList<IsoCodes::Country> countries;
    QList<IsoCodes::Withdrawn> withdrawn;
};

Codes codesOf(QByteArrayView part1, QByteArrayView part3, Entries entries)
{
    Codes codes;
    const Part current = entries(part1, "3166-1");
    for (const Entry &entry : current.entries) {
        IsoCodes::Country country{field(entry, "alpha_2"), field(entry, "alpha_3"),
                                  field(entry, "numeric"), field(entry, "name"),
                                  field(entry, "official_name")};
        if (isCapitalCode(country.alpha2, 2) && isCapitalCode(country.alpha3, 3)
            && isNumeric(country.numeric) && !country.name.isEmpty())
            codes.countries.append(std::move(country));
    }
    const Part withdrawn = entries(part3, "3166-3");
    for (const Entry &entry : withdrawn.entries) {
        IsoCodes::Withdrawn code{field(entry, "alpha_2"), field(entry, "alpha_3"),
                                 field(entry, "numeric"), field(entry, "name"),
                                 QDate::fromString(field(entry, "withdrawal_date"), Qt::ISODate)};
        if (isCapitalCode(code.alpha2, 2) && isCapitalCode(code.alpha3, 3) && !code.name.isEmpty()
            && code.withdrawn.isValid())
            codes.withdrawn.append(std::move(code));
    }
    return codes;
}

} // namespace

IsoCodes IsoCodes::fromJson(QByteArrayView part1, QByteArrayView part3)
{
    Codes read = codesOf(part1, part3, &entriesOf);
    return IsoCodes(std::move(read.countries), std::move(read.withdrawn));
}

IsoCodes IsoCodes::fromJsonByQt(QByteArrayView part1, QByteArrayView part3)
{
    Codes read = codesOf(part1, part3, &entriesByQt);
    return IsoCodes(std::move(read.countries), std::move(read.withdrawn));
}

IsoCodes IsoCodes::fromFolder(const QString &folder)
{
    return fromJson(fileText(folder + QStringLiteral("/iso_3166-1.json")),
                    fileText(folder + QStringLiteral("/iso_3166-3.json")));
}

const IsoCodes::Country *IsoCodes::byAlpha2(QStringView alpha2) const
{
    const auto found = std::ranges::find(m_countries, alpha2, &Country::alpha2);
    return found == m_countries.end() ? nullptr : &*found;
}

const IsoCodes::Country *IsoCodes::byAlpha3(QStringView alpha3) const
{
    const auto found = std::ranges::find(m_countries, alpha3, &Country::alpha3);
    return found == m_countries.end() ? nullptr : &*found;
}

const IsoCodes::Withdrawn *IsoCodes::withdrawn(QStringView alpha2) const
{
    const Withdrawn *latest = nullptr;
    for (const Withdrawn &code : m_withdrawn) {
        if (code.alpha2 == alpha2 && (!latest || code.withdrawn > latest->withdrawn))
            latest = &code;
    }
    return latest;
}

} // namespace orbisco::facts
