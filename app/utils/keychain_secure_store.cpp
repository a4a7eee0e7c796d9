#include "app/utils/keychain_secure_store.h"

#include "app/utils/environment.h"

#include <QCoro/QCoroSignal>
#include <memory>
#include <qt6keychain/keychain.h>
#include <stdexcept>

namespace
{
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};
template <typename JobType> using JobPointer = std::unique_ptr<JobType, DeleteLater>;

// Runs a job to its end (some backends finish inside start()); false when it did not end within the
// limit. Such a job is released by its pointer and deletes itself whenever it ends.
template <typename JobType> QCoro::Task<bool> run(JobPointer<JobType> &job, std::chrono::milliseconds limit)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    auto finished = std::make_shared<bool>(false);
    QObject::connect(job.get(), &QKeychain::Job::finished, job.get(), [finished] { *finished = true; });
    job->start();
    if (!*finished && !co_await qCoro(job.get(), &QKeychain::Job::finished, limit)) {
        QObject::connect(job.get(), &QKeychain::Job::finished, job.get(), &QObject::deleteLater);
        job.release();
        co_return false;
    }
    co_return true;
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

KeychainSecureStore::KeychainSecureStore(QString service, std::chrono::milliseconds jobLimit)
    : m_service(std::move(service))
    , m_jobLimit(jobLimit)
{
}

void KeychainSecureStore::keepInMemory(const QString &reason)
{
    m_sessionOnly = true;
    Environment::instance().appLog().w(QStringLiteral("Secure credential store unavailable (") + reason
        + QStringLiteral("): credentials are kept for this session only"));
}

QCoro::Task<std::optional<QString>> KeychainSecureStore::readEntry(QString key)
{
    if (!m_sessionOnly) {
        JobPointer<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(m_service));
        job->setKey(key);
        if (co_await run(job, m_jobLimit)) {
            if (job->error() == QKeychain::NoError)
                co_return job->textData();
            if (job->error() == QKeychain::EntryNotFound || noKeychain(job->error()))
                co_return std::nullopt;
            fail(*job);
        }
        // What this session last read or wrote stands for the entry.
        if (const auto held = known(key))
            m_session.insert(key, *held);
        keepInMemory(QStringLiteral("no answer"));
    }
    co_return m_session.contains(key) ? std::optional(m_session.value(key)) : std::nullopt;
}

QCoro::Task<void> KeychainSecureStore::writeEntry(QString key, QString value)
{
    if (!m_sessionOnly) {
        JobPointer<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(m_service));
        job->setKey(key);
        job->setTextData(value);
        const bool ended = co_await run(job, m_jobLimit);
        if (ended && job->error() == QKeychain::NoError)
            co_return;
        // Without a working keychain (no Secret Service on a bare Linux session) signing in still works;
        // the user signs in again next time.
        keepInMemory(ended ? job->errorString() : QStringLiteral("no answer"));
    }
    m_session.insert(key, value);
}

QCoro::Task<void> KeychainSecureStore::removeEntry(QString key)
{
    if (!m_sessionOnly) {
        JobPointer<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(m_service));
        job->setKey(key);
        const bool ended = co_await run(job, m_jobLimit);
        if (ended
            && (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound
                || noKeychain(job->error())))
            co_return;
        // Signing out must not fail on a keychain that cannot delete (or never answers): the session
        // forgets the entry, and the store keeps to memory from here on.
        keepInMemory(ended ? job->errorString() : QStringLiteral("no answer"));
    }
    m_session.remove(key);
}
