#include "demo_server_fixtures.h"

#include "tools/demo_fixture.h"
#include "tools/demo_server/routes/demo_accounts.h"

#include <QtGlobal>
#include <chrono>

namespace
{
// The views of the test share this event loop and this server, and their own requests (some of them
// large) come first: on a loaded machine an answer takes far longer than in a client test, whose limits
// are ten seconds a step and thirty an attempt.
constexpr std::chrono::seconds responseLimit(90);
constexpr std::chrono::seconds signInStepLimit(100);
} // namespace

DemoServerFixtures::DemoServerFixtures(QObject *parent)
    : QObject(parent)
{
}

DemoServerFixtures::~DemoServerFixtures() = default;

bool DemoServerFixtures::start()
{
    m_demo.reset(); // the previous test's server and context put back what they replaced first
    m_demo = std::make_unique<DemoFixture>();
    // The attempts of the app and of the sign-in alike; the fixture's context puts back the timing it replaced.
    ApiClient::Timing timing = ApiClient::instance().timing();
    timing.responseLimit = responseLimit;
    ApiClient::instance().setTiming(timing);
    // The steps of signInToDemo, with room for a loaded machine.
    AuthService &auth = AuthService::instance();
    const QString phone = QString::fromLatin1(DemoAccounts::demoPhone);
    try {
        if (!awaitTask(auth.sendPhoneVerification(phone), signInStepLimit))
            return false;
        const auto session
            = awaitTask(auth.verifyPhoneCode(QString::fromLatin1(DemoAccounts::demoCode), phone), signInStepLimit);
        if (!session)
            return false;
        awaitTask(auth.saveSession(*session), signInStepLimit);
        return true;
    } catch (const TaskTimeout &) {
        // A failed check of the test, not an exception through QML that ends the runner.
        qWarning("DemoServerFixtures: a sign-in step did not finish in %lld s",
            static_cast<long long>(signInStepLimit.count()));
        return false;
    }
}
