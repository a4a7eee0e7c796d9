#include "support/memory_secure_store.h"

#include <QApplication>
#include <QQmlEngine>
#include <QtQuickTest>

// QtCharts' QML types need a QApplication, so the runner creates one before handing over to Qt Quick Test.
class Setup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(ORVANTIS_DATA_DIR));
        engine->addImportPath(QStringLiteral(ORVANTIS_QML_TEST_IMPORT_DIR));
    }
};

int main(int argc, char **argv)
{
    // Whatever a view asks of the server goes nowhere: a loopback port that nothing listens on.
    if (qEnvironmentVariableIsEmpty("ORVANTIS_API_BASE_URL"))
        qputenv("ORVANTIS_API_BASE_URL", "http://127.0.0.1:1/api/v2");
    if (qEnvironmentVariableIsEmpty("ORVANTIS_IP_GEOLOCATION_URL"))
        qputenv("ORVANTIS_IP_GEOLOCATION_URL", "http://127.0.0.1:1/json");
    QApplication application(argc, argv);
    // Tests never touch the real keychain.
    SecureStore::replaceInstance(std::make_unique<MemorySecureStore>());
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "orvantis", nullptr, &setup);
}

#include "main.moc"
