#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Phone-number rules of the phone input, from libphonenumber's metadata.
namespace PhoneNumbers
{

// Regions (ISO 3166-1 two-letter codes, upper case) that have a dial code.
QStringList supportedRegions();
// The region's international dial code (49 for "DE"); 0 for a region without one.
int dialCodeOf(const QString &regionCode);
// What was typed, read as a number of the region (or as an international one when it starts with "+"),
// in E.164 form ("+4930123456"), when it is a valid number; nothing otherwise.
std::optional<QString> validE164(const QString &regionCode, const QString &typed);

} // namespace PhoneNumbers
