#pragma once

#include "app/widgets/inputs/country.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The countries that a phone number can be entered for: every region with a dial code, named by the
// ISO 3166-1 table of iso-codes that ships with the app (and by Qt's CLDR names for the few regions
// that ISO 3166-1 leaves out).
namespace CountryCatalogue
{

// The regions with a dial code, named from an iso-codes ISO 3166-1 table (its JSON text), in code order.
// Throws std::runtime_error when the table cannot be read.
std::vector<Country> fromIsoCodes(const QByteArray &isoCodesJson);

// The app's catalogue, read once.
const std::vector<Country> &all();
// The catalogue's country of a code (any case); null when there is none.
const Country *find(const QString &code);

} // namespace CountryCatalogue
