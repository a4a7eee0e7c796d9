#pragma once

#include "app/widgets/inputs/country.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The country list of the phone input's picker, in the list's order, narrowed by the search text:
// a text of digits (with or without "+") matches dial codes that start with it, any other text
// matches names that contain it (case and accents ignored).
class CountryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the phone input")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { CodeRole = Qt::UserRole + 1, NameRole, DialCodeRole, FlagRole };

    explicit CountryListModel(QObject *parent = nullptr);

    // Shows these countries in this order.
    void setCountries(std::vector<Country> countries);
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

    // The code of the country in a row of the narrowed list; empty outside it.
    Q_INVOKABLE QString codeAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void searchTextChanged();
    void countChanged();

private:
    bool matches(const Country &country) const;
    void refilter();

    std::vector<Country> m_countries;
    std::vector<const Country *> m_shown;
    QString m_searchText;
};
