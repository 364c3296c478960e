/*
 * Ties the map's zone columns to the form: each helper takes the column width from Picture1's
 * current width, the noexcept ones return empty when skipOnError leaves their value unset, and
 * SetZeitZone moves the arrow and bar over a column and remembers the zone.
 */
#include "app/form1.h"

#include "base/checked.h"
#include "map/zone_geometry.h"

namespace orbisco {

qint16 Form1::columnWidth() const
{
    // Read at every use, so that the columns follow the map's current size.
    return map::columnWidth(Picture1.Width());
}

std::optional<qint16> Form1::columnAt(float x) const noexcept
{
    std::optional<qint16> zone;
    skipOnError([&] { zone = map::zoneAt(x, columnWidth()); });
    return zone;
}

std::optional<float> Form1::columnMiddle(qint16 zone) const noexcept
{
    std::optional<float> middle;
    skipOnError([&] { middle = map::columnMiddle(zone, columnWidth()); });
    return middle;
}

void Form1::SetZeitZone(qint16 zone)
{
    // Read before the zone check, so a width that throws does so even for a zone without a column.
    const qint16 w = columnWidth();
    // A zone without a column leaves the arrow, the bar and the marked zone as they were.
    if (!map::hasColumn(zone))
        return;
    const int column = zone - map::kWestmostZone;
    Picture2.setLeft(map::arrowLeft(Picture1.Left(), w, column));
    m_markedZone = zone;
    Line1.setLeft(map::barLeft(w, column));
}

std::optional<qint16> Form1::markedZone() const
{
    return Picture2.Visible() ? m_markedZone : std::nullopt;
}

} // namespace orbisco
