#include "memory_secure_store.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

// Every test program runs inside a QCoreApplication so that timers, sockets and coroutines work.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("OrvantisTests"));
    // Tests never touch the real keychain.
    SecureStore::replaceInstance(std::make_unique<MemorySecureStore>());
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
