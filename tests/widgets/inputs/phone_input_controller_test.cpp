/*
 * Checks phone input. PhoneValue::of turns a country and the typed text into a number with a
 * validity flag. PhoneInputController holds the chosen country, the text and the resulting value,
 * and owns a searchable CountryListModel. The controller is expected to start on the US and to
 * recompute the value whenever the text or the country changes.
 */
#include "app/widgets/inputs/country_catalogue.h"
#include "app/widgets/inputs/phone_input_controller.h"
#include "app/widgets/inputs/phone_value.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(PhoneValue, ValidNumbersAreE164AndOthersTheDialCodeWithWhatWasTyped)
{
    const struct {
        const char *country;
        const char *typed;
        const char *number;
        bool valid;
    } cases[] = {
        { "US", "2025550143", "+12025550143", true },
        { "US", "(202) 555-0143", "+12025550143", true },
        { "DE", "030 123456789", "+4930123456789", true }, // the trunk prefix goes
        { "GB", "+1 202 555 0143", "+12025550143", true }, // an international number keeps its own code
        { "US", "5555550100", "+15555550100", false }, // the demo number: no area code 555
        { "US", "(555) 12-3", "+1555123", false },
        { "DE", "0+1", "+490+1", false },
        { "US", "", "+1", false }, // a cleared field: the dial code alone
    };
    for (const auto &c : cases) {
        // find's result is dereferenced directly, so every case's country code must be in the
        // catalogue.
        const PhoneValue value
            = PhoneValue::of(*CountryCatalogue::find(QString::fromLatin1(c.country)), QString::fromLatin1(c.typed));
        EXPECT_EQ(value.number, QString::fromLatin1(c.number)) << c.typed;
        EXPECT_EQ(value.isValid, c.valid) << c.typed;
        EXPECT_EQ(value.countryCode, QString::fromLatin1(c.country));
    }
    // No text at all (nullopt) means no number. An empty string, by contrast, still gives the bare
    // dial code, as the last case above shows.
    const PhoneValue untouched = PhoneValue::of(*CountryCatalogue::find(QStringLiteral("FR")), std::nullopt);
    EXPECT_FALSE(untouched.hasNumber());
    EXPECT_EQ(untouched.dialCode, QStringLiteral("+33"));
}

TEST(PhoneInputController, StartsOnTheUnitedStatesWithoutANumber)
{
    PhoneInputController input;
    EXPECT_EQ(input.countryCode(), QStringLiteral("US"));
    EXPECT_EQ(input.dialCode(), QStringLiteral("+1"));
    EXPECT_EQ(input.countryName(), QStringLiteral("United States of America"));
    EXPECT_FALSE(input.value().hasNumber());
}

TEST(PhoneInputController, ChangingTheCountryKeepsTheDigits)
{
    PhoneInputController input;
    QSignalSpy changes(&input, &PhoneInputController::changed);
    input.editText(QStringLiteral("30 123456789"));
    // With the starting country US, the digits are read after +1.
    EXPECT_EQ(input.value().number, QStringLiteral("+130123456789"));

    // The code is accepted in lower case and stored in upper case. The digits are kept and re-read
    // under +49, which makes them a valid German number.
    EXPECT_TRUE(input.selectCountry(QStringLiteral("de")));
    EXPECT_EQ(input.countryCode(), QStringLiteral("DE"));
    EXPECT_EQ(input.text(), QStringLiteral("30 123456789"));
    EXPECT_EQ(input.value().number, QStringLiteral("+4930123456789"));
    EXPECT_TRUE(input.value().isValid);

    EXPECT_FALSE(input.selectCountry(QStringLiteral("ZZ")));
    EXPECT_EQ(input.countryCode(), QStringLiteral("DE"));
    // Two signals came, one for the edit and one for the country change. The refused "ZZ" emits
    // nothing and leaves DE in place.
    EXPECT_EQ(changes.count(), 2);
}

TEST(PhoneInputController, TakesAtMostFifteenCharacters)
{
    PhoneInputController input;
    // 19 digits are cut to their first 15.
    input.editText(QStringLiteral("1234567890123456789"));
    EXPECT_EQ(input.text(), QStringLiteral("123456789012345"));
}

TEST(PhoneInputController, SearchFindsCountriesByNameOrDialCode)
{
    PhoneInputController input;
    CountryListModel &list = *input.countries();
    // Reads the visible codes afresh after each search, through codeAt row by row.
    const auto codes = [&list] {
        QStringList shown;
        for (int row = 0; row < list.rowCount(); ++row)
            shown.append(list.codeAt(row));
        return shown;
    };
    const int all = list.rowCount();

    const struct {
        const char *search;
        QStringList expected;
    } cases[] = {
        { "+49", { QStringLiteral("DE") } },
        { "49", { QStringLiteral("DE") } },
        { "cote", { QStringLiteral("CI") } }, // accents ignored
        { "SOUTH KOREA", { QStringLiteral("KR") } }, // the everyday name counts
        { "  swed ", { QStringLiteral("SE") } },
    };
    for (const auto &c : cases) {
        list.setSearchText(QString::fromUtf8(c.search));
        EXPECT_EQ(codes(), c.expected) << c.search;
    }
    // "44" matches GB by its dial code but not US, whose code is 1.
    list.setSearchText(QStringLiteral("44"));
    EXPECT_TRUE(codes().contains(QStringLiteral("GB")));
    EXPECT_FALSE(codes().contains(QStringLiteral("US")));
    list.setSearchText(QStringLiteral("no such place"));
    EXPECT_EQ(list.rowCount(), 0);
    // A row past the end gives an empty code rather than failing.
    EXPECT_EQ(list.codeAt(0), QString());
    list.setSearchText(QString());
    EXPECT_EQ(list.rowCount(), all);
}
