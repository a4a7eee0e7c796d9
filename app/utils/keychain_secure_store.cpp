#include "app/utils/keychain_secure_store.h"

#include "app/utils/environment.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>
#include <stdexcept>

namespace {
const QString serviceName = QStringLiteral("Orvantis");

// Runs a job to its end (some backends finish inside start()); the job is deleted by its owner.
QCoro::Task<void> run(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &job, [&finished] { finished = true; });
    job.start();
    if (!finished)
        co_await qCoro(&job, &QKeychain::Job::finished);
}

bool noKeychain(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented;
}

[[noreturn]] void fail(const QKeychain::Job &job)
{
    throw std::runtime_error("Secure storage failed: " + job.errorString().toStdString());
}
} // namespace

QCoro::Task<std::optional<QString>> KeychainSecureStore::readEntry(QString key)
{
    if (m_sessionOnly)
        co_return m_session.contains(key) ? std::optional(m_session.value(key)) : std::nullopt;
    QKeychain::ReadPasswordJob job(serviceName);
    job.setKey(key);
    co_await run(job);
    if (job.error() == QKeychain::NoError)
        co_return job.textData();
    if (job.error() == QKeychain::EntryNotFound || noKeychain(job.error()))
        co_return std::nullopt;
    fail(job);
}

QCoro::Task<void> KeychainSecureStore::writeEntry(QString key, QString value)
{
    if (!m_sessionOnly) {
        QKeychain::WritePasswordJob job(serviceName);
        job.setKey(key);
        job.setTextData(value);
        co_await run(job);
        if (job.error() == QKeychain::NoError)
            co_return;
        // Without a working keychain (no Secret Service on a bare Linux session) signing in still works;
        // the user signs in again next time.
        m_sessionOnly = true;
        Environment::instance().appLog().w(QStringLiteral("Secure credential store unavailable (")
                                           + job.errorString()
                                           + QStringLiteral("): credentials are kept for this session only"));
    }
    m_session.insert(key, value);
}

QCoro::Task<void> KeychainSecureStore::removeEntry(QString key)
{
    if (m_sessionOnly) {
        m_session.remove(key);
        co_return;
    }
    QKeychain::DeletePasswordJob job(serviceName);
    job.setKey(key);
    co_await run(job);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound && !noKeychain(job.error()))
        fail(job);
}
