#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// A country of the phone input's list.
struct Country {
    // ISO 3166-1 two-letter code, upper case ("DE").
    QString code;
    // English short name ("Germany"); absent for a code that the country table does not name.
    std::optional<QString> name;
    // The everyday name where it differs from the short name ("South Korea"); empty otherwise.
    QString commonName;
    // International dial code without "+" (49).
    int dialCode = 0;

    // "+49"
    QString dialCodeText() const { return QLatin1Char('+') + QString::number(dialCode); }
    // The flag picture that ships with the app (a generic flag for the few codes without one).
    QUrl flagUrl() const;

    friend bool operator==(const Country &, const Country &) = default;
};
