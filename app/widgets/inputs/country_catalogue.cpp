/*
 * Builds the phone input's country list. namesByCode parses an iso-codes JSON table into names
 * keyed by two-letter code. fromIsoCodes walks PhoneNumbers' supported regions, giving each its
 * dial code and its ISO name, or Qt's territory name as a fallback. all reads the app's resource
 * copy once and keeps the result, and find scans that list.
 */
#include "app/widgets/inputs/country_catalogue.h"

#include "app/core/json.h"
#include "app/widgets/inputs/phone_numbers.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <stdexcept>

namespace
{
struct Names {
    QString name;
    QString commonName;
};

QString textOf(const Json &entry, const char *key)
{
    const auto it = entry.find(key);
    // A missing key or a value that is not a string gives an empty string instead of a throw.
    return it != entry.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// iso-codes shortens a few ISO short names to their everyday form ("United States"); where the
// official name is that form followed by " of ..." ("United States of America"), the official name is
// the ISO short name.
QString shortName(const Json &entry)
{
    const QString name = textOf(entry, "name");
    const QString official = textOf(entry, "official_name");
    // Example: name "United States" and official "United States of America" give the official
    // name.
    return official.startsWith(name + QStringLiteral(" of ")) ? official : name;
}

// Qt's CLDR name of a region that ISO 3166-1 leaves out ("XK": Kosovo); empty when it has none.
QString territoryName(const QString &code)
{
    const QLocale::Territory territory = QLocale::codeToTerritory(code);
    return territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToString(territory);
}

QHash<QString, Names> namesByCode(const QByteArray &isoCodesJson)
{
    const Json table
        = Json::parse(isoCodesJson.constData(), isoCodesJson.constData() + isoCodesJson.size(), nullptr, false);
    // The default iterator is never compared: the condition below stops at !table.is_object()
    // first.
    const auto entries = table.is_object() ? table.find("3166-1") : Json::const_iterator();
    if (!table.is_object() || entries == table.end() || !entries->is_array())
        throw std::runtime_error("the ISO 3166-1 table has no \"3166-1\" list");
    QHash<QString, Names> names;
    for (const Json &entry : *entries) {
        // Entries without a string alpha_2 are skipped; a repeated code overwrites the earlier
        // entry.
        const QString code = entry.is_object() ? textOf(entry, "alpha_2") : QString();
        if (!code.isEmpty())
            names.insert(code, { shortName(entry), textOf(entry, "common_name") });
    }
    return names;
}
} // namespace

QUrl Country::flagUrl() const
{
    // Example: code "DE" looks for ":/country_flags/de.png" and returns it with a "qrc:" scheme
    // when it exists.
    const QString own = QStringLiteral("/country_flags/") + code.toLower() + QStringLiteral(".png");
    return QUrl(QStringLiteral("qrc:")
        + (QFile::exists(QLatin1Char(':') + own) ? own : QStringLiteral("/country_flags/_generic.png")));
}

namespace CountryCatalogue
{

std::vector<Country> fromIsoCodes(const QByteArray &isoCodesJson)
{
    const QHash<QString, Names> names = namesByCode(isoCodesJson);
    std::vector<Country> countries;
    for (const QString &code : PhoneNumbers::supportedRegions()) {
        Country country { code, std::nullopt, {}, PhoneNumbers::dialCodeOf(code) };
        // An ISO entry with an empty name counts as missing; the common name only ever comes from
        // ISO.
        if (const auto it = names.constFind(code); it != names.cend() && !it->name.isEmpty()) {
            country.name = it->name;
            country.commonName = it->commonName;
        } else if (const QString cldrName = territoryName(code); !cldrName.isEmpty()) {
            country.name = cldrName;
        }
        countries.push_back(std::move(country));
    }
    return countries;
}

const std::vector<Country> &all()
{
    // The static is initialised once; if the lambda throws, it stays uninitialised and the next
    // call tries again.
    static const std::vector<Country> countries = [] {
        QFile table(QStringLiteral(":/country_names/iso_3166-1.json"));
        if (!table.open(QIODevice::ReadOnly))
            throw std::runtime_error("the app's ISO 3166-1 table is missing");
        return fromIsoCodes(table.readAll());
    }();
    return countries;
}

const Country *find(const QString &code)
{
    const QString wanted = code.toUpper();
    // The returned pointer stays valid because the static vector never changes after it is built.
    for (const Country &country : all()) {
        if (country.code == wanted)
            return &country;
    }
    return nullptr;
}

} // namespace CountryCatalogue
