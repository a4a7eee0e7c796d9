#include <QCoreApplication>
#include <gmock/gmock.h>

// Every test program runs inside a QCoreApplication so that timers, sockets and coroutines work.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("OrvantisTests"));
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
