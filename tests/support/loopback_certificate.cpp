/*
 * Loads TLS test certificates from the data folder, and for a while adds one of them to the
 * process-wide default SSL configuration.
 */
#include "loopback_certificate.h"

#include <QFile>

namespace
{
QByteArray tlsFixture(const char *name, const char *suffix)
{
    QFile file(QStringLiteral(ORVANTIS_TEST_DATA_DIR "/tls/") + QLatin1String(name) + QLatin1String(suffix));
    // An unreadable file gives empty bytes rather than an error, which leaves a null certificate
    // or key.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

LoopbackCertificate::LoopbackCertificate(const char *fixture)
    : certificate(tlsFixture(fixture, ".crt"))
    , key(tlsFixture(fixture, ".key"), QSsl::Ec)
{
}

TrustedCertificate::TrustedCertificate(const QSslCertificate &certificate)
    : m_previous(QSslConfiguration::defaultConfiguration())
{
    // The saved copy is what the destructor puts back.
    QSslConfiguration trusting = m_previous;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
}

TrustedCertificate::~TrustedCertificate()
{
    QSslConfiguration::setDefaultConfiguration(m_previous);
}
