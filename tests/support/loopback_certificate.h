#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

// A self-signed certificate with its key, for a test server on 127.0.0.1 over TLS: a client refuses it
// unless it trusts it (TrustedCertificate). The "loopback" one names 127.0.0.1; the "elsewhere" one names
// only elsewhere.invalid, so that a client refuses it for its host name even when it trusts it.
struct LoopbackCertificate {
    explicit LoopbackCertificate(const char *fixture = "loopback");

    QSslCertificate certificate;
    QSslKey key;
};

// Trusts a certificate as the system's authorities are trusted, while it lives.
class TrustedCertificate
{
public:
    explicit TrustedCertificate(const QSslCertificate &certificate);
    ~TrustedCertificate();
    TrustedCertificate(const TrustedCertificate &) = delete;
    TrustedCertificate &operator=(const TrustedCertificate &) = delete;

private:
    QSslConfiguration m_previous;
};
