/*
 * List model for the country picker. setCountries takes ownership of the countries, and refilter
 * rebuilds m_shown, a list of pointers into them, whenever the countries or the search text
 * change. It resets the model each time. rowCount, data and codeAt all read through m_shown.
 */
#include "app/widgets/inputs/country_list_model.h"

#include <QRegularExpression>

namespace
{
// Lower case without accents, so that "cote" finds "Côte d'Ivoire".
QString folded(const QString &text)
{
    QString plain = text.normalized(QString::NormalizationForm_D);
    // NFD splits "ô" into "o" and a combining mark, and the mark is removed here.
    plain.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return plain.toCaseFolded();
}
} // namespace

CountryListModel::CountryListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void CountryListModel::setCountries(std::vector<Country> countries)
{
    m_countries = std::move(countries);
    refilter();
}

void CountryListModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    refilter();
    Q_EMIT searchTextChanged();
}

QString CountryListModel::codeAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_shown[size_t(row)]->code : QString();
}

bool CountryListModel::matches(const Country &country) const
{
    // "+49" and "49" both capture "49"; matching is by prefix, so "4" finds both 49 and 44.
    static const QRegularExpression dialCode(QStringLiteral("^\\+?([0-9]+)$"));
    const QString query = m_searchText.trimmed();
    if (query.isEmpty())
        return true;
    if (const auto digits = dialCode.match(query); digits.hasMatch())
        return QString::number(country.dialCode).startsWith(digits.captured(1));
    const QString wanted = folded(query);
    // A country without a name is searched by its code.
    return folded(country.name.value_or(country.code)).contains(wanted)
        || (!country.commonName.isEmpty() && folded(country.commonName).contains(wanted));
}

void CountryListModel::refilter()
{
    // The old count is kept so countChanged fires only when the number of rows really changes.
    const int before = rowCount();
    beginResetModel();
    m_shown.clear();
    for (const Country &country : m_countries) {
        if (matches(country))
            m_shown.push_back(&country);
    }
    endResetModel();
    if (rowCount() != before)
        Q_EMIT countChanged();
}

int CountryListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant CountryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Country &country = *m_shown[size_t(index.row())];
    switch (role) {
    case CodeRole:
        return country.code;
    case NameRole:
        return country.name.value_or(country.code);
    case DialCodeRole:
        return country.dialCodeText();
    case FlagRole:
        return country.flagUrl();
    default:
        return {};
    }
}

QHash<int, QByteArray> CountryListModel::roleNames() const
{
    return { { CodeRole, "code" }, { NameRole, "name" }, { DialCodeRole, "dialCode" }, { FlagRole, "flag" } };
}
