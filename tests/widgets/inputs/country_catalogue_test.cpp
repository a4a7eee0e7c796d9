/*
 * Checks CountryCatalogue, which builds Country records from the packaged ISO table and falls back
 * to Qt's CLDR names where the table lacks a region. It also checks CountryOrder, the comparator
 * that puts preferred countries first and nameless ones last. The two helpers look a country up by
 * code and build bare records for the comparator cases.
 */
#include "app/widgets/inputs/country_catalogue.h"
#include "app/widgets/inputs/country_order.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace
{
const Country &country(const std::vector<Country> &countries, const char *code)
{
    // The lookup throws instead of handing back the end iterator. A missing code then stops the
    // test with the code in the message rather than dereferencing past the end.
    const auto it = std::find_if(
        countries.begin(), countries.end(), [code](const Country &c) { return c.code == QLatin1String(code); });
    if (it == countries.end())
        throw std::runtime_error(std::string("no country ") + code);
    return *it;
}

Country named(const char *code, std::optional<QString> name)
{
    // Only the code and the optional name vary; the third member is left default and the dial code
    // is 1.
    return Country { QString::fromLatin1(code), std::move(name), {}, 1 };
}

} // namespace

TEST(CountryCatalogue, NamesEveryRegionWithADialCodeFromThePackagedTable)
{
    const auto &countries = CountryCatalogue::all();
    // The catalogue must cover more than 230 regions, each with a positive dial code and a name.
    EXPECT_GT(countries.size(), 230u);
    EXPECT_TRUE(std::all_of(countries.begin(), countries.end(), [](const Country &c) { return c.dialCode > 0; }));
    EXPECT_TRUE(std::all_of(countries.begin(), countries.end(), [](const Country &c) { return bool(c.name); }));

    const struct {
        const char *code;
        const char *name;
        int dialCode;
    } cases[] = {
        { "US", "United States of America", 1 }, // iso-codes' everyday name, lengthened to the ISO one
        { "GB", "United Kingdom of Great Britain and Northern Ireland", 44 },
        { "DE", "Germany", 49 },
        { "GA", "Gabon", 241 }, // official name "Gabonese Republic": not a lengthened name
        { "XK", "Kosovo", 383 }, // not in ISO 3166-1: Qt's CLDR name
    };
    for (const auto &c : cases) {
        const Country &found = country(countries, c.code);
        EXPECT_EQ(found.name, QString::fromUtf8(c.name)) << c.code;
        EXPECT_EQ(found.dialCode, c.dialCode) << c.code;
    }
    // The everyday name is kept apart from name, which holds the official form.
    EXPECT_EQ(country(countries, "KR").commonName, QStringLiteral("South Korea"));
    EXPECT_EQ(country(countries, "DE").dialCodeText(), QStringLiteral("+49"));
    EXPECT_EQ(country(countries, "DE").flagUrl(), QUrl(QStringLiteral("qrc:/country_flags/de.png")));
}

TEST(CountryCatalogue, EveryCountryHasAFlagPicture)
{
    // flagUrl is a qrc URL, and ':' followed by its path is the resource path QFile can check. XK
    // has no flag of its own and gets the generic one.
    for (const Country &c : CountryCatalogue::all())
        EXPECT_TRUE(QFile::exists(QLatin1Char(':') + c.flagUrl().path())) << c.code.toStdString();
    EXPECT_EQ(CountryCatalogue::find(QStringLiteral("XK"))->flagUrl(),
        QUrl(QStringLiteral("qrc:/country_flags/_generic.png")));
}

TEST(CountryCatalogue, ATableWithoutTheListIsRefused)
{
    // Text that is not JSON and JSON without a "3166-1" list both throw. A stray non-object entry
    // such as 7 does not make the table fail.
    EXPECT_THROW(CountryCatalogue::fromIsoCodes("not json"), std::runtime_error);
    EXPECT_THROW(CountryCatalogue::fromIsoCodes(R"({"3166-2": []})"), std::runtime_error);
    const auto countries = CountryCatalogue::fromIsoCodes(R"({"3166-1": [{"alpha_2": "DE", "name": "Germany"}, 7]})");
    EXPECT_EQ(country(countries, "DE").name, QStringLiteral("Germany"));
    EXPECT_EQ(country(countries, "FR").name, QStringLiteral("France")); // from CLDR, as the table lacks it
}

TEST(CountryOrder, PreferredCountriesLeadThenAllOthersEachAlphabetically)
{
    std::vector<Country> countries = CountryCatalogue::all();
    // Chad comes before Germany even though it is listed second, so the preferred names are sorted
    // among themselves. Germany must also appear only once, not again among the others.
    std::sort(countries.begin(), countries.end(), CountryOrder({ QStringLiteral("Germany"), QStringLiteral("Chad") }));
    QStringList names;
    for (const Country &c : countries)
        names.append(*c.name);
    // The others in en_US collation: accented names sit among their letter.
    EXPECT_EQ(names.mid(0, 5),
        QStringList({ QStringLiteral("Chad"),
            QStringLiteral("Germany"),
            QStringLiteral("Afghanistan"),
            QString::fromUtf8("Åland Islands"),
            QStringLiteral("Albania") }));
    EXPECT_EQ(names.last(), QStringLiteral("Zimbabwe"));
    EXPECT_EQ(names.count(QStringLiteral("Germany")), 1);
}

TEST(CountryOrder, CountriesWithoutANameSortLastConsistently)
{
    const CountryOrder order({ QStringLiteral("Germany") });
    const Country nameless = named("XX", std::nullopt);
    const Country otherNameless = named("AA", std::nullopt);
    const Country germany = named("DE", QStringLiteral("Germany"));
    const Country zimbabwe = named("ZW", QStringLiteral("Zimbabwe"));

    // A strict weak ordering: irreflexive and asymmetric, nameless after every named country.
    EXPECT_FALSE(order(nameless, nameless));
    EXPECT_TRUE(order(germany, nameless));
    EXPECT_FALSE(order(nameless, germany));
    EXPECT_TRUE(order(zimbabwe, nameless));
    // Of two nameless countries, AA sorts before XX in this case.
    EXPECT_TRUE(order(otherNameless, nameless));
    EXPECT_FALSE(order(nameless, otherNameless));

    std::vector<Country> countries { nameless, zimbabwe, otherNameless, germany };
    std::sort(countries.begin(), countries.end(), order);
    // std::sort relies on the strict weak ordering checked above. With it, the named countries
    // lead in order and the nameless ones follow.
    EXPECT_EQ(countries, (std::vector<Country> { germany, zimbabwe, otherNameless, nameless }));
}
