#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <span>

// One tab of the company details screen: its chip's title, the QML type of its view in the Orvantis
// module and the key that names the view.
struct CompanyDetailsTab {
    const char *title;
    const char *view;
    const char *key;
};

// The nine tabs in index order; a tab joins by naming its view on its line. A tab view declares
// `property companyValue company` and loads once the company has a ticker.
namespace CompanyDetailsTabTable
{
std::span<const CompanyDetailsTab> tabs();
// The tab at the index; an index outside the table is the first tab (Info).
const CompanyDetailsTab &at(int index);
// The index of the tab with that title, or -1.
int indexOf(const QString &title);
} // namespace CompanyDetailsTabTable

// The table for QML.
class CompanyDetailsTabs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList titles READ titles CONSTANT)

public:
    using QObject::QObject;

    static QStringList titles();
    Q_INVOKABLE static QString view(int index) { return QLatin1String(CompanyDetailsTabTable::at(index).view); }
    Q_INVOKABLE static QString key(int index) { return QLatin1String(CompanyDetailsTabTable::at(index).key); }
    Q_INVOKABLE static int indexOf(const QString &title) { return CompanyDetailsTabTable::indexOf(title); }
};
