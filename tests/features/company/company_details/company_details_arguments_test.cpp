/*
 * Checks how CompanyDetailsArguments reads a path ticker and an optional extra value into a
 * ticker, a company and a starting tab. Also checks how CompanyDetailsState cuts a description for
 * display.
 */
#include "app/features/company/company_details/blocs/company_details_arguments.h"
#include "app/features/company/company_details/blocs/company_details_state.h"

#include <gtest/gtest.h>

#include <QVariantMap>

namespace
{
// A shared pointer to one company, so a test can check that the reader keeps this very object.
const CompanyRef given = std::make_shared<const Company>(
    QStringLiteral("BRK.B"), DateTime {}, DateTime {}, QStringLiteral("BRK.B"), QStringLiteral("Berkshire"));

QVariantMap extra(std::initializer_list<std::pair<const char *, QVariant>> entries)
{
    QVariantMap map;
    for (const auto &[key, value] : entries)
        map.insert(QString::fromLatin1(key), value);
    return map;
}

struct ArgumentsCase {
    const char *name;
    QString pathTicker;
    QVariant extra;
    QString ticker;
    // The name of the company shown; empty: no company.
    QString companyName;
    int tab = 0;
};
} // namespace

TEST(CompanyDetailsArgumentsTest, TheExtraTickerWinsAndOnlyACompanyIsTaken)
{
    const QVariant company = QVariant::fromValue(CompanyValue(given));
    // A nonempty text ticker in a map extra replaces the path ticker. A company is taken only when
    // the extra holds a CompanyValue; otherwise the shown name is the ticker. Without any ticker
    // there is no company at all. A tab title maps to its index, 5 for "Cash Flow", and an unknown
    // title gives 0.
    const ArgumentsCase cases[] = {
        { "path only", "ACME", {}, "ACME", "ACME" },
        { "extra ticker wins", "ACME", extra({ { "ticker", "MSFT" } }), "MSFT", "MSFT" },
        { "a company of five", "ACME", extra({ { "ticker", "MSFT" }, { "company", 5 } }), "MSFT", "MSFT" },
        { "a company map is no company",
            "ACME",
            extra({ { "company", QVariantMap { { QStringLiteral("ticker"), QStringLiteral("X") } } } }),
            "ACME",
            "ACME" },
        { "a given company", "ACME", extra({ { "company", company } }), "ACME", "Berkshire" },
        { "a ticker that is no text", "ACME", extra({ { "ticker", 7 } }), "ACME", "ACME" },
        { "an empty extra ticker", "ACME", extra({ { "ticker", QString() } }), "ACME", "ACME" },
        { "an extra of another kind", "ACME", QVariant(QStringLiteral("MSFT")), "ACME", "ACME" },
        { "no ticker at all", "", extra({ { "company", company } }), "", "" },
        { "a tab by its title", "ACME", extra({ { "tab", QStringLiteral("Cash Flow") } }), "ACME", "ACME", 5 },
        { "an unknown tab", "ACME", extra({ { "tab", QStringLiteral("Options") } }), "ACME", "ACME", 0 },
    };
    for (const ArgumentsCase &c : cases) {
        // An empty companyName stands for no company and is compared against name() directly.
        const CompanyDetailsArguments read = CompanyDetailsArguments::read(c.pathTicker, c.extra);
        EXPECT_EQ(read.ticker, c.ticker) << c.name;
        EXPECT_EQ(read.company.name(), c.companyName) << c.name;
        EXPECT_EQ(read.tab, c.tab) << c.name;
    }
}

TEST(CompanyDetailsArgumentsTest, TheGivenCompanyIsTheSameObject)
{
    // The extra holds the CompanyRef itself rather than a CompanyValue, and the company read must
    // be the same pointer.
    const CompanyDetailsArguments read
        = CompanyDetailsArguments::read("BRK.B", extra({ { "company", QVariant::fromValue(given) } }));
    EXPECT_EQ(read.company.company(), given);
}

TEST(CompanyDescriptionTest, CutsAt150UnitsAndNeverSplitsAPair)
{
    const QString pair = QString::fromUtf8("\xF0\x9F\x93\x88"); // one character of two UTF-16 units
    const QString long151 = QString(151, u'a');
    const QString pairAtTheCut = QString(149, u'a') + pair + QStringLiteral("tail");
    // The text is cut at 150 UTF-16 units unless full. When the cut falls between the two units of
    // a pair, the whole pair goes, leaving 149 units, while a pair ending at unit 150 stays.
    const struct {
        const char *name;
        std::optional<QString> description;
        bool full;
        QString shown;
    } cases[] = {
        { "none", std::nullopt, false, "" },
        { "empty", QString(), true, "" },
        { "150 units whole", QString(150, u'a'), false, QString(150, u'a') },
        { "151 units cut", long151, false, QString(150, u'a') },
        { "151 units in full", long151, true, long151 },
        { "a pair across the cut", pairAtTheCut, false, QString(149, u'a') },
        { "a pair before the cut", QString(148, u'a') + pair + QStringLiteral("b"), false, QString(148, u'a') + pair },
    };
    for (const auto &c : cases)
        EXPECT_EQ(CompanyDetailsState::descriptionShown(c.description, c.full), c.shown) << c.name;
}
