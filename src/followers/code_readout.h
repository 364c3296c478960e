#pragma once

#include "facts/code_check.h"
#include "facts/iso_codes.h"
#include "followers/follower.h"

#include <optional>

namespace orbisco::followers {

// The shown record's codes against ISO 3166, for the "Alpha Code:" read-out. iso-codes' files are
// read at the first instant, after the first paint; the time changes nothing.
class CodeReadout : public Follower<facts::CodeCheck>
{
public:
    // folder: where iso-codes keeps its JSON files.
    explicit CodeReadout(QString folder = facts::IsoCodes::systemFolder(),
                         QObject *parent = nullptr);

    const facts::CodeCheck &check() const { return result(); }

protected:
    bool followsTime() const override { return false; }
    facts::CodeCheck resultFor(const ShownCountry &country, const ShownTime &time) override;

private:
    QString m_folder;
    std::optional<facts::IsoCodes> m_codes;
};

} // namespace orbisco::followers
