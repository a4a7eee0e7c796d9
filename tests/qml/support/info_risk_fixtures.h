#pragma once

#include "app/features/company/company_details/blocs/company_value.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// The Info and Risk & Quality tabs' server for view tests (ACME), and the addresses the app asked the
// desktop to open.
class InfoRiskFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit InfoRiskFixtures(QObject *parent = nullptr);
    ~InfoRiskFixtures() override;

    // Every Risk & Quality route answers after `wait` ms with `metricsRecords` key-metrics records; with
    // `failing`, the ratios and the competitors fail.
    Q_INVOKABLE void startRisk(int wait, int metricsRecords, bool failing);
    Q_INVOKABLE void startInfo();
    // ACME in the United States with this website.
    Q_INVOKABLE CompanyValue company(const QString &website) const;
    Q_INVOKABLE QStringList openedUrls() const { return m_opened; }

public Q_SLOTS:
    // The desktop's handler of the schemes the tests use.
    void openUrl(const QUrl &url);

private:
    std::unique_ptr<ApiTestContext> m_context;
    QStringList m_opened;
};
