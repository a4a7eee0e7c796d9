#include <QGuiApplication>
#include <gmock/gmock.h>

// The candlestick chart paints text into images, which needs a QGuiApplication (offscreen unless the
// caller chose a platform).
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("OrvantisTests"));
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
