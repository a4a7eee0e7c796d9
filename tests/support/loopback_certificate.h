#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

// A self-signed certificate for 127.0.0.1 with its key, for a test server over TLS: a client refuses it
// unless it trusts it (TrustedCertificate), and refuses it under any other host name.
struct LoopbackCertificate {
    LoopbackCertificate();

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
