#include "demo_server_fixtures.h"

#include "tools/demo_fixture.h"
#include "tools/demo_server/routes/demo_accounts.h"

#include <QtGlobal>

DemoServerFixtures::DemoServerFixtures(QObject *parent)
    : QObject(parent)
{
}

DemoServerFixtures::~DemoServerFixtures() = default;

bool DemoServerFixtures::start()
{
    m_demo.reset(); // the previous test's server and context put back what they replaced first
    m_demo = std::make_unique<DemoFixture>();
    try {
        return signInToDemo(QString::fromLatin1(DemoAccounts::demoPhone), QString::fromLatin1(DemoAccounts::demoCode))
            .has_value();
    } catch (const TaskTimeout &) {
        // A failed check of the test, not an exception through QML that ends the runner.
        qWarning("DemoServerFixtures: the demo sign-in did not finish");
        return false;
    }
}
