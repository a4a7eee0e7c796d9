/*
 * Builds a PhoneValue from a country and the optional typed text, trying the E.164 form before the
 * raw fallback.
 */
#include "app/widgets/inputs/phone_value.h"

#include "app/widgets/inputs/phone_numbers.h"

PhoneValue PhoneValue::of(const Country &country, const std::optional<QString> &typed)
{
    PhoneValue value { country.code, country.dialCodeText(), std::nullopt, false };
    if (!typed)
        return value;
    if (const auto e164 = PhoneNumbers::validE164(country.code, *typed)) {
        value.number = *e164;
        value.isValid = true;
        return value;
    }
    QString digits = *typed;
    // Keeps digits and plus signs only: "(030) 12-34" becomes "0301234".
    digits.removeIf([](QChar c) { return (c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char('+'); });
    value.number = value.dialCode + digits;
    return value;
}
