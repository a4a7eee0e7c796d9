/*
 * Wraps libphonenumber's shared PhoneNumberUtil, converting Qt strings to std::string and
 * upper-casing each region code before it is looked up.
 */
#include "app/widgets/inputs/phone_numbers.h"

#include <phonenumbers/phonenumberutil.h>

#include <set>
#include <string>

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

namespace PhoneNumbers
{

QStringList supportedRegions()
{
    // The std::set hands the regions back sorted, so the list comes out in that order.
    std::set<std::string> regions;
    PhoneNumberUtil::GetInstance()->GetSupportedRegions(&regions);
    QStringList codes;
    for (const std::string &region : regions)
        codes.append(QString::fromStdString(region));
    return codes;
}

int dialCodeOf(const QString &regionCode)
{
    return PhoneNumberUtil::GetInstance()->GetCountryCodeForRegion(regionCode.toUpper().toStdString());
}

std::optional<QString> validE164(const QString &regionCode, const QString &typed)
{
    const PhoneNumberUtil &util = *PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    // A parse error and a number that parses but is not valid both give nullopt; only a valid
    // number is formatted.
    if (util.Parse(typed.toStdString(), regionCode.toUpper().toStdString(), &number)
            != PhoneNumberUtil::NO_PARSING_ERROR
        || !util.IsValidNumber(number))
        return std::nullopt;
    std::string formatted;
    util.Format(number, PhoneNumberUtil::E164, &formatted);
    return QString::fromStdString(formatted);
}

} // namespace PhoneNumbers
