#include "demo_server_fixtures.h"

#include "tools/demo_fixture.h"
#include "tools/demo_server/routes/demo_accounts.h"

DemoServerFixtures::DemoServerFixtures(QObject *parent)
    : QObject(parent)
{
}

DemoServerFixtures::~DemoServerFixtures() = default;

bool DemoServerFixtures::start()
{
    m_demo.reset(); // the previous test's server and context put back what they replaced first
    m_demo = std::make_unique<DemoFixture>();
    return signInToDemo(QString::fromLatin1(DemoAccounts::demoPhone), QString::fromLatin1(DemoAccounts::demoCode))
        .has_value();
}
