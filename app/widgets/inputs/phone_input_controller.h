#pragma once

#include "app/widgets/inputs/country_list_model.h"
#include "app/widgets/inputs/phone_value.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The state of an international phone input: the chosen country, the text typed into the number field
// and the value that both make, with the country list of the picker. It starts on the United States
// with nothing typed.
class PhoneInputController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString countryCode READ countryCode NOTIFY changed)
    Q_PROPERTY(QString countryName READ countryName NOTIFY changed)
    Q_PROPERTY(QString dialCode READ dialCode NOTIFY changed)
    Q_PROPERTY(QUrl flagUrl READ flagUrl NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(PhoneValue value READ value NOTIFY changed)
    Q_PROPERTY(CountryListModel *countries READ countries CONSTANT)
    Q_PROPERTY(int maxLength READ maxTextLength CONSTANT)
    // Names of the countries that lead the picker's list.
    Q_PROPERTY(QStringList preferredCountries READ preferredCountries WRITE setPreferredCountries NOTIFY
            preferredCountriesChanged)

public:
    // The most the number field takes.
    static constexpr int maxLength = 15;

    explicit PhoneInputController(QObject *parent = nullptr);

    int maxTextLength() const { return maxLength; }
    QString countryCode() const { return m_country.code; }
    QString countryName() const { return m_country.name.value_or(m_country.code); }
    QString dialCode() const { return m_country.dialCodeText(); }
    QUrl flagUrl() const { return m_country.flagUrl(); }
    QString text() const { return m_text.value_or(QString()); }
    PhoneValue value() const { return m_value; }
    CountryListModel *countries() { return &m_countries; }
    const QStringList &preferredCountries() const { return m_preferredCountries; }
    void setPreferredCountries(const QStringList &names);

    // The number field's text changed (cut to maxLength): from now on the value holds a number.
    Q_INVOKABLE void editText(const QString &text);
    // Switches to the country of a code (any case) and keeps what was typed; an unknown code changes
    // nothing and answers false.
    Q_INVOKABLE bool selectCountry(const QString &code);
    // Fills in a number for a country, as if the user had chosen both.
    void fill(const QString &countryCode, const QString &number);

Q_SIGNALS:
    void changed();
    void preferredCountriesChanged();

private:
    void update();

    Country m_country;
    std::optional<QString> m_text; // none until something was typed or filled in
    PhoneValue m_value;
    CountryListModel m_countries;
    QStringList m_preferredCountries;
};
