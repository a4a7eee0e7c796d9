#include "loopback_certificate.h"

#include <QFile>

namespace
{
QByteArray tlsFixture(const char *name)
{
    QFile file(QStringLiteral(ORVANTIS_TEST_DATA_DIR "/tls/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

LoopbackCertificate::LoopbackCertificate()
    : certificate(tlsFixture("loopback.crt"))
    , key(tlsFixture("loopback.key"), QSsl::Ec)
{
}

TrustedCertificate::TrustedCertificate(const QSslCertificate &certificate)
    : m_previous(QSslConfiguration::defaultConfiguration())
{
    QSslConfiguration trusting = m_previous;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
}

TrustedCertificate::~TrustedCertificate()
{
    QSslConfiguration::setDefaultConfiguration(m_previous);
}
