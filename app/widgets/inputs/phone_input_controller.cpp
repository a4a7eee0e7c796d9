/*
 * Keeps a country, an optional typed text and the PhoneValue derived from both; editText and
 * selectCountry each end in update(), which recomputes the value and emits changed().
 */
#include "app/widgets/inputs/phone_input_controller.h"

#include "app/widgets/inputs/country_catalogue.h"
#include "app/widgets/inputs/country_order.h"

#include <algorithm>

PhoneInputController::PhoneInputController(QObject *parent)
    : QObject(parent)
    , m_country(*CountryCatalogue::find(QStringLiteral("US")))
{
    setPreferredCountries({});
    update();
}

void PhoneInputController::setPreferredCountries(const QStringList &names)
{
    // The rowCount test lets the constructor's empty list through: it equals the default list, but
    // the model starts with no rows.
    if (names == m_preferredCountries && m_countries.rowCount() > 0)
        return;
    m_preferredCountries = names;
    std::vector<Country> ordered = CountryCatalogue::all();
    std::sort(ordered.begin(), ordered.end(), CountryOrder(names));
    m_countries.setCountries(std::move(ordered));
    Q_EMIT preferredCountriesChanged();
}

void PhoneInputController::editText(const QString &text)
{
    m_text = text.left(maxLength);
    update();
}

bool PhoneInputController::selectCountry(const QString &code)
{
    const Country *country = CountryCatalogue::find(code);
    if (!country)
        return false;
    m_country = *country;
    update();
    return true;
}

void PhoneInputController::fill(const QString &countryCode, const QString &number)
{
    // The result is ignored, so an unknown code keeps the previous country and the number is still
    // entered.
    selectCountry(countryCode);
    editText(number);
}

void PhoneInputController::update()
{
    m_value = PhoneValue::of(m_country, m_text);
    Q_EMIT changed();
}
